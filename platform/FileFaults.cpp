// FileFaults.cpp - the counter behind the test switch that fails the nth call of the file
// layer.
#include "platform/FileFaults.h"

namespace zt {

namespace {

struct FaultState {
  bool armed = false;
  unsigned long nth = 0;
  unsigned long second = 0;
  FileFault fault = FileFault::IoError;
  bool lasting = false;
  unsigned long counted = 0;
  unsigned long met = 0;
  const char* firstFailed = "";
  const char* lastFailed = "";
};

FaultState state;

} // namespace

void ArmFileFault(unsigned long nth, FileFault fault, bool lasting) {
  // Resetting the whole state drops the counts, the names and any second failure left from an
  // earlier arming.
  state = FaultState{};
  // An nth of 0 leaves the switch off.
  state.armed = nth != 0;
  state.nth = nth;
  state.fault = fault;
  state.lasting = lasting;
}

void AddFileFault(unsigned long mth) {
  state.second = mth;
}

void DisarmFileFault() {
  state.armed = false;
}

unsigned long FileCallsCounted() {
  return state.counted;
}

unsigned long FileFaultsMet() {
  return state.met;
}

const char* FirstFailedFileCall() {
  return state.firstFailed;
}

const char* LastFailedFileCall() {
  return state.lastFailed;
}

bool FileCallFails(const char* call, int* error, bool* tear) {
  if (!state.armed)
    return false;
  ++state.counted;
  // With nth 3 and second 7, calls 3 and 7 fail; with lasting as well, calls 3, 4, 5 and every
  // later one fail. A second of 0 never matches, since counting starts at 1.
  const bool fails = state.counted == state.nth || state.counted == state.second ||
                     (state.lasting && state.counted > state.nth);
  if (!fails)
    return false;
  // Only the first failure sets the first name; every failure updates the last.
  if (state.met++ == 0)
    state.firstFailed = call;
  state.lastFailed = call;
  *error = FileFaultCode(state.fault);
  // Only DiskFull tears, and only for callers that pass tear.
  if (tear)
    *tear = state.fault == FileFault::DiskFull;
  return true;
}

} // namespace zt
