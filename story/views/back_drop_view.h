#pragma once

#include <optional>
#include <string>

#include "story/model/switches.h"
#include "windowing/views/view.h"

namespace story {

// The number of a page in XMS or else EMS, if the machine has such memory and the switches allow it.
std::optional<int> initExtendedPage(const Switches& switches);

struct Backdrop {
    std::string path;
    std::optional<int> extendedPage;
};

// Shows a PCX picture at its full size, however small the view is. With an extended page it reads the file
// once, and later puts back the whole screen as it was then.
class BackDropView : public windowing::View {
public:
    BackDropView(const windowing::Bounds& bounds, windowing::Colour background, Backdrop picture);

    void draw() override;

private:
    Backdrop backdrop;
    bool cached = false;
};

}  // namespace story
