// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlists/frmLessonsDesign.h"

#include "game/HandCursor.h"
#include "toolkit/Controls.h"
#include "wordlists/ListRanges.h"

using namespace tk;

namespace {

// Builds the design of one of the four OptionButton1 controls: each shares left 1320, width 5355,
// height 330, white Arial 9.75 text, and starts hidden with the mouse icon. Only the name, the
// array slot, the top and the tab index differ. Its callers space the tops 480 apart, from 3840 to
// 5280, and count tab indexes down from 10 to 7, so the lowest index, 7, goes to the bottom
// option.
ControlDesign option(const char* name, std::size_t index, int top, int tabIndex) {
    return {name,
            {&frmLessonsControls::OptionButton1, index},
            nullptr,
            "",
            1320,
            top,
            5355,
            330,
            {"Arial", 9.75},
            rgb(255, 255, 255),
            kDefaultColour,
            kHidden | kMouseIcon,
            tabIndex};
}

}  // namespace

// Built once as a function-local static and handed out by reference, so every caller reads the
// same design for the whole run. Each control is bound to its frmLessonsControls field through a
// member pointer. The option helper fills the four OptionButton1 slots by index. The quiz controls
// (question, picture, options, Next and Back) start hidden. The bottom-row browse buttons start
// shown, because the window opens on a list page.
const FormDesign& frmLessonsDesign() {
    // Shared by every command button in the design below.
    static const FontSpec kButtonFont{"Arial", 9.75};
    static const FormDesign design{
        "frmLessons",
        "Lessons",
        9630,
        8325,
        rgb(0, 128, 0),
        nullptr,
        {"Arial", 8.25},
        {
            {"Label1",
             &frmLessonsControls::Label1,
             nullptr,
             "Word Lists",
             3720,
             960,
             2175,
             330,
             {"Arial", 12, true},
             kDefaultColour,
             kDefaultColour,
             kCentred | kOpaque},
            {"picLessons",
             &frmLessonsControls::picLessons,
             nullptr,
             ":/assets/list01-first.jpg",
             10920,
             2160,
             8430,
             5880,
             {},
             kDefaultColour,
             kSysWindow,
             0,
             0,
             nullptr,  // named after the list it shows
             "The words of the list with their meanings, examples and counts"},
            {"lblQuestion",
             &frmLessonsControls::lblQuestion,
             nullptr,
             "What is the basic meaning of the word",
             1080,
             2280,
             7785,
             285,
             {"Arial", 12, true},
             rgb(255, 255, 255),
             kDefaultColour,
             kAutoSize | kWordWrap | kHidden},
            {"Image1",
             &frmLessonsControls::Image1,
             nullptr,
             nullptr,
             4680,
             2880,
             0,
             0,
             {},
             kDefaultColour,
             kDefaultColour,
             kHidden,
             -1},
            option("OptionButton1_0", 0, 3840, 10),
            option("OptionButton1_1", 1, 4320, 9),
            option("OptionButton1_2", 2, 4800, 8),
            option("OptionButton1_3", 3, 5280, 7),
            {"cmdBackToLessons", &frmLessonsControls::cmdBackToLessons, nullptr,
             "Back to Word Lists", 5640, 6720, 1815, 375, kButtonFont, kDefaultColour,
             kSysButtonFace, kGraphical | kHidden, 6},
            {"cmdNext", &frmLessonsControls::cmdNext, nullptr, "Next", 7560, 6720, 1455, 375,
             kButtonFont, kDefaultColour, kSysButtonFace, kGraphical | kHidden, 5},
            // The bottom row lies above the picture box, which a tall page reaches.
            {"cmdPreviousLesson", &frmLessonsControls::cmdPreviousLesson, nullptr, "Previous List",
             300, 7800, 1575, 375, kButtonFont, kDefaultColour, kSysButtonFace, kGraphical, 2},
            {"cmdFullQuiz", &frmLessonsControls::cmdFullQuiz, nullptr, "Game", 2130, 7800, 1215,
             375, kButtonFont, kDefaultColour, kSysButtonFace, kGraphical, 1},
            {"cmdLessonQuiz", &frmLessonsControls::cmdLessonQuiz, nullptr, "Quiz for this List",
             3600, 7800, 1815, 375, kButtonFont, kDefaultColour, kSysButtonFace, kGraphical, 3},
            // Tabbed to straight after the other quiz of the list.
            {"cmdReverseQuiz", &frmLessonsControls::cmdReverseQuiz, nullptr, "Arabic for this List",
             5670, 7800, 1935, 375, kButtonFont, kDefaultColour, kSysButtonFace, kGraphical, 3},
            {"cmdNextLesson", &frmLessonsControls::cmdNextLesson, nullptr, "Next List", 7860, 7800,
             1455, 375, kButtonFont, kDefaultColour, kSysButtonFace, kGraphical, 4},
        },
        game::kHandCursor,
    };
    // The reference stays valid after return because the design is static.
    return design;
}

// Produces one resource path per word list, in list order, so the entry at index n-1 is page n.
// The number is padded to two digits: n = 3 gives ":/assets/lists/03.gif" and n = 15 gives
// "15.gif". If kListCount is below 1, the list is empty.
QStringList imgLessonsPictures() {
    QStringList paths;
    for (int n = 1; n <= wordlists::kListCount; ++n)
        paths << QStringLiteral(":/assets/lists/%1.gif").arg(n, 2, 10, QLatin1Char('0'));
    return paths;
}
