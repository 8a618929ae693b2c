#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"

// Files by DOS path: "C:\QUARNELL\A.TXT", "C:A.TXT" or "A.TXT". Case is ignored and names are cut to 8.3.
namespace platform {

// Text reads CR LF as LF and stops at a Ctrl-Z, and writes LF as CR LF.
enum class FileMode { text, binary };

struct FileContents {
    DosError error = DosError::none;
    std::string bytes;  // empty after an error

    explicit operator bool() const { return error == DosError::none; }
};

constexpr std::size_t defaultReadLimit = std::size_t{1} << 20;

// A file of more than `limit` bytes is not read to its end, and gives DosError::notEnoughMemory.
FileContents readFile(std::string_view path, FileMode mode, std::size_t limit = defaultReadLimit);

bool canOpenFile(std::string_view path);

// Creates the file or replaces it whole. After a failure the folder is exactly as it was.
[[nodiscard]] DosError replaceFile(std::string_view path, std::string_view bytes, FileMode mode);

}  // namespace platform
