/*
 * Follows keys and mouse events from the host through the queue to the views. A Listener on the
 * desktop writes down what reaches it, so tests can compare order, timing and idle wakes. Other
 * tests fill the queue by hand, or check key bindings, the hide count of the pointer and the codes
 * of Alt keys. Work on views and the queue is done through perform, inside the application.
 */
#include "sample_application.h"
#include "windowing/input/alt_keys.h"
#include "windowing/input/event_queue.h"
#include "windowing/input/mouse.h"

namespace windowing::sample {
namespace {

// Writes down the keys and mouse presses that reach it.
class Listener : public View {
public:
    explicit Listener(const Bounds& bounds) : View(bounds, paper) {
        // A view must be selectable to get the focus that keys go to, and must also accept key
        // events.
        options = ViewOptions::selectable | ViewOptions::clickThrough;
        acceptedEvents |= EventKind::key;
    }

    void handleEvent(Event& event) override {
        if (event.kind == EventKind::key) {
            heard += platform::characterOf(event.keyCode);
            keyTimes.push_back(event.time);
        } else if (event.kind == EventKind::mouse) {
            // Any mouse event other than a left press is written as '^', so a plain click reads
            // "v^".
            heard += event.isMouse(MouseCondition::leftDown) ? 'v' : '^';
        } else if (event.isBroadcast(Command::idle)) {
            ++idleCount;
        }
    }

    std::string heard;
    std::vector<std::uint32_t> keyTimes;
    int idleCount = 0;
};

class Input : public ApplicationTest {
protected:
    Listener& addListener() {
        Listener* listener = nullptr;
        perform([&] { listener = &desktop->add<Listener>({0, 0, 200, 200}); });
        return *listener;
    }
};

TEST_F(Input, BurstKeepsItsOrderAndLosesNothing) {
    const Listener& listener = addListener();
    std::string expected;
    for (int round = 0; round < 20; ++round) {
        queueKey(key::typing('a'));
        queueKey(key::typing('b'));
        queueClick(50, 50);
        expected += "abv^";
    }
    settle();
    EXPECT_EQ(listener.heard, expected);
    // Forty keys taken in forty successive ticks lie 39 ticks apart from first to last.
    EXPECT_EQ(listener.keyTimes.back() - listener.keyTimes.front(), 39U) << "one key in each tick";
}

TEST_F(Input, IdleProgramWakesOnceATickAndSendsNoFrames) {
    Listener& listener = addListener();
    listener.idleCount = 0;
    const int frames = host.frameCount;
    waitTicks(100);
    EXPECT_EQ(listener.idleCount, 100);
    EXPECT_EQ(host.frameCount, frames);
}

TEST_F(Input, QuickSecondKeyDoesNotAnswerTheNextDialogToo) {
    perform([&] {
        for (const auto* question : {"First?", "Second?", "Third?"}) {
            answers.push_back(messageBox(question, MessageKind::warning, ButtonKind::yes | ButtonKind::no));
        }
    });
    // Both keys are waiting before the first box is answered, so each box must take just one. The
    // third finds none and stays open.
    queueKey(key::typing('y'));
    queueKey(key::typing('n'));
    settle();
    EXPECT_THAT(answers, ElementsAre(Command::yes, Command::no));
    EXPECT_TRUE(shows("Third?"));
}

TEST_F(Input, QueueGivesTheOldestFirstEvenAfterOneWasTakenFromTheMiddle) {
    perform([] {
        putKeyEvent(1, 0);
        mouseEvent(MouseCondition::rightDown, {3, 4});
        // The queue holds 32 events: key 1, the mouse event and keys 2 to 31 fill it, and keys 32
        // to 39 are dropped.
        for (KeyCode code = 2; code < 40; ++code) {
            putKeyEvent(code, 0);
        }
        Event event;
        getQueuedEventOfKind(event, EventKind::mouse);
        EXPECT_EQ(event.position, (Point{3, 4}));
        // Taking the mouse event freed one slot, and the new key must go behind key 31, not into
        // the gap.
        putKeyEvent(32, 0);
        for (KeyCode code = 1; code <= 32; ++code) {
            getQueuedEvent(event);
            EXPECT_TRUE(event.isKey(code)) << code;
        }
        getQueuedEvent(event);
        EXPECT_EQ(event.kind, EventKind::nothing) << "what found the queue full is dropped";
    });
}

TEST_F(Input, KeyBindingHoldsOnlyWhileItsCommandIsEnabled) {
    const Listener& listener = addListener();
    press(key::function(2));
    perform([] { application->disableCommand(save); });
    // With the command disabled, the same key is no longer turned into it and goes on to the
    // listener as a plain key.
    press(key::function(2));
    EXPECT_THAT(commands, ElementsAre(save));
    EXPECT_EQ(listener.keyTimes.size(), 1U);
}

TEST_F(Input, WithoutAMouseClicksAreIgnored) {
    // The application is stopped before the flag changes, so that it starts again without a mouse.
    stop();
    noMouse = true;
    restart();
    clickOn("File");
    EXPECT_FALSE(shows("Open"));
    press(key::alt('f'));
    EXPECT_TRUE(shows("Open"));
}

TEST_F(Input, PointerNeedsAShowForEachHideAndBecomesOurArrowWithTheFirstFont) {
    perform([] {
        hideMouse();
        hideMouse();
        showMouse();
    });
    EXPECT_FALSE(host.pointer.has_value());
    // Two hides and one show leave one hide open, and this second show settles it.
    perform([] {
        showMouse();
        setFontHeight(FontHeight::cell16);
    });
    ASSERT_TRUE(host.pointer.has_value());
    EXPECT_EQ(host.pointer->screenMask[0], 0x9FFF);
    EXPECT_EQ(host.pointer->hotX, 2);
}

// An Alt key has its scan code in the high byte and 0 in the low one. A low byte such as 0x61
// therefore means an ordinary character, which gives 0. Small letters are accepted, and keys
// outside the table give 0 both ways.
TEST(AltKeys, MapLettersAndTheDigitRowOnly) {
    EXPECT_EQ(altKeyChar(0x1E00), 'A');
    EXPECT_EQ(altKeyChar(0x7800), '1');
    EXPECT_EQ(altKeyChar(0x1E61), 0);
    EXPECT_EQ(altKeyChar(0x1A00), 0);
    EXPECT_EQ(altKeyCode('x'), 0x2D00);
    EXPECT_EQ(altKeyCode('='), 0x8300);
    EXPECT_EQ(altKeyCode('?'), 0);
    EXPECT_EQ(altKeyCode('\0'), 0);
}

}  // namespace
}  // namespace windowing::sample
