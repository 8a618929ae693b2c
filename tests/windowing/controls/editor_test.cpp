#include "sample_application.h"
#include "windowing/controls/message_text.h"

namespace windowing::sample {
namespace {

constexpr Point corner = clientCorner + Point{10, 10};
constexpr EditorColours editorColours{.text = ink, .marked = hot, .cursor = 5};
constexpr KeyCode deleteLine = key::ctrl('y');

// An editor of ten columns, three lines and 24 characters.
class Editing : public ApplicationTest {
protected:
    Editor& openEditor(std::string_view text) {
        Editor* editor = nullptr;
        openWindow([&](Window& window) {
            editor = &window.add<Editor>({10, 10, 85, 50}, light, editorColours, EditorSettings{3, 24, '|'});
            editor->setText(text);
        });
        return *editor;
    }

    void expectLines(const std::vector<std::string>& lines) {
        for (int row = 0; row < std::ssize(lines); ++row) {
            const std::string& line = lines[row];
            const Point start = corner + Point{2, 16 * row};
            const Rect rest{start + Point{textWidth(line), 0}, start + Point{82, 15}};
            EXPECT_TRUE(line.empty() || showsAt(start.x, start.y, line)) << line;
            EXPECT_THAT(pixelsIn(rest), testing::MatchesRegex("[F ]*")) << "behind " << line;
        }
    }

