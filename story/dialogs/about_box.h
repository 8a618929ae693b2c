#pragma once

#include <string_view>
#include <vector>

#include "story/art/pictures.h"
#include "windowing/controls/text_scroller.h"
#include "windowing/dialogs/dialog.h"

namespace story {

struct AboutBoxCommand {
    static constexpr windowing::Command about{91};
    static constexpr windowing::Command print{92};
    static constexpr windowing::Command warranty{94};
    static constexpr windowing::Command contact{95};
};

struct AboutBoxContents {
    std::string_view name;
    std::string_view programmers;
    std::string_view artist;
    windowing::LineTable contactText;
    windowing::LineTable warrantyText;
    std::string_view version;
    std::string_view revision;
    RunImage banner;
    RunImage logo;
    std::string_view rightsNotice;
};

// A page of pictures and credits, which buttons exchange for one of two texts that can be printed.
class NewAboutBox : public windowing::Dialog {
public:
    explicit NewAboutBox(const AboutBoxContents& contents);

    void handleEvent(windowing::Event& event) override;

private:
    void addAboutPage(const AboutBoxContents& contents);
    void showAboutPage();
    void showTextPage(windowing::Command chosen);
    void makeTextScroller(windowing::LineTable lines);
    void printText();

    windowing::LineTable contactText;
    windowing::LineTable warrantyText;
    std::vector<windowing::View*> aboutPage;
    windowing::TextScroller* textScroller = nullptr;  // these two exist only while a text is shown
    windowing::ScrollBar* scrollBar = nullptr;
};

// The box for this program.
void showAbout();

}  // namespace story
