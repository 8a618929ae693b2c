/*
 * Checks the rows that words give to a list, and the order, removal and bounds checking of the
 * arrays that hold list entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "story/model/array.h"
#include "story/model/dir_entry.h"
#include "story/model/sl_word.h"

namespace story {
namespace {

TEST(Lists, BlankIsListedInColumns) {
    const std::string full(38, 'p');
    // The prompt column is 38 wide: 13 characters here and 25 blanks. A longer prompt keeps 35
    // characters and gets three dots, and a response is cut to 30.
    EXPECT_EQ(SLWord("Enter a noun:", "hat", 3).longText(),
              "03. Enter a noun:" + std::string(25, ' ') + " \xB3 hat");
    EXPECT_EQ(SLWord(full, "", 123).longText(), "123. " + full + " \xB3 ");
    EXPECT_EQ(SLWord(full + "p", std::string(31, 'r'), 10).longText(),
              "10. " + std::string(35, 'p') + "... \xB3 " + std::string(30, 'r'));
}

TEST(Lists, NamesSortByTheirBytes) {
    SortedArray<DirEntry> names;
    for (const char* name : {"a", "\xE9", "B", ".."}) {
        names.add(DirEntry(name));
    }
    // ".." sorts first, because a full stop is a smaller byte than any letter, so index 0 removes
    // it. \xE9 must come last, which holds only if bytes compare as unsigned.
    names.destroy(0);
    ASSERT_EQ(names.count(), 3);
    EXPECT_EQ(names[0].shortText() + names[1].shortText() + names[2].shortText(), "Ba\xE9");
}

TEST(Lists, PromptsSortWithoutRegardToCaseAndANewOneGoesBeforeItsEquals) {
    SortedArray<SLWord> words;
    for (const char* prompt : {"B", "a", "A"}) {
        words.add(SLWord(prompt, "", 1));
    }
    EXPECT_EQ(words[0].prompt + words[1].prompt + words[2].prompt, "AaB");
    // An element equals itself but not another word with the same contents.
    EXPECT_TRUE(words[0].isEqual(words[0]));
    EXPECT_FALSE(words[0].isEqual(SLWord("A", "", 1)));
}

TEST(Lists, IndexOutsideAnArrayEndsTheProgram) {
    const Array<DirEntry> empty;
    EXPECT_DEATH(empty[0], "Precondition violated: .*, file .*, line [0-9]+");
}

}  // namespace
}  // namespace story
