/*
 * Finds the host file behind a DOS path and runs an operation on it, with host failures turned
 * into DOS errors. A path is first completed from the current directories, then followed from the
 * drive's folder one name at a time. Each step lists the host folder afresh and compares the name
 * with the short names kept for that folder. An error that counts as critical goes to the hook,
 * whose answer decides whether the search and the operation are both run again.
 */
#include "platform/dos/drives.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/code_page.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

Location failure(DosError error) { return {.error = error, .path = {}}; }

Location locateRoot(const Drive& drive, Access access) {
    std::error_code ignored;
    // A failure here shows up in the next check as a drive that is not ready.
    if (drive.madeOnDemand) {
        fs::create_directories(drive.folder, ignored);
    }
    // This comes before the write protection, so a protected drive whose folder is gone reports
    // not ready.
    if (!fs::is_directory(drive.folder, ignored)) {
        return failure(DosError::driveNotReady);
    }
    if (access == Access::write && drive.writeProtected) {
        return failure(DosError::writeProtected);
    }
    return {.path = drive.folder, .type = fs::file_type::directory};
}

// Asked this way round, an entry that is not a link answers without a system call.
fs::file_type typeOf(const fs::directory_entry& entry) {
    std::error_code ignored;
    if (entry.is_regular_file(ignored)) {
        return fs::file_type::regular;
    }
    // A link that leads nowhere ends up as unknown, not as not_found, so it is not taken for a
    // free name.
    return entry.is_directory(ignored) ? fs::file_type::directory : fs::file_type::unknown;
}

// A long host name that the user has typed in full is understood, too.
const HostEntry* findEntry(const std::vector<HostEntry>& entries, const std::string& name) {
    // The order decides between rival entries: a short name wins over a host name typed in full,
    // and the cut name comes last. So "LONGNAME1.TXT" finds LONGNAME.TXT only if no entry bears
    // the longer name. The result points into the vector and lives no longer than it.
    auto found = std::ranges::find(entries, name, &HostEntry::shortName);
    if (found == entries.end()) {
        found = std::ranges::find_if(
            entries, [&](const HostEntry& entry) { return upperCase(entry.hostName) == name; });
    }
    if (const auto cut = cutToShortName(name); cut && found == entries.end()) {
        found = std::ranges::find(entries, *cut, &HostEntry::shortName);
    }
    return found != entries.end() ? &*found : nullptr;
}

}  // namespace

DosError toDosError(std::error_code error, Access access) {
    switch (error.value()) {
    case 0:
        return DosError::none;
    case ENOENT:
        return DosError::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return DosError::pathNotFound;
    case ENOMEM:
        return DosError::notEnoughMemory;
    case EROFS:
        return DosError::writeProtected;
    case ENODEV:
    case ENOMEDIUM:
    case ENOTCONN:
    case ESTALE:
        return DosError::driveNotReady;
    case EIO:
        // The host has one code for both directions, so the caller's access decides which fault it
        // is.
        return access == Access::read ? DosError::readFault : DosError::writeFault;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DosError::diskFull;
    default:
        return DosError::accessDenied;
    }
}

Drives::Drives(std::map<char, Drive> mapping) : drives(std::move(mapping)) {
    for (const auto& [letter, drive] : drives) {
        // A DosPath starts out as drive C, so the letter has to be set. resolve takes a letter
        // without an entry here as unmapped, which keeps the lookup in locate from throwing.
        currentDirectories[letter].drive = letter;
    }
}

std::optional<DosPath> Drives::resolve(std::string_view path) const {
    const bool namesDrive = path.size() >= 2 && path[1] == ':';
    const auto start = currentDirectories.find(namesDrive ? upperCase(path[0]) : currentDrive);
    if (start == currentDirectories.end()) {
        return std::nullopt;
    }
    // A copy, so that following the path leaves the current directory alone. "D:A.TXT" starts from
    // the current directory of D, whichever drive is current.
    DosPath result = start->second;
    result.follow(path.substr(namesDrive ? 2 : 0));
    return result;
}

DosError Drives::attempt(std::string_view path, Access access,
                         const std::function<DosError(const Location&)>& operation) {
    const auto place = resolve(path);
    if (!place) {
        return DosError::invalidDrive;
    }
    DosError error = DosError::none;
    do {
        // The path is located anew on every round, because the folders may have changed while the
        // hook waited. The operation may therefore run several times and must not build on what an
        // earlier round left behind.
        const Location location = locate(*place, access);
        error = location.error != DosError::none ? location.error : operation(location);
    } while (shouldRetry(error, place->drive));
    return error;
}

DosError Drives::list(const fs::path& folder, std::vector<HostEntry>& entries) {
    entries.clear();
    std::vector<std::string> hostNames;
    std::error_code error;
    for (fs::directory_iterator next(folder, error), end; !error && next != end; next.increment(error)) {
        const std::string hostName = next->path().filename();
        if (!hostName.starts_with('.')) {
            hostNames.push_back(hostName);
            entries.push_back({.shortName = {}, .hostName = hostName, .type = typeOf(*next)});
        }
    }
    // An error can strike halfway through the folder, and a partial list would make existing files
    // look missing.
    if (error) {
        entries.clear();
        return toDosError(error, Access::read);
    }
    // Kept from one listing to the next, so that files keep their aliases. The update needs all
    // the names at once and must come before the lookups, which throw for a name it has not seen.
    ShortNames& names = shortNames[folder];
    names.update(hostNames);
    for (HostEntry& entry : entries) {
        entry.shortName = names.of(entry.hostName);
    }
    return DosError::none;
}

Location Drives::locate(const DosPath& path, Access access) {
    Location location = locateRoot(drives.at(path.drive), access);
    for (const std::string& name : path.names) {
        if (location.error != DosError::none) {
            break;
        }
        // A missing name is no error until another one follows it. Without a folder NEW, "C:\NEW"
        // comes back as not_found and can still be created, but "C:\NEW\A.TXT" fails with
        // pathNotFound.
        if (location.type != fs::file_type::directory) {
            return failure(DosError::pathNotFound);
        }
        location = locateIn(location.path, name);
    }
    return location;
}

Location Drives::locateIn(const fs::path& folder, const std::string& name) {
    // Checked before the folder is read, so that no host file is found or created under a device's
    // name, with or without an extension.
    if (isDeviceName(name)) {
        return failure(DosError::accessDenied);
    }
    std::vector<HostEntry> entries;
    if (const DosError error = list(folder, entries); error != DosError::none) {
        return failure(error);
    }
    if (const HostEntry* entry = findEntry(entries, name)) {
        return {.path = folder / entry->hostName, .type = entry->type};
    }
    const auto shortName = cutToShortName(name);
    // The type stays not_found, which tells the operation that the path is still free.
    return shortName ? Location{.path = folder / *shortName} : failure(DosError::pathNotFound);
}

bool Drives::shouldRetry(DosError error, char drive) const {
    // The critical errors are the device driver's errors, counted on from the first of them.
    const int deviceError = static_cast<int>(error) - static_cast<int>(DosError::writeProtected);
    // No error gives -19 and a full disk 20, so both fall outside the range from 0 to 11 and are
    // returned without asking the hook.
    const bool isCritical = deviceError >= 0 && error <= DosError::readFault;
    return isCritical && criticalErrorHook &&
           criticalErrorHook({error, ErrorLocus::blockDevice, deviceError, drive}) == DosAction::retry;
}

}  // namespace platform
