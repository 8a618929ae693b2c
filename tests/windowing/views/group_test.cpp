/*
 * Checks how groups hand events to their views and how selection, focus and drawing follow when
 * views come and go. The Dispatch tests use a lone Group without a running program: each Probe
 * writes its letter to a shared log, so a string such as "bec" gives the order in which views were
 * offered an event. The Groups tests use the sample application and judge by the screen, the view
 * states and the recorded answers.
 */
#include "sample_application.h"
#include "windowing/controls/text_view.h"

namespace windowing::sample {
namespace {

// Adds its letter to a log for each event that it is offered, or a dash for one that selecting it used up.
class Probe : public View {
public:
    // The given flags replace the options that View set, while keys are added to the events it
    // already accepts.
    Probe(const Bounds& bounds, char mark, Flags<ViewOptions> flags, std::string& sharedLog)
        : View(bounds, paper), letter(mark), log(sharedLog) {
        options = flags;
        acceptedEvents |= EventKind::key;
    }

    void handleEvent(Event& event) override {
        // The base class comes first, since a press that selects the view may be used up there,
        // and the log has to show that.
        View::handleEvent(event);
        log += event.kind != EventKind::nothing ? letter : '-';
        if (handles) {
            markHandled(event);
        }
    }

    bool handles = false;

private:
    char letter;
    std::string& log;
};

class Dispatch : public support::MachineTest {
protected:
    // The group has no owner to show it, so it is made visible by hand and without drawing.
    Dispatch() { group->setState(ViewState::visible, true, Redraw::no); }

    Probe& add(char letter, Flags<ViewOptions> options, const Bounds& bounds = {0, 0, 50, 50}) {
        return group->add<Probe>(bounds, letter, options, log);
    }

    // Takes the event by value, because handling changes it, and returns only the letters of this
    // one event.
    std::string offer(Event event) {
        log.clear();
        group->handleEvent(event);
        return log;
    }

    std::string pressAt(Point at) {
        return offer({.kind = EventKind::mouse, .mouseCondition = MouseCondition::leftDown, .position = at});
    }

