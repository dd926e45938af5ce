// main.cpp - ztplan, the scheduler's command-line companion: checks, explains, imports and
// exports plans with the plan core the editor uses.
#include <iostream>
#include <string>
#include <vector>

#include "ztplan/BinaryOutput.h"
#include "ztplan/Ztplan.h"

int main(int argc, char** argv) {
  UseBinaryOutput();
  std::vector<std::string> args(argv + 1, argv + argc);
  int status = RunZtplan(args, std::cout, std::cerr);
  std::cout.flush();
  return std::cout.good() ? status : 2;
}
