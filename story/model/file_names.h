#pragma once

#include <string>
#include <string_view>

// DOS names and paths as text. Nothing here reaches a disk.
namespace story {

constexpr std::string_view storyExtension = ".STT";
constexpr std::string_view legacyTextExtension = ".STY";
constexpr std::string_view promptExtension = ".FIL";
constexpr std::string_view answerExtension = ".TLR";
constexpr std::string_view textExtension = ".TXT";

enum class Extensions { hidden, shown };

bool isValidFileNameChar(char character);
bool isValidDirNameChar(char character);

// These three allow blanks only at the end, and cut them off.
bool isValidFileName(std::string& name, Extensions extensions);
bool isValidDirName(std::string& path);
bool isPlainBaseName(std::string& name);  // one to eight characters that name no directory and no device

// A name's two halves; the extension keeps its point.
std::string baseNameOf(std::string_view name);
std::string extensionOf(std::string_view name);

// The drive and directory of a file's path, ending in a backslash.
std::string dirOfPath(std::string_view path);

// An empty path stays empty. A bare drive becomes that drive's root.
std::string withBackslash(std::string_view directory);
std::string withoutBackslash(std::string_view directory);

// A directory that ends in a backslash, as "C:\...\LAST\" if it is too long for the file dialog.
std::string shortenPath(std::string_view path);

}  // namespace story