    bool waitForCursorAt(Point at) {
        return waitUntil([&] { return pixelAt(at) == (light ^ editorColours.cursor); },
                         21 * platform::tickLength);
    }
};

TEST_F(Editing, TextWrapsAtBlanksReturnsAndElseInsideTheWord) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"one two three", {"one two", "three"}},  {"abcdefghij k", {"abcdefghij", "k"}},
        {"abcdefghijklm", {"abcdefghij", "klm"}}, {"a\r\rb", {"a", "", "b"}},
        {"abcdefghij  k", {"abcdefghij", " k"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(openEditor(text).lineCount(), std::ssize(lines));
        expectLines(lines);
    }
}

TEST_F(Editing, KeysMoveTheCursorAndChangeTheText) {
    struct Case {
        std::string before;
        std::vector<KeyCode> keys;
        std::string after;  // once '*' has been typed as well
    };
    const std::vector<Case> cases{
        {"one two three", {key::end}, "one two* three"},
        {"one two three", {key::end, key::down}, "one two three*"},
        {"one two three", {key::end, key::right}, "one two *three"},
        {"one two three", {key::pageDown, key::left}, "one two* three"},
        {"one two three", {key::pageDown, key::right, key::up}, "o*ne two three"},
        {"one two three", {key::down, key::end, key::pageUp, key::home, key::left}, "*one two three"},
        {"one  two", {key::ctrlRight}, "one  *two"},
        {"one  two", {key::ctrlRight, key::ctrlRight, key::right}, "one  two*"},
        {"one  two", {key::end, key::ctrlLeft}, "one  *two"},
        {"one  two", {key::end, key::ctrlLeft, key::ctrlLeft}, "*one  two"},
        {"abc", {key::del, key::backspace, key::end, key::del, key::backspace}, "b*"},
        {"abc", {key::insert}, "*bc"},
        {"abc", {key::insert, key::end}, "abc*"},
        {"abc", {key::right, key::enter}, "a\r*bc"},
        {"ab\rcd\ref", {key::down, key::right, deleteLine}, "ab\re*f"},
        {"ab\rcd", {key::down, key::end, deleteLine}, "ab\r*"},
        {"abcdefghi\rj", {key::end, deleteLine}, "j*"},
        {"abcdefghijklm", {key::down, key::backspace}, "abcdefghi*klm"},
        {"abcdefghijklm", {key::down, key::left}, "abcdefghi*jklm"},
        {"abcdefghijklm", {key::end, key::right}, "abcdefghijk*lm"},
        {"abc", {key::end, key::right}, "abc*"},
        {"a\rb\rc", {key::enter}, "*a\rb\rc"},
        {"abcdefgh\rabcdefgh\rabcdef", {}, "abcdefgh\rabcdefgh\rabcdef"},
        {"a\rb\rabcdefghij", {key::pageDown}, "a\rb\rabcdefghij"},
    };
    for (const Case& edit : cases) {
        const Editor& editor = openEditor(edit.before);
        for (const KeyCode code : edit.keys) {
            press(code);
        }
        type("*");
        EXPECT_EQ(editor.getText(), edit.after);
    }
}

// Only a click puts the cursor behind the last character of a line that was split inside a word.
TEST_F(Editing, RightFromTheEndOfASplitLineGoesToTheStartOfTheNext) {
    const Editor& editor = openEditor("abcdefghijklm");
    clickAt(corner + Point{81, 5});
    press(key::right);
    type("*");
    EXPECT_EQ(editor.getText(), "abcdefghij*klm");
}

// Tab hides the cursor, which would get in the way of reading.
TEST_F(Editing, ScreenFollowsEveryEdit) {
    const Editor& editor = openEditor("aa\rbb\rcc");
    press(deleteLine);
    press(key::tab);
    expectLines({"bb", "cc", ""});
    EXPECT_TRUE(editor.state.has(ViewState::modified));
    type("one two three ");
    press(key::tab);
    expectLines({"one two", "three bb", "cc"});
}

TEST_F(Editing, KeysThatLeadOutAreLeftToTheOwner) {
    Editor& editor = openEditor("one two three");
    perform([&] {
        for (const KeyCode code : {key::up, key::escape, key::tab, key::shiftTab, key::function(1)}) {
            EXPECT_FALSE(editor.handleKey(code)) << code;
        }
        EXPECT_TRUE(editor.handleKey(key::down));
        EXPECT_FALSE(editor.handleKey(key::down));
    });
    EXPECT_FALSE(editor.state.has(ViewState::modified));
}

TEST_F(Editing, NewTextIsCutAndWrappedFromTheTopWhereverTheCursorWas) {
    Editor& editor = openEditor("a\rb\rc");
    press(key::pageDown);
    EXPECT_TRUE(editor.setText(std::string(30, 'x')));
    EXPECT_EQ(editor.getText(), std::string(24, 'x'));
    EXPECT_FALSE(editor.setText("a\rb\rc\rd"));
    EXPECT_TRUE(editor.setText(""));
    type("*");
    EXPECT_EQ(editor.getText(), "*");
}

TEST_F(Editing, ClickPlacesACursorThatBlinksAsALineOrABlock) {
    openEditor("one two three");
    const platform::Page withoutCursor = screen();
    clickAt(corner + Point{80, 45});
    const Point cursor = corner + Point{42, 18};
    ASSERT_TRUE(waitForCursorAt(cursor));
    EXPECT_EQ(pixelsIn({cursor + Point{0, -1}, cursor + Point{1, 0}}), "FF AF");
    EXPECT_EQ(pixelsIn({cursor + Point{0, 11}, cursor + Point{1, 12}}), "AF FF");
    waitTicks(10);
    EXPECT_TRUE(screenIs(withoutCursor));

    press(key::insert);
    ASSERT_TRUE(waitForCursorAt(cursor));
    EXPECT_EQ(pixelsIn({cursor, cursor + Point{8, 0}}), "AAAAAAAAF");
    openWindow([](Window&) {}, {420, 0, 200, 100});
    EXPECT_EQ(pixelAt(cursor), light) << "it goes with the focus";
}

TEST_F(Editing, DelimitersColourTextAndTakeNoRoom) {
    openEditor("a|b|c|d\re");
    expectLines({"abcd", "e"});
    for (const auto& [text, colour] : {std::pair{"abcd", ink}, {"bcd", hot}, {"cd", ink}}) {
        EXPECT_EQ(colourOf(text), colour) << text;
    }
}

TEST_F(Editing, FrameMovesTextAndCursorInwards) {
    openWindow([](Window& window) {
        window.add<MessageText>({10, 10, 85, 21}, light, MessageColours{editorColours, 14, dark},
                                EditorSettings{.maxLength = 9}, 2);
    });
    type("Hi");
    EXPECT_TRUE(showsAt(corner.x + 4, corner.y + 2, "Hi"));
    EXPECT_EQ(pixelsIn({corner + Point{70, 0}, corner + Point{70, 2}}), "8 8 F");
    EXPECT_EQ(pixelsIn({corner + Point{70, 18}, corner + Point{70, 20}}), "F E E");
    EXPECT_TRUE(waitForCursorAt(corner + Point{20, 4}));
}

}  // namespace
}  // namespace windowing::sample
