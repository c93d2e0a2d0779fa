// SPDX-License-Identifier: GPL-3.0-or-later
#include "start/frmStartDesign.h"

#include "game/Title.h"
#include "toolkit/Controls.h"

using namespace tk;

// The design is built once, on the first call, and kept as a function-local static, so every load
// of the start window shares it.
const FormDesign& frmStartDesign() {
    // This font is shared by the three menu buttons.
    static const FontSpec kButtonFont{"Tahoma", 9.75};
    // The three buttons sit at the same top, each 1575 wide, with each starting 1740 after the one
    // before, which leaves a gap of 165: 2400, 4140, 5880. Label1 is given by Kind::Label with no
    // member, so the window's code never reaches it. Text1 is a multi-line, centred box with no
    // tab stop.
    static const FormDesign design{
        "frmStart",
        game::kTitle,
        9600,
        8265,
        kSysButtonFace,
        ":/assets/start.gif",
        {"Arial", 8.25},
        {
            {"cmdMainQuiz", &frmStartControls::cmdMainQuiz, nullptr, "Game", 2400, 6600, 1575, 375,
             kButtonFont, kDefaultColour, kSysButtonFace, kGraphical, 0},
            {"cmdLessons", &frmStartControls::cmdLessons, nullptr, "Word Lists", 4140, 6600, 1575,
             375, kButtonFont, kDefaultColour, kSysButtonFace, kGraphical, 1},
            {"cmdExit", &frmStartControls::cmdExit, nullptr, "Exit", 5880, 6600, 1575, 375,
             kButtonFont, kDefaultColour, kSysButtonFace, kGraphical, 2},
            {"Label1",
             Kind::Label,
             nullptr,
             "Version 1.1.0  (Oct. 2007)",
             3795,
             7080,
             2250,
             240,
             {"Arial", 9.75, false, true},
             rgb(255, 255, 255),
             kDefaultColour,
             kAutoSize},
            {"Text1",
             &frmStartControls::Text1,
             nullptr,
             "To subscribe to free email-based short course lessons and to receive free games, "
             "please visit our website www.example.org\r\n",
             600,
             7680,
             8415,
             435,
             {},
             kSysWindow,
             rgb(0, 128, 0),
             kMultiLine | kCentred | kNoTabStop,
             -1,
             "Course website"},
        },
    };
    return design;
}
