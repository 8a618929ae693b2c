/*
 * Runs an X server without a real screen and plays the user on it: keys and mouse go in through
 * the XTest extension, and pictures come out of the root window. The constructor starts the
 * server, learns its display number and only then connects. Input methods end with a sync, so the
 * server has handled the input when they return, though the program may not have reacted yet.
 * Methods that take a title look the window up afresh each time, and most throw if there is none.
 */
#include "desktop/virtual_desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <span>
#include <stdexcept>

namespace desktop {

// Owns the link to the X server, and closes it when replaced or destroyed.
struct VirtualDesktop::Connection {
    explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
        if (display == nullptr) {
            throw std::runtime_error("cannot reach the display " + name);
        }
        // A window may go away between being listed and being asked about.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        XAutoRepeatOff(display);  // on a busy machine a key can be down for long enough to repeat
    }
    ~Connection() { XCloseDisplay(display); }

    Window root() const { return DefaultRootWindow(display); }
    // Xlib holds requests back in a buffer. This sends them and waits until the server has dealt
    // with them.
    void sync() const { XSync(display, False); }

    bool hasTitle(Window window, std::string_view title) const {
        XTextProperty name{};
        // Zero also covers a window that has just gone away, as the error handler lets the call
        // return.
        if (XGetWMName(display, window, &name) == 0) {
            return false;
        }
        const bool matches = title == reinterpret_cast<const char*>(name.value);
        XFree(name.value);
        return matches;
    }

    // Looks only at the direct children of the root, which the server lists from bottom to top.
    // Without a break the last match wins, so of several windows with one title the topmost is
    // found.
    std::optional<Window> find(std::string_view title) const {
        Window ignored = 0;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display, root(), &ignored, &ignored, &children, &count);
        std::optional<Window> found;
        for (const Window child : std::span(children, count)) {
            if (hasTitle(child, title)) {
                found = child;
            }
        }
        XFree(children);
        return found;
    }

    Display* display;
};

