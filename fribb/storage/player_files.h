#pragma once

#include <string_view>

#include "platform/dos/files.h"

// The files in the game's own directory on drive C.
namespace fribb {

platform::FileContents readPlayerFile(std::string_view name);

bool isMissing(const platform::FileContents& file);

// Makes the directory if need be. After a failure the old file is as it was.
[[nodiscard]] bool replacePlayerFile(std::string_view name, std::string_view bytes);

}  // namespace fribb
