/*
 * Supplies the Help menu's hints on writing a story as a fixed array of lines, published to other
 * files as a span. The lines are already broken, indented and centred with blanks, so an edit has
 * to keep the layout within each string. In the worked example the numbers between bars are the
 * positions of the prompts above it: 1 is the noun, 2 the adjective and 3 the verb, so "The |2|
 * |1| |3| the worm." turns into "The soggy walrus tickled the worm." Whoever reorders those
 * prompts has to renumber that sentence as well.
 */
#include <array>

#include "story/texts/long_texts.h"

namespace story {
namespace {

// The hints window takes its width from the longest line, which has 71 characters.
constexpr auto lines = std::to_array<std::string_view>({
    "",
    "                               INTRODUCTION",
    "                               ------------",
    "",
    "    Mabrelle prompts you for information and inserts your answers into",
    " a story.  There are two ways of making such a story.  The first is to",
    " ask about the reader's own life and put the answers where they belong.",
    " The second is to ask for words and put them where they don't.",
    "",
    "    NOTE: These hints are about what to write.  For the format of a",
    " story file, choose Help from the Help menu.",
    "",
    "                                   TALES",
    "                                   -----",
    "",
    "    A tale is made almost wholly by the first method.  Write a story",
    " that makes good sense as it is, then change its names and places to",
    " whatever the reader enters.  A dragon is much more interesting when it",
    " lands on your own school.  A tale has prompts such as these:",
    "",
    "     Enter your favorite color.",
    "     Enter your pet's name.",
    "     Enter the name of your school.",
    "",
    "    Tales are just right for young children, who love to be the hero",
    " and know all the answers.  DRAGON.STT and PETDIARY.STT are tales.",
    "",
    "                                  IMPROVS",
    "                                  -------",
    "",
    "    An improv is made almost wholly by the second method, and is a play",
    " on words.  The prompts name a kind of word, but give no clue to what",
    " will become of it:",
    "",
    "     Enter a noun.",
    "     Enter an adjective to describe that noun.",
    "     Enter a verb (1st person, singular, past tense).",
    "",
    "    The more solemn the text, the better it works.  Take a famous",
    " sentence:",
    "",
    "     The early bird caught the worm.",
    "",
    " Knock a few holes in it:",
    "",
    "     The |2| |1| |3| the worm.",
    "",
    " Answer the three prompts above, and you have a far wiser saying:",
    "",
    "     The soggy walrus tickled the worm.",
    "",
    "    Always write \"a\" before a blank.  Mabrelle makes it \"an\" when the",
    " response starts with a vowel.  AIRLINE.STT and MANUAL.STT are improvs.",
    "",
    "                                 SUMMATION",
    "                                 ---------",
    "",
    "    Nothing stops you from mixing the two methods, and some of the best",
    " stories send a real little brother chasing after a purple accordion.",
    " Story files make no distinction between tales and improvs: both are",
    " written, opened and filled in the same way.  If it makes somebody",
    " laugh, you have done it right.",
    "",
    "",
    "                              --End of Hints--",
});

}  // namespace

// constinit makes the compiler refuse an initialiser that would have to run at start-up, so the
// span is valid even for code that runs before main. It just points at the array, which has static
// storage and lasts for the whole run. The contact text's array has the same name, which causes no
// clash because both are in unnamed namespaces.
constinit const std::span<const std::string_view> hintsText = lines;

}  // namespace story
