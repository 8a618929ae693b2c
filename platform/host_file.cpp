/*
 * Reads host files and replaces them as a whole through POSIX calls, reporting failures as error
 * codes. A HostFile owns one descriptor, which its destructor closes unless syncAndClose has done
 * so. To replace a file, the new bytes go into a temporary file beside it, are forced to disk and
 * are then renamed over the target. Up to the rename the old file is untouched, so a failure only
 * leaves the temporary one to be removed.
 */
#include "platform/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

// To be called straight after the failing call, before another one can change errno.
std::error_code lastError() { return {errno, std::generic_category()}; }

// The leading dot keeps the file out of every listing, should the process be killed before it is renamed.
std::error_code createTemporary(HostFile& file, const fs::path& folder, fs::path& name) {
    for (int attempt = 0;; ++attempt) {
        name = folder / (".TMP" + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".$$$");
        // Creation refuses a name that exists, so a file left over from an earlier process with
        // the same number is passed over, not overwritten. Success and all other errors end the
        // loop.
        if (const auto error = file.create(name); error != std::errc::file_exists) {
            return error;
        }
    }
}

std::error_code fillAndRename(HostFile& file, const fs::path& name, std::string_view bytes,
                              const fs::path& target, std::optional<fs::perms> permissions) {
    if (permissions) {
        // Set first, so that a private file is never readable. A disk that knows no permissions may refuse.
        std::error_code ignored;
        fs::permissions(name, *permissions, ignored);
    }
    std::error_code error = file.write(bytes);
    if (!error) {
        error = file.syncAndClose();
    }
    // The rename must wait for the sync. The other way round, a power cut could leave the target's
    // name on a file whose bytes never reached the disk.
    if (!error) {
        fs::rename(name, target, error);
    }
    return error;
}

// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

// The mode is looked at as well, because for the superuser every file is writable.
std::error_code checkWritable(const fs::path& file, const fs::file_status& status) {
    constexpr auto anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // A rename asks for write permission on the folder, not on the file it replaces. Without this
    // check a read-only file would be replaced all the same.
    if (!fs::is_regular_file(status) || (status.permissions() & anyWrite) == fs::perms::none) {
        return std::make_error_code(std::errc::permission_denied);
    }
    return access(file.c_str(), W_OK) == 0 ? std::error_code{} : lastError();
}

}  // namespace

HostFile::~HostFile() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

std::error_code HostFile::open(const fs::path& file) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer. O_NOCTTY keeps a terminal
    // from becoming the process's controlling one.
    descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        return lastError();
    }
    // The open descriptor is examined, not the path, so the answer holds for the very file that
    // will be read.
    return S_ISREG(status.st_mode) ? std::error_code{} : std::make_error_code(std::errc::permission_denied);
}

std::error_code HostFile::create(const fs::path& file) {
    descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return descriptor >= 0 ? std::error_code{} : lastError();
}

std::error_code HostFile::readAll(std::string& bytes, std::size_t limit) const {
    std::array<char, 16384> buffer;
    // A file of exactly the limit gets one more round, which finds its end. With a limit of 100,
    // 100 bytes succeed and 101 end the loop with the error. Up to a buffer more than the limit
    // may have been appended by then.
    while (bytes.size() <= limit) {
        const ssize_t count = read(descriptor, buffer.data(), buffer.size());
        if (count == 0) {
            return {};
        }
        if (count > 0) {
            bytes.append(buffer.data(), count);
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    return std::make_error_code(std::errc::not_enough_memory);
}

std::error_code HostFile::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count >= 0) {
            // The system may take fewer bytes than offered, so the loop goes on with the rest.
            bytes.remove_prefix(count);
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    return {};
}

std::error_code HostFile::syncAndClose() {
    // The descriptor is given up before the result of close is known, so the destructor cannot
    // close the number a second time. If the sync fails, close is not reached and the destructor
    // does it.
    if (fsync(descriptor) != 0 || close(std::exchange(descriptor, -1)) != 0) {
        return lastError();
    }
    return {};
}

std::error_code replaceHostFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    // Links are resolved first, so that the rename replaces the file a link leads to and not the
    // link itself. The file need not exist yet.
    const fs::path target = fs::weakly_canonical(file, error);
    if (error) {
        return error;
    }

    std::optional<fs::perms> permissions;
    // A missing file is no refusal. Its permissions stay unset, and the new file keeps those it
    // was created with.
    if (const fs::file_status status = fs::status(target, error); status.type() != fs::file_type::not_found) {
        if (const auto refusal = error ? error : checkWritable(target, status)) {
            return refusal;
        }
        permissions = status.permissions();
    }

    HostFile temporary;
    fs::path name;
    // Made in the target's own folder, because a rename cannot cross from one file system to
    // another.
    if (error = createTemporary(temporary, target.parent_path(), name); error) {
        return error;
    }
    if (error = fillAndRename(temporary, name, bytes, target, permissions); error) {
        unlink(name.c_str());
        return error;
    }
    // The new file is in place by now, so a failure to sync the folder is not reported.
    syncFolder(target.parent_path());
    return {};
}

}  // namespace platform
