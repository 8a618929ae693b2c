#pragma once

#include <tuple>
#include <utility>

#include "windowing/views/application.h"
#include "windowing/views/desktop.h"

namespace story {

// Owns a view that comes onto the desktop and leaves it again. It must end before the desktop does.
template <class T>
class DesktopGuest {
public:
    DesktopGuest() = default;
    explicit DesktopGuest(windowing::ViewPtr<T> guest) : view(std::move(guest)) {}

    explicit operator bool() const { return view != nullptr; }
    T& operator*() const { return *view; }
    T* operator->() const { return view.get(); }

    bool isShown() const { return view != nullptr && view->owner != nullptr; }

    // Neither does anything a second time. The pixels of a view that has left stay until the desktop is
    // drawn.
    void enter() {
        if (!isShown()) {
            windowing::desktop->insert(windowing::ViewPtr<T>(view.get()));
        }
    }

    void leave() {
        if (isShown()) {
            std::ignore = windowing::desktop->remove(*view).release();
        }
    }

private:
    windowing::ViewPtr<T> view;
};

}  // namespace story
