/*
 * Shows a modal box about the program, which switches between a page of credits and two scrolling
 * texts that can be printed. Its buttons send commands to handleEvent, and showAboutPage and
 * showTextPage then swap what the client area shows and set which commands are enabled. The
 * credits are kept and merely hidden, while the scroller and its bar are made when first needed
 * and destroyed on the way back. A null textScroller thus tells that no text page is open.
 */
#include "story/dialogs/about_box.h"

#include <array>
#include <new>
#include <string>
#include <utility>

#include "story/texts/long_texts.h"
#include "story/texts/product.h"
#include "story/views/button_table.h"
#include "story/views/printing.h"
#include "windowing/controls/box_view.h"
#include "windowing/controls/logo_view.h"
#include "windowing/controls/text_view.h"
#include "windowing/printing/line_table_printing.h"
#include "windowing/printing/printer_output.h"
#include "windowing/printing/printout.h"
#include "windowing/views/application.h"
#include "windowing/views/desktop.h"

namespace story {

using namespace windowing;

namespace {

constexpr int pictureFrame = 2;
constexpr int noticeWidth = 508;
constexpr int lastNoticeTop = 262;

constexpr BevelColours pictureColours{.light = white, .dark = darkGrey};
constexpr TextScrollerColours textColours{.frameLight = white, .frameDark = darkGrey, .text = black};
constexpr ButtonColours aboutButtonColours{.bevelLight = white,
                                           .bevelDark = darkGrey,
                                           .text = black,
                                           .hotLetter = crimson,
                                           .disabledText = darkGrey,
                                           .frame = black};

constexpr std::array buttons{
    ButtonSpot{{24, 285, 75, 25}, "~A~bout", AboutBoxCommand::about},
    ButtonSpot{{123, 285, 75, 25}, "~Q~uarnell", AboutBoxCommand::contact},
    ButtonSpot{{222, 285, 75, 25}, "~P~rint", AboutBoxCommand::print},
    ButtonSpot{{321, 285, 75, 25}, "~W~arranty", AboutBoxCommand::warranty},
    ButtonSpot{{420, 285, 75, 25}, "~C~ontinue", Command::ok},
};

struct CreditLine {
    int y;
    int height;
    Colour colour;
    std::string text;
};

// Index, from 0, of the credit line at y 66, which is handed to the LogoView together with the
// revision text. Adding or removing a line above it in creditLines means changing this number.
constexpr std::size_t revisionLine = 3;

std::vector<CreditLine> creditLines(const AboutBoxContents& contents) {
    return {
        {8, 20, darkGrey, "Presenting"},
        {26, 20, black, std::string(contents.name)},
        {51, 20, crimson, "Version " + std::string(contents.version)},
        {66, 20, crimson, ""},
        {89, 20, darkGrey, "From"},
        {107, 20, black, "Quarnell Publishing's"},
        {127, 20, black, "Ambervale"},
        {157, 20, black, "Programmed by"},
        {175, 16, crimson, std::string(contents.programmers)},
        {198, 20, black, "Artwork by"},
        {216, 16, crimson, std::string(contents.artist)},
    };
}

std::string centredText(std::string_view text) { return centreMark + std::string(text); }

// Adds the frame on both sides of the image, so a banner of 207 by 70 takes up 211 by 74.
Bounds framed(Point position, const RunImage& image) {
    return {position.x, position.y, image.width + 2 * pictureFrame, image.height + 2 * pictureFrame};
}

}  // namespace

NewAboutBox::NewAboutBox(const AboutBoxContents& contents)
    : Dialog({0, 0, 520, 350}, grey, "About " + std::string(contents.name), crimsonFrame),
      contactText(contents.contactText),
      warrantyText(contents.warrantyText) {
    setName("NewAboutBox");
    options |= centred;
    addAboutPage(contents);
    // Collects the views before the buttons are added, so that hiding the about page later leaves
    // the buttons alone.
    client->forEachChild([this](View& child) { aboutPage.push_back(&child); });
    addButtons(*this, buttons, aboutButtonColours);
    showAboutPage();

    // The application's broadcasts do not reach a box that is not on the desktop yet.
    for (const Command command : {AboutBoxCommand::about, AboutBoxCommand::print}) {
        sendEvent(client, EventKind::broadcast, Command::commandDisabled, command);
    }
}

void NewAboutBox::addAboutPage(const AboutBoxContents& contents) {
    const RunImage& banner = contents.banner;
    const RunImage& logo = contents.logo;
    add<PictureView>(framed({5, 5}, banner), grey, pictureColours, banner.runs, BevelStyle::sunken,
                     pictureFrame);

    std::vector<TextView*> credits;
    for (const CreditLine& line : creditLines(contents)) {
        // The width makes up for the left edge: the line ends at 519 whatever the banner's width,
        // since width + 15 and 504 - width add up to that.
        credits.push_back(&add<TextView>({banner.width + 15, line.y, 504 - banner.width, line.height},
                                         line.colour, grey, centredText(line.text)));
    }
    add<TextView>({0, 244, noticeWidth, 20}, black, grey, centredText(contents.rightsNotice));
    add<TextView>({0, lastNoticeTop, noticeWidth, 20}, black, grey, centredText(product::trademarkNotice));

    // Halfway between the banner's lower edge and the last notice, to centre separator and logo on
    // the same row. For a banner 70 high this is (262 + 75) / 2 = 168, so the separator starts at
    // 112 and a logo 100 high at 118.
    const int middle = (lastNoticeTop + banner.height + 5) / 2;
    add<BoxView>({banner.width + 9, middle - 56, 6, 113}, white, darkGrey, 1, BevelStyle::raised);
    // The logo gets a reference to one of the credit views, which is why those had to be added
    // first.
    add<LogoView>(framed({banner.width / 2 - logo.width / 2 + 5, middle - logo.height / 2}, logo), grey,
                  pictureColours, logo.runs, *credits[revisionLine], centredText(contents.revision),
                  key::alt('v'), BevelStyle::sunken, pictureFrame);
}

void NewAboutBox::handleEvent(Event& event) {
    Dialog::handleEvent(event);
    if (event.isCommand(AboutBoxCommand::print)) {
        printText();
    } else if (event.isCommand(AboutBoxCommand::about)) {
        showAboutPage();
    } else if (event.isCommand(AboutBoxCommand::contact) || event.isCommand(AboutBoxCommand::warranty)) {
        showTextPage(event.command);
    } else {
        // Other events leave here, so that they are not marked as handled.
        return;
    }
    markHandled(event);
}

// Also called from the constructor, once aboutPage is filled, to set the commands to their
// starting state.
void NewAboutBox::showAboutPage() {
    disableCommand(AboutBoxCommand::about);
    disableCommand(AboutBoxCommand::print);
    enableCommand(AboutBoxCommand::contact);
    enableCommand(AboutBoxCommand::warranty);
    // The exchange clears the member before the view goes, so no pointer to a destroyed view stays
    // behind, and showTextPage knows that it must make a new scroller.
    destroyView(std::exchange(textScroller, nullptr));
    destroyView(std::exchange(scrollBar, nullptr));
    for (View* view : aboutPage) {
        view->show();
    }
    client->drawIfVisible();
}

void NewAboutBox::showTextPage(Command chosen) {
    const bool isContact = chosen == AboutBoxCommand::contact;
    const LineTable lines = isContact ? contactText : warrantyText;
    for (View* view : aboutPage) {
        view->hide();
    }
    // Going straight from one text to the other keeps the scroller and only changes its lines.
    if (textScroller == nullptr) {
        makeTextScroller(lines);
    }
    textScroller->setLines(lines);
    // The command of the page on display is disabled and the other text's is enabled again,
    // whichever page came before.
    disableCommand(chosen);
    enableCommand(isContact ? AboutBoxCommand::warranty : AboutBoxCommand::contact);
    enableCommand(AboutBoxCommand::about);
    enableCommand(AboutBoxCommand::print);
    client->drawIfVisible();
}

void NewAboutBox::makeTextScroller(LineTable lines) {
    // The bar comes first because the scroller takes a pointer to it. The scroller ends at 490 and
    // the bar starts at 492, which leaves a gap of two pixels.
    scrollBar = &add<ScrollBar>({492, 0, 14, 280}, grey, scrollBarColours);
    scrollBar->takeKeys();
    textScroller = &add<TextScroller>({0, 0, 490, 280}, grey, textColours, lines, nullptr, scrollBar, 3);
}

// A printer that fails half way ends the printout without a message.
void NewAboutBox::printText() {
    Printout printout(*this);
    // The order of the tests decides what is reported. With no text open, or after a false from
    // testPrinter or printLineTable, the chain stops before finish, so the message appears only
    // when finish itself fails.
    if (textScroller != nullptr && testPrinter() &&
        printLineTable(printout, textScroller->shownLines(), crimsonFrame) && !printout.finish()) {
        showPrintFailed();
    }
}

void showAbout() {
    // Catching the exception here keeps it from StoryApp::execute, which would answer it with the
    // outOfMemory broadcast and so with a quit.
    try {
        const auto box = makeView<NewAboutBox>(AboutBoxContents{
            .name = product::name,
            .programmers = product::programmers,
            .artist = product::artist,
            .contactText = contactText,
            .warrantyText = warrantyText,
            .version = product::version,
            .revision = product::revision,
            .banner = aboutBanner,
            .logo = storyLogo,
            .rightsNotice = product::rightsNotice,
        });
        desktop->runModal(*box);
    } catch (const std::bad_alloc&) {
        // The credits are not worth ending the program for.
    }
}

}  // namespace story
