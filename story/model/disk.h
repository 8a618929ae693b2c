#pragma once

#include <string>
#include <string_view>

// What the program asks about drives, directories and files before it reads or writes.
namespace story {

enum class Existence { found = 1, missing = 2 };

// Ordinary files only. The path may hold wildcards.
Existence fileExists(std::string_view path);
bool fileReadable(std::string_view path);

// The path ends in a backslash.
bool directoryExists(const std::string& path);

// Makes the directory, and its drive, the current ones.
void changeToDir(std::string_view path);

bool driveExists(int number);          // 1 is A
bool isActiveFloppyLetter(int index);  // 0 is A
std::string listDrives();

}  // namespace story
