#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Characters and numbers in plain ASCII, whatever the locale: no byte from 80h up is a letter or a space.
namespace story {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";

bool isWhiteSpace(char character);
bool isLetterOrDigit(char character);
bool isVowel(char character);

void trimSpaces(std::string& text);
void trimTrailingSpaces(std::string& text);
void stripLineBreaks(std::string& text);
void deleteLeadingChars(std::string& text, std::size_t count);
void insertAtFront(std::string& text, std::string_view front);

struct Decimal {
    int value = 0;           // wraps round as a signed 16-bit number
    std::size_t length = 0;  // as written, with its leading white space and sign; 0 without a digit
};

// The number with which the text starts.
Decimal readDecimal(std::string_view text);

}  // namespace story
