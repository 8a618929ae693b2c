#pragma once

#include <utility>

#include "windowing/views/view.h"

namespace windowing {

enum class DispatchPhase { early, current, late };
enum class Direction { backward, forward };

// `enter` leaves the child that was current selected, as a modal run does.
enum class ChangeMode { normal, enter };

// A view that owns other views, from `first` at the bottom to `last` on top, and passes events on to them.
class Group : public View {
public:
    Group(const Bounds& bounds, Colour background);
    ~Group() override;

    // The view goes on top, becomes current if it is selectable, and is drawn if the group is visible.
    template <typename T>
    T& insert(ViewPtr<T> view) {
        T& inserted = *view.release();
        insertView(inserted);
        return inserted;
    }

    // Builds a view and inserts it. Options that act on insertion, such as centring, need makeView and
    // insert.
    template <typename T, typename... Args>
    T& add(const Bounds& bounds, Args&&... args) {
        return insert(makeView<T>(bounds, std::forward<Args>(args)...));
    }

    // Gives a child back. Its pixels stay until the group is drawn.
    template <typename T>
    [[nodiscard]] ViewPtr<T> remove(T& view) {
        removeView(view);
        return ViewPtr<T>(&view);
    }

    // Runs the view's own loop and returns the command that ended it. A view without an owner is a child
    // only for that time, and stays the caller's.
    virtual Command runModal(View& view);

    void changeCurrent(View* view, ChangeMode mode = ChangeMode::normal);
    void selectAdjacent(Direction direction);
    virtual void focusView(View* view, bool enable);

    // Wraps from the top to the bottom, and stops short of `to` or after a full round.
    void drawChildren(View* from, const View* to);

    // Both go from the top to the bottom. An action must not remove the child that it is given.
    template <typename Test>
    View* findChild(Test test) const {
        View* child = last;
        while (child != nullptr && !test(*child)) {
            child = child->prev;
        }
        return child;
    }

    template <typename Action>
    void forEachChild(Action action) const {
        for (View* child = last; child != nullptr; child = child->prev) {
            action(*child);
        }
    }

    Point minSize() const override;
    bool isValidFor(Command command) const override;
    HintContext currentHintContext() const override;
    void tearDown() override;
    Command execute() override;
    void handleEvent(Event& event) override;
    void draw() override;
    void doSizeTo(int ex, int ey) override;
    void setState(Flags<ViewState> bits, bool enable, Redraw redraw) override;

    View* current = nullptr;
    View* first = nullptr;
    View* last = nullptr;
    DispatchPhase dispatchPhase = DispatchPhase::early;
    Command exitCommand = Command::none;  // ends execute() once it is set and every child accepts it

protected:
    // What insert and remove do, apart from passing the ownership.
    virtual void insertView(View& view);
    virtual void removeView(View& view);

    void destroyChildren();

private:
    friend class View;
    friend class Window;
    class ModalRun;

    void offer(View* child, Event& event, DispatchPhase phase);
};

}  // namespace windowing
