#pragma once

#include <array>
#include <string_view>

#include "platform/dos/dos_error.h"

namespace windowing {

// A buffer of its own lets the handler report an error without allocating.
using ErrorMessageBuffer = std::array<char, 80>;

// The error box's line for a critical error, written into the buffer.
std::string_view formatErrorMessage(const platform::CriticalError& error, ErrorMessageBuffer& buffer);

}  // namespace windowing
