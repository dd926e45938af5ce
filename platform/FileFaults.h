// FileFaults.h - a switch for tests that makes the nth call of the file layer fail with a
// chosen system error, so that every writer can be shown to survive a failure at every step.
//
// Off unless a test arms it; the file layer then only checks one flag per call. A test arms it
// while no other thread uses files: the state is not guarded. The calls counted: File::Open,
// Create, ReadAt, WriteAt, Size, Truncate, Flush, TryLock, Unlock, and RemoveFile and
// MoveFileOver. The questions FileExists and FileMarkedReadOnly are not counted.
#pragma once

namespace zt {

enum class FileFault {
  DiskFull,         // a failing write first puts down half of its bytes, as a full disk does
  AccessDenied,     // nothing is done
  SharingViolation, // nothing is done
  IoError           // nothing is done
};

// Counts file calls from now on and makes the nth one (counted from 1) fail with fault; with
// lasting, every call after it fails too, as on a disk that has gone away.
void ArmFileFault(unsigned long nth, FileFault fault, bool lasting = false);
// Once armed: the mth call (counted from 1) fails with the same fault as well, for a second
// failure in the repair that follows the first.
void AddFileFault(unsigned long mth);
// Stops counting and failing.
void DisarmFileFault();

// Since the switch was armed: the calls counted, the calls made to fail, and the names of the
// first and the last call that failed ("write", "move", ...; "" when none did).
unsigned long FileCallsCounted();
unsigned long FileFaultsMet();
const char* FirstFailedFileCall();
const char* LastFailedFileCall();

// The system's code for a fault (errno values here, GetLastError() values on Windows).
int FileFaultCode(FileFault fault);

// For the file layer's back ends: counts one call named call and says whether it must fail;
// if so *error holds the code and *tear says whether a write puts down part of its bytes.
bool FileCallFails(const char* call, int* error, bool* tear = nullptr);

} // namespace zt
