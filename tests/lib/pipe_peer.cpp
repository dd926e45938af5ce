// pipe_peer.cpp - the client end of the pipe scenario in a process of its own:
//   pipe_peer NAME waiting|timed [HOST]
// Exits with 0 when every step went as planned, else the number of the failed step.
#include <cstring>

#include "PipeScenario.h"

int main(int argc, char** argv) {
  if (argc < 3)
    return 100;
  pipetest::Family family =
      strcmp(argv[2], "timed") == 0 ? pipetest::Family::Timed : pipetest::Family::Waiting;
  return pipetest::RunClient(argc > 3 ? argv[3] : nullptr, argv[1], family);
}
