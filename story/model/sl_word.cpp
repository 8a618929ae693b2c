/*
 * Builds a word's row for the list and orders words by prompt without regard to case. A row is the
 * number, the prompt in a column of fixed width, a rule and the start of the response.
 */
#include "story/model/sl_word.h"

#include <ostream>
#include <utility>

#include "platform/code_page.h"

namespace story {

namespace {

constexpr std::size_t promptColumnWidth = 38;
constexpr std::string_view ellipsis = "...";
constexpr std::string_view columnRule = " \xB3 ";

std::string promptColumn(std::string prompt) {
    // A prompt of 40 characters keeps 35 and gains the ellipsis, which makes 38; shorter ones are
    // padded with blanks.
    if (prompt.size() > promptColumnWidth) {
        prompt.resize(promptColumnWidth - ellipsis.size());
        prompt += ellipsis;
    }
    prompt.resize(promptColumnWidth, ' ');
    return prompt;
}

}  // namespace

SLWord::SLWord(std::string prompt, std::string response, int number)
    : prompt(std::move(prompt)), response(std::move(response)), number(number) {}

void SLWord::printOn(std::ostream& out) const { out << static_cast<const void*>(this) << '\n'; }

bool SLWord::isLessThan(const Object& other) const {
    // The cast throws if the other object is not an SLWord.
    return platform::upperCase(prompt) < platform::upperCase(dynamic_cast<const SLWord&>(other).prompt);
}

std::string SLWord::longText() const {
    std::string line = number < 10 ? "0" : "";
    line += std::to_string(number) + ". " + promptColumn(prompt);
    line += columnRule;
    return line + response.substr(0, typedResponseLength);
}

}  // namespace story
