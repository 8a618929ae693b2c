/*
 * Draws the welcome panel and waits for the player in two separate calls, so that a caller can do
 * work while the panel is already on the screen.
 */
#include "grumbix/panels/title_panel.h"

#include <array>

#include "grumbix/drawing/bevel_box.h"
#include "grumbix/drawing/buttons.h"
#include "grumbix/drawing/palette.h"
#include "grumbix/panels/choice.h"

namespace grumbix {
namespace {

constexpr std::array titleLines{
    Label{{11, 32}, "Welcome to Grumbix."}, Label{{12, 38}, "v 1.081"},   Label{{13, 34}, "Copyright 2026"},
    Label{{15, 35}, "Developed by"},        Label{{17, 36}, " Quarnell"}, Label{{18, 36}, "Publishing"},
};

constexpr Button okButton{{274, 332, 365, 352}, {{22, 40}, "OK"}};

}  // namespace

void showTitlePanel() {
    drawPanel();
    print(titleLines, colour::white);
    drawButton(okButton);
}

void waitTitleOk(Controls& controls) {
    // Without this, the key or click that opened the panel could close it at once.
    controls.waitUntilIdle();
    controls.waitForKeyOrClick();
    pushButton(controls, okButton.outline);
}

}  // namespace grumbix
