#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/short_names.h"
#include "platform/settings.h"

namespace platform {

enum class Access { read, write };

// The DOS error that stands for a failure of the host.
DosError toDosError(std::error_code error, Access access);

// One entry of a host folder. Links are followed.
struct HostEntry {
    std::string shortName;
    std::string hostName;
    std::filesystem::file_type type = std::filesystem::file_type::not_found;
};

// What a DOS path leads to. For a name that does not exist yet, `path` is what it would be created as.
struct Location {
    DosError error = DosError::none;
    std::filesystem::path path;
    std::filesystem::file_type type = std::filesystem::file_type::not_found;
};

// The drive letters, their current directories, and the way from a DOS path to a host path.
class Drives {
public:
    explicit Drives(std::map<char, Drive> mapping);

    // Nothing for an unmapped drive.
    std::optional<DosPath> resolve(std::string_view path) const;

    // Finds the path and runs the operation on it. Critical errors of either step go to the hook, and both
    // are repeated for as long as it answers retry.
    DosError attempt(std::string_view path, Access access,
                     const std::function<DosError(const Location&)>& operation);

    DosError list(const std::filesystem::path& folder, std::vector<HostEntry>& entries);

    void setCurrentDirectory(const DosPath& directory) { currentDirectories[directory.drive] = directory; }

    char currentDrive = programDrive;
    std::function<DosAction(const CriticalError&)> criticalErrorHook;

private:
    Location locate(const DosPath& path, Access access);
    Location locateIn(const std::filesystem::path& folder, const std::string& name);
    bool shouldRetry(DosError error, char drive) const;

    std::map<char, Drive> drives;
    std::map<char, DosPath> currentDirectories;
    std::map<std::filesystem::path, ShortNames> shortNames;
};

}  // namespace platform
