#pragma once

namespace story {

// Greys the menu bar for as long as it lives, unless it is grey already.
class GreyedMenuBar {
public:
    GreyedMenuBar();
    ~GreyedMenuBar();
    GreyedMenuBar(const GreyedMenuBar&) = delete;
    GreyedMenuBar& operator=(const GreyedMenuBar&) = delete;

private:
    bool wasEnabled;
};

}  // namespace story
