// Shows a test card and reports every key and click on standard output. With an argument it uses 320x200.

#include <cstdio>

#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sdl/desktop_machine.h"
#include "platform/waiting.h"

namespace {

// Blue with a green left column and top row, and a red last pixel.
void drawTestCard(platform::Page& page) {
    page.fill(0, 0, page.width(), page.height(), 2);
    page.fill(1, 1, page.width(), page.height(), 1);
    page.setPixel(page.width() - 1, page.height() - 1, 4);
}

void reportClick(const platform::MouseClick& click) {
    std::printf("%s:%d,%d ", click.pressed ? "down" : "up", click.position.x, click.position.y);
    platform::videoPage().setPixel(click.position.x, click.position.y, 15);
}

}  // namespace

int main(int argc, char** /*argv*/) {
    const platform::DesktopMachine machine("input_probe");
    if (!platform::setVideoMode(argc > 1 ? platform::VideoMode::vga320x200
                                         : platform::VideoMode::vga640x480)) {
        return 1;
    }
    drawTestCard(platform::videoPage());
    platform::setMouseHandler(reportClick);
    platform::showPointer();
    try {
        while (true) {
            platform::waitForInput();
            if (const auto key = platform::readKey()) {
                std::printf("%04X ", key->code);
            }
            std::fflush(stdout);
        }
    } catch (const platform::WindowClosed&) {
        return 0;
    }
}
