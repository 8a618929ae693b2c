#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "windowing/flags.h"
#include "windowing/geometry.h"
#include "windowing/graphics/kit.h"
#include "windowing/input/event.h"

namespace windowing {

class Group;

enum class ViewState {
    visible = 0x0001,
    selected = 0x0002,
    disabled = 0x0004,
    dragging = 0x0008,
    focused = 0x0010,
    active = 0x0040,
    modal = 0x0080,
    zoomed = 0x0100,
    keyboardDrag = 0x0200,
    modified = 0x1000,
    closing = 0x8000,
};

enum class ViewOptions {
    selectable = 0x0001,
    clickThrough = 0x0002,  // the press that selects the view also acts on it
    raiseOnSelect = 0x0004,
    earlyDispatch = 0x0008,  // sees keys and commands before the owner's current child
    lateDispatch = 0x0010,   // and after it
    isDefault = 0x0020,
    centreX = 0x0100,
    centreY = 0x0200,
};

enum class DragMode { move = 1, resize = 2 };

template <>
inline constexpr bool isFlagEnum<ViewState> = true;
template <>
inline constexpr bool isFlagEnum<ViewOptions> = true;
template <>
inline constexpr bool isFlagEnum<DragMode> = true;

constexpr Flags<ViewOptions> centred = ViewOptions::centreX | ViewOptions::centreY;

enum class Redraw { no, yes };

// A rectangle of the screen that draws itself and answers events. Every size is an extent: the size less one.
class View {
public:
    View(const Bounds& bounds, Colour background);
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Events come from the application, through the chain of owners.
    virtual void getEvent(Event& event);
    virtual void getEventOfKind(Event& event, EventKind kind);
    virtual void queueEvent(const Event& event);
    virtual void handleEvent(Event& event);
    void markHandled(Event& event);

    // Queues the replacement and marks the event handled.
    void replaceEvent(Event& event, const Event& replacement);

    // Whether the event in hand is one that the owner's current child has let pass.
    bool isInLatePhase() const;

    virtual Command execute();
    virtual bool isValidFor(Command command) const;
    virtual bool usesEnter() const;
    virtual HintContext currentHintContext() const;

    virtual void disableCommand(Command command);
    virtual void enableCommand(Command command);
    virtual bool isCommandEnabled(Command command) const;

    Point toScreen(Point local) const;
    Point toLocal(Point onScreen) const;
    Rect extentRect() const { return {{}, extent}; }
    Rect boundsRect() const { return {origin, origin + extent}; }
    bool containsPoint(Point onScreen) const;
    bool eventInside(const Event& event) const;

    // A move or a size beyond the limits is ignored, each axis on its own.
    virtual Point minSize() const;
    virtual Point minOrigin() const;
    virtual Point maxOrigin() const;
    void moveTo(int x, int y) { doMoveTo(x, y); }
    void moveBy(int dx, int dy) { doMoveBy(dx, dy); }
    void sizeTo(int ex, int ey) { doSizeTo(ex, ey); }
    void growBy(int dx, int dy) { doGrowBy(dx, dy); }
    void doMoveBy(int dx, int dy) { doMoveTo(origin.x + dx, origin.y + dy); }
    void doGrowBy(int dx, int dy) { doSizeTo(extent.x + dx, extent.y + dy); }
    virtual void doMoveTo(int x, int y);
    virtual void doSizeTo(int ex, int ey);

    // Lets the user move or resize the view: by mouse after a mouse event, otherwise by keys.
    void trackDrag(const Event& event, Flags<DragMode> mode);
    void restoreBounds(const Rect& bounds);

    virtual void draw();
    void drawIfVisible();
    void updateClip();
    void clipToScreen();
    void setClip();

    virtual void setState(Flags<ViewState> bits, bool enable, Redraw redraw);
    bool isVisible() const { return state.has(ViewState::visible); }

    // A hidden view stays so until show(), whatever happens to its owners. Neither of the two draws.
    void hide();
    void show();

    virtual void select();
    void bringToFront();

    // Both wrap round, and need an owner.
    View* nextSibling() const;
    View* prevSibling() const;

    // The step of destroyView that leaves the owner.
    virtual void tearDown();

    void setName(std::string_view className) { name = className; }

    Point origin;
    Point extent;
    Point sizeSlack;  // how much smaller than its owner the view must stay
    Colour colour;
    View* next = nullptr;  // towards the top
    View* prev = nullptr;
    Group* owner = nullptr;
    Flags<ViewState> state;
    Flags<ViewOptions> options;
    Rect clip;  // on the screen, as of the last updateClip
    std::string name = "View";
    HintContext hintContext = HintContext::none;

    // Whether the view grows, or moves, when its owner changes size.
    bool growX = false;
    bool growY = false;
    bool followX = false;
    bool followY = false;

    Flags<DragMode> dragAllowed;
    Flags<EventKind> acceptedEvents = EventKind::command | EventKind::mouse | EventKind::broadcast;

private:
    friend class Group;

    bool hiddenOnPurpose = false;
};

// Hands the view an event at once. Returns the view that handled it, if any did.
View* sendEvent(View* view, EventKind kind, Command command, EventInfo info = {});

// The one way in which a view ends. If it was on the screen, what lay under it is drawn again.
void destroyView(View* view);

struct ViewDeleter {
    void operator()(View* view) const { destroyView(view); }
};

// Owns a view that no group owns.
template <typename T = View>
using ViewPtr = std::unique_ptr<T, ViewDeleter>;

template <typename T, typename... Args>
ViewPtr<T> makeView(Args&&... args) {
    return ViewPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace windowing
