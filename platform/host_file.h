#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Files of the computer that the machine runs on. Every system call's result is checked.
namespace platform {

// An open file, closed at the latest when it goes out of scope.
class HostFile {
public:
    HostFile() = default;
    ~HostFile();
    HostFile(const HostFile&) = delete;
    HostFile& operator=(const HostFile&) = delete;

    // Refuses all but regular files, and never blocks on a pipe.
    std::error_code open(const std::filesystem::path& file);

    // Fails with file_exists sooner than touch a file that is there.
    std::error_code create(const std::filesystem::path& file);

    // Fails with not_enough_memory as soon as the file turns out to be longer than the limit.
    std::error_code readAll(std::string& bytes, std::size_t limit) const;

    std::error_code write(std::string_view bytes) const;

    // Closes the file once all that was written is on the disk.
    std::error_code syncAndClose();

private:
    int descriptor = -1;
};

// Leaves the file either as it was or holding exactly these bytes, even if the process dies half way. It
// keeps its permissions, and a link keeps leading to it. A read-only file is refused.
std::error_code replaceHostFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