// With -displayfd 1 the server picks a free display itself and writes the number to its standard
// output, so several desktops can run side by side. -noreset keeps its state when the last client
// leaves.
VirtualDesktop::VirtualDesktop(platform::Size size)
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
              std::to_string(size.width) + "x" + std::to_string(size.height) + "x24"},
             {}) {
    // The line break shows that the number has been written in full.
    if (!eventually([this] { return server.output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb does not start: " + server.errors());
    }
    // stoi leaves out the line break: "7\n" becomes ":7".
    const std::string name = std::string(":").append(std::to_string(std::stoi(server.output())));
    variable = "DISPLAY=" + name;
    connection = std::make_unique<Connection>(name);
}

// Defined here because unique_ptr needs the complete Connection to delete it, and the header only
// declares it.
VirtualDesktop::~VirtualDesktop() = default;

// Handles chords by recursion: "Control_L+n" presses Control_L, presses and releases n, then
// releases Control_L. A name stands for a key, not for a shifted character, so a capital needs
// Shift_L+ in front.
void VirtualDesktop::press(std::string_view keys) {
    const auto plus = keys.find('+');
    const std::string name(keys.substr(0, plus));
    const KeyCode code = XKeysymToKeycode(connection->display, XStringToKeysym(name.c_str()));
    if (code == 0) {
        throw std::invalid_argument("no key is called " + name);
    }
    XTestFakeKeyEvent(connection->display, code, True, CurrentTime);
    // Without this test npos + 1 would wrap to 0 and the same key would be pressed endlessly.
    if (plus != std::string_view::npos) {
        press(keys.substr(plus + 1));
    }
    XTestFakeKeyEvent(connection->display, code, False, CurrentTime);
    connection->sync();
}

void VirtualDesktop::setKeyboardLayout(const std::string& layout) {
    press("Shift_L");  // A layout goes to the keyboard that was last used.
    // The tool is given this desktop's DISPLAY, so the layout of the user's own is left alone. No
    // exit status at all counts as a failure too.
    if (Process({"setxkbmap", layout}, {variable}).waitForExit() != 0) {
        throw std::runtime_error("cannot set the keyboard layout " + layout);
    }
    // A connection remembers the layout that it first saw.
    connection = std::make_unique<Connection>(DisplayString(connection->display));
}

void VirtualDesktop::moveMouse(int x, int y) {
    XTestFakeMotionEvent(connection->display, 0, x, y, CurrentTime);
    connection->sync();
}

void VirtualDesktop::setLeftButton(bool down) {
    XTestFakeButtonEvent(connection->display, Button1, down ? True : False, CurrentTime);
    connection->sync();
}

void VirtualDesktop::click(int x, int y) {
    moveMouse(x, y);
    setLeftButton(true);
    setLeftButton(false);
}

// Sends the event straight to the window, wherever the pointer is and whatever lies on top. x and
// y count from the window's own corner.
void VirtualDesktop::sendLeftButton(std::string_view title, int x, int y, bool down) {
    XEvent event{};
    event.xbutton.type = down ? ButtonPress : ButtonRelease;
    event.xbutton.window = connection->find(title).value();
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.button = Button1;
    XSendEvent(connection->display, event.xbutton.window, False, NoEventMask, &event);
    connection->sync();
}

Screenshot VirtualDesktop::capture(const platform::Area& area) {
    XImage* image = XGetImage(connection->display, connection->root(), area.x, area.y, area.width,
                              area.height, AllPlanes, ZPixmap);
    // The server refuses an area that reaches beyond the screen.
    if (image == nullptr) {
        throw std::invalid_argument("the area is not on the screen");
    }
    const auto* first = reinterpret_cast<const std::uint32_t*>(image->data);
    // The pixels are copied, as destroying the image frees its data. The screen's depth of 24 bits
    // is stored as 32 per pixel, so rows follow each other without padding.
    Screenshot shot{area.width, area.height, {first, first + area.width * area.height}};
    XDestroyImage(image);
    for (std::uint32_t& pixel : shot.pixels) {
        // The top byte carries no colour; clearing it lets screenshots be compared by number.
        pixel &= 0xFFFFFF;
    }
    return shot;
}

std::optional<platform::Area> VirtualDesktop::findWindow(std::string_view title) {
    const auto window = connection->find(title);
    XWindowAttributes facts{};
    // A window that exists but is not shown counts as not found.
    if (!window || XGetWindowAttributes(connection->display, *window, &facts) == 0 ||
        facts.map_state != IsViewable) {
        return std::nullopt;
    }
    // The position is relative to the parent, which for these windows is the root, so it is also
    // the place on the screen.
    return platform::Area{facts.x, facts.y, facts.width, facts.height};
}

// Asks the program to close its window, as a window manager would. The program decides what to do,
// so the window may still be there afterwards.
void VirtualDesktop::closeWindow(std::string_view title) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = connection->find(title).value();
    request.xclient.message_type = XInternAtom(connection->display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] =
        static_cast<long>(XInternAtom(connection->display, "WM_DELETE_WINDOW", False));
    XSendEvent(connection->display, request.xclient.window, False, NoEventMask, &request);
    connection->sync();
}

void VirtualDesktop::placeWindow(std::string_view title, const platform::Area& area) {
    XMoveResizeWindow(connection->display, connection->find(title).value(), area.x, area.y, area.width,
                      area.height);
    connection->sync();
}

// A window over the whole screen appears and goes at once. What it covered is lost unless the
// server keeps it, so the programs beneath are asked to paint again.
void VirtualDesktop::coverAndUncover() {
    Display* display = connection->display;
    const Window cover = XCreateSimpleWindow(display, connection->root(), 0, 0, DisplayWidth(display, 0),
                                             DisplayHeight(display, 0), 0, 0, WhitePixel(display, 0));
    XMapRaised(display, cover);
    XDestroyWindow(display, cover);
    connection->sync();
}

void VirtualDesktop::takeFocusAway() {
    // With the focus on None, the server discards key presses until a window gets the focus.
    XSetInputFocus(connection->display, None, RevertToNone, CurrentTime);
    connection->sync();
}

}  // namespace desktop
