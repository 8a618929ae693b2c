/*
 * Reads, tests and replaces whole files by DOS path, with each call going through the current
 * machine's drives. The work on the host file is done in the operation handed to attempt, which
 * may run it more than once. Text is therefore converted outside it, after a read has succeeded or
 * before a write begins.
 */
#include "platform/dos/files.h"

#include <utility>

#include "platform/host_file.h"
#include "platform/machine.h"

namespace platform {
namespace {

constexpr char endOfText = '\x1A';

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match and does not look at the replacement again, so LF can
    // become CR LF without end. The text to find must not be empty, because its length is what
    // moves the search on.
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

DosError open(HostFile& file, const Location& location) {
    switch (location.type) {
    case std::filesystem::file_type::regular:
        return toDosError(file.open(location.path), Access::read);
    case std::filesystem::file_type::not_found:
        return DosError::fileNotFound;
    default:
        return DosError::accessDenied;
    }
}

}  // namespace

FileContents readFile(std::string_view path, FileMode mode, std::size_t limit) {
    std::string bytes;
    const DosError error =
        Machine::current().drives.attempt(path, Access::read, [&](const Location& location) {
            // readAll appends, so a retry after a fault halfway would otherwise keep the first
            // part twice.
            bytes.clear();
            HostFile file;
            const DosError refusal = open(file, location);
            return refusal != DosError::none ? refusal : toDosError(file.readAll(bytes, limit), Access::read);
        });
    if (error != DosError::none) {
        return {error, {}};
    }
    if (mode == FileMode::binary) {
        return {error, std::move(bytes)};
    }
    // DOS editors end a file with Ctrl-Z, and in text mode DOS reads nothing after it.
    return {error, replaceAll(std::string_view(bytes).substr(0, bytes.find(endOfText)), "\r\n", "\n")};
}

bool canOpenFile(std::string_view path) {
    return DosError::none ==
           Machine::current().drives.attempt(path, Access::read, [](const Location& location) {
               HostFile file;
               return open(file, location);
           });
}

DosError replaceFile(std::string_view path, std::string_view bytes, FileMode mode) {
    const std::string stored = mode == FileMode::text ? replaceAll(bytes, "\n", "\r\n") : std::string(bytes);
    return Machine::current().drives.attempt(path, Access::write, [&](const Location& location) {
        using enum std::filesystem::file_type;
        // Directories and links that lead nowhere are refused here, before anything is written.
        if (location.type != regular && location.type != not_found) {
            return DosError::accessDenied;
        }
        // Marked as a write, so that an input/output error becomes a write fault, which the user
        // may retry.
        return toDosError(replaceHostFile(location.path, stored), Access::write);
    });
}

void setCriticalErrorHook(std::function<DosAction(const CriticalError&)> hook) {
    // Takes the place of the earlier hook. An empty function removes it, and critical errors then
    // fail at once.
    Machine::current().drives.criticalErrorHook = std::move(hook);
}

}  // namespace platform
