#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace story {

// The whole program, given the arguments after its name. Returns the exit status.
int run(const std::vector<std::string_view>& arguments, std::ostream& out);

}  // namespace story
