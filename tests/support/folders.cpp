/*
 * Gives tests real files and folders, and ways to make the file system fail. Temporary folders and
 * the size limit last as long as their objects, whose destructors undo them. Helpers that write
 * throw on failure, while those that read return nothing for what is missing.
 */
#include "support/folders.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "quarnell-test-XXXXXX";
    // mkdtemp replaces the X's in place, so the string must be writable and holds the real name
    // afterwards.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make " + name);
    }
    folder = name;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

FullDisk::FullDisk(std::size_t room) {
    // By default this signal ends the process. Ignored, a write beyond the limit just fails.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops. With the hard limit kept, the destructor may raise it again.
    const rlimit limit{room, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

void writeBytes(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing brings out errors that the buffer would otherwise hide until the file closes.
    if (!(out << bytes).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::string readBytes(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

// The start of a process's memory is never mapped.
void makeUnreadableFile(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // A symlink cannot be made where a file already exists.
    fs::remove(file);
    fs::create_symlink("/proc/self/mem", file);
}

}  // namespace support