    // Declared before the group, so that it outlives the probes that refer to it.
    std::string log;
    ViewPtr<Group> group = makeView<Group>(Bounds{0, 0, 200, 200}, paper);
};

TEST_F(Dispatch, KeysGoToEarlyThenCurrentThenLateViewsUntilOneHandlesThem) {
    add('l', ViewOptions::lateDispatch);
    Probe& current = add('c', ViewOptions::selectable);
    add('e', ViewOptions::earlyDispatch);
    add('b', ViewOptions::earlyDispatch | ViewOptions::lateDispatch);
    add('n', {});
    // Early views come first, the latest added leading: b, e. Then the current view c, then the
    // late ones b, l. A view with both options is asked twice, and n, with neither, not at all.
    EXPECT_EQ(offer({.kind = EventKind::key}), "becbl");
    // A broadcast reaches each view once, whatever its options, the latest added first.
    EXPECT_EQ(offer(broadcastEvent(open)), "nbecl");
    EXPECT_EQ(sendEvent(group.get(), EventKind::command, open), nullptr);

    current.handles = true;
    // The current view takes the command, so the late round is left out. sendEvent then names the
    // view that took it, where before it gave null.
    EXPECT_EQ(offer(commandEvent(open)), "bec");
    EXPECT_EQ(sendEvent(group.get(), EventKind::command, open), &current);
}

TEST_F(Dispatch, MouseGoesToTheTopmostViewWhoseLastColumnCountsAsOutside) {
    add('u', {}, {0, 0, 100, 100});
    Probe& top = add('t', {});
    // The top view is 50 wide and covers columns 0 to 49, but 49 already goes to the view below.
    EXPECT_EQ(pressAt({48, 48}), "t");
    EXPECT_EQ(pressAt({49, 48}), "u");

    top.setState(ViewState::disabled, true, Redraw::no);
    // A disabled view still covers what is under it: the press reaches neither view. Broadcasts go
    // to both.
    EXPECT_EQ(pressAt({10, 10}), "");
    EXPECT_EQ(offer(broadcastEvent(open)), "tu");
}

TEST_F(Dispatch, PressThatSelectsIsUsedUpUnlessTheViewLetsItThrough) {
    const Probe& plain = add('p', ViewOptions::selectable);
    const Probe& through = add('t', ViewOptions::selectable | ViewOptions::clickThrough, {100, 0, 50, 50});
    // The dash shows that the probe was offered the press but found it used up by the selection.
    EXPECT_EQ(pressAt({10, 10}), "-");
    EXPECT_EQ(group->current, &plain);
    EXPECT_EQ(pressAt({110, 10}), "t");
    EXPECT_EQ(group->current, &through);
}

TEST_F(Dispatch, RemovingTheCurrentViewSelectsTheOneBefore) {
    Probe& first = add('a', ViewOptions::selectable);
    add('n', {});
    Probe& second = add('b', ViewOptions::selectable);
    EXPECT_EQ(group->remove(second)->owner, nullptr);
    // The view n lies between the two, but it is not selectable and is passed over.
    EXPECT_EQ(group->current, &first);
    destroyView(&first);
    EXPECT_EQ(group->current, nullptr);
    // Shows that both views have really left the group and that the rest still gets events.
    EXPECT_EQ(offer(broadcastEvent(open)), "n");
}

using Groups = ApplicationTest;

TEST_F(Groups, HiddenViewStaysHiddenThroughModalRunsAndRaising) {
    TextView* secret = nullptr;
    Window& window = openWindow([&](Window& inside) {
        secret = &inside.add<TextView>({0, 0, 99, 16}, ink, paper, "Secret");
    });
    perform([&] {
        secret->hide();
        // Hiding happens inside an action, so the window is redrawn here to bring the screen up to
        // date before the checks.
        window.draw();
    });
    ask("Well?");
    press(key::escape);
    clickOn("File");
    press(key::escape);
    openWindow([](Window&) {}, {400, 0, 200, 100});
    // Hits the first window, which spans 100 to 399 across and 100 to 299 down, and raises it
    // above the new one.
    click(300, 250);
    EXPECT_FALSE(shows("Secret"));

    perform([&] {
        secret->show();
        window.draw();
    });
    // Proves that the text can be seen at all, without which the check above would mean little.
    EXPECT_TRUE(shows("Secret"));
}

TEST_F(Groups, DestroyedViewLeavesNoPixels) {
    const Window& below = openWindow();
    const platform::Page before = screen();
    // The three parents are nested, from the whole screen down to the inside of a window.
    for (Group* parent : std::initializer_list<Group*>{application, desktop, below.client}) {
        View* patch = nullptr;
        perform([&] { patch = &parent->add<View>({10, 10, 150, 150}, hot); });
        // Makes sure that the patch was drawn, so that its disappearance means something.
        EXPECT_FALSE(screenIs(before));
        perform([&] { destroyView(patch); });
        EXPECT_TRUE(screenIs(before)) << parent->name;
    }
}

TEST_F(Groups, FocusGoesBackThroughNestedModalRunsAndMenus) {
    // Writes the three states as letters, with a dash for one that is not set: "SA-" is selected
    // and active but without the focus.
    const auto marksOf = [](const View& view) {
        return std::string(view.state.has(ViewState::selected) ? "S" : "-") +
               (view.state.has(ViewState::active) ? "A" : "-") +
               (view.state.has(ViewState::focused) ? "F" : "-");
    };
    const Window& lower = openWindow();
    const Window& upper = openWindow([](Window& window) {
        window.add<Button>({10, 10, 65, 32}, paper, "Go", paste, buttonColours);
    });
    runDialog([] { return makeHelp({}); });
    const View& help = *desktop->current;
    ask("Really?");
    // The question box takes only the focus from the dialog below it.
    EXPECT_EQ(marksOf(help), "SA-");
    press(key::escape);
    EXPECT_EQ(marksOf(help), "SAF");
    EXPECT_EQ(marksOf(upper), "SA-");
    // Ends the help dialog, which is destroyed with its modal run, so its reference must not be
    // used after this.
    press(key::enter);
    for (const KeyCode code : {key::alt('f'), key::typing('r'), key::escape, key::escape}) {
        press(code);
    }
    EXPECT_EQ(marksOf(upper), "SAF");
    EXPECT_EQ(marksOf(lower), "---");
    // Enter presses Go, which shows that the upper window really gets the keys again.
    press(key::enter);
    // The question was asked last but ended first, so its answer leads.
    EXPECT_THAT(answers, ElementsAre(Command::cancel, Command::ok));
    EXPECT_THAT(commands, ElementsAre(paste));
}

TEST_F(Groups, DialogGoesOnWhileAChildRefusesItsAnswer) {
    struct Picky : View {
        using View::View;
        // A single child that refuses keeps the dialog's modal run going. Only ok is refused, so
        // Escape can still cancel.
        bool isValidFor(Command command) const override { return command != Command::ok; }
    };
    runDialog([] {
        auto dialog = makeView<Dialog>(usualBounds, paper, "Picky", frameColours);
        dialog->add<Picky>({0, 0, 20, 20}, paper);
        dialog->add<Button>({50, 50, 65, 32}, paper, "OK", Command::ok, buttonColours);
        return dialog;
    });
    press(key::enter);
    EXPECT_THAT(answers, IsEmpty());
    press(key::escape);
    EXPECT_THAT(answers, ElementsAre(Command::cancel));
}

TEST_F(Groups, WindowCommandsCycleThroughTheDesktop) {
    const Window& bottom = openWindow();
    const Window& middle = openWindow([](Window&) {}, {120, 90, 300, 200});
    openWindow([](Window&) {}, {140, 110, 300, 200});
    press(key::function(6));
    // The window chosen must become both the current view and the last one in the desktop's order.
    EXPECT_TRUE(desktop->current == &middle && desktop->last == &middle);
    press(key::function(7));
    EXPECT_TRUE(desktop->current == &bottom && desktop->last == &bottom);
    // The other windows start at rows 120 and 140, so row 112 is free of them and shows the bottom
    // window's own title bar.
    EXPECT_EQ(pixel(200, 112), frameColours.activeTitleBar);
}

}  // namespace
}  // namespace windowing::sample
