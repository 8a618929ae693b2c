#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Real files and folders for tests.
namespace support {

// A new, empty folder that goes away with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

// While it lives no file can grow beyond `room` bytes.
class FullDisk {
public:
    explicit FullDisk(std::size_t room = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before{};
};

// Makes the folders that lead to the file, too.
void writeBytes(const std::filesystem::path& file, std::string_view bytes);

// Empty for a missing file.
std::string readBytes(const std::filesystem::path& file);

// Sorted, hidden ones included; none for a missing folder.
std::vector<std::string> namesIn(const std::filesystem::path& folder);

// Makes a file that opens, but whose every read is an I/O error.
void makeUnreadableFile(const std::filesystem::path& file);

}  // namespace support
