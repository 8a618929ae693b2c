#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

// The 8.3 names of one host folder. A host name that fits is its own short name; any other gets an alias
// such as DOCUME~1. A file keeps its name, and no alias is handed out twice, so that a file which appears in
// the folder cannot take over the name under which the user is about to save another.
class ShortNames {
public:
    // Takes all the names that the folder holds now. On a first look the same names get the same aliases.
    void update(const std::vector<std::string>& hostNames);

    const std::string& of(const std::string& hostName) const { return given.at(hostName); }

private:
    void forgetAllBut(const std::vector<std::string>& hostNames);
    bool give(const std::string& hostName, const std::string& shortName);
    void giveAlias(const std::string& hostName);

    std::unordered_map<std::string, std::string> given;
    std::unordered_set<std::string> taken;
    std::unordered_map<std::string, int> lastNumber;  // by the alias without its number
};

}  // namespace platform
