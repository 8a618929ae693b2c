#pragma once

#include <functional>
#include <string>

namespace tools {

// Calls `read` with each line of an art source that is neither blank nor a `#` comment. A std::runtime_error
// out of `read` is passed on with the line's number and text added.
void forEachSourceLine(const std::string& source, const std::function<void(const std::string&)>& read);

}  // namespace tools
