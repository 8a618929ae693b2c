/*
 * Splits a source text into lines and hands the meaningful ones to a reader.
 */
#include "tools/art/source_lines.h"

#include <sstream>
#include <stdexcept>

namespace tools {

void forEachSourceLine(const std::string& source, const std::function<void(const std::string&)>& read) {
    std::istringstream lines(source);
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the source.
    for (int number = 1; std::getline(lines, line); ++number) {
        // On a blank line the search gives npos, and adding 1 wraps to 0, which erases everything.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            read(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what() + ": " + line);
        }
    }
}

}  // namespace tools
