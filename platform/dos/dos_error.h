#pragma once

#include <functional>

namespace platform {

// DOS's extended error codes, as far as they occur here.
enum class DosError {
    none = 0,
    fileNotFound = 2,
    pathNotFound = 3,
    accessDenied = 5,
    notEnoughMemory = 8,
    invalidDrive = 15,
    writeProtected = 19,
    driveNotReady = 21,
    writeFault = 29,
    readFault = 30,
    diskFull = 39,
};

enum class ErrorLocus { unknown = 1, blockDevice = 2, network = 3, serialDevice = 4, memory = 5 };

// A device's failure in the middle of a call, which the user may be able to put right.
struct CriticalError {
    DosError extendedError = DosError::none;
    ErrorLocus locus = ErrorLocus::blockDevice;
    int deviceError = 0;  // the driver's own number: 0 write-protected, 2 not ready, 10 and 11 faults
    char drive = 'A';
};

// Retry makes the call try again. Every other answer makes it fail.
enum class DosAction { ignore = 0, retry = 1, abort = 2, fail = 3 };

// Called inside the failing call, and free to wait for the user. Without a hook the answer is fail.
void setCriticalErrorHook(std::function<DosAction(const CriticalError&)> hook);

}  // namespace platform
