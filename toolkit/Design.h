// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// A window's stored design as plain data: one row per control, in twips and
// RGB, as a maintainer reads it off the design. Forms build their widgets from it.
namespace tk {

using Colour = std::uint32_t;  // 0x00RRGGBB, or one of the system colours below

constexpr Colour rgb(int r, int g, int b) {
    return (static_cast<Colour>(r) << 16) | (static_cast<Colour>(g) << 8) | static_cast<Colour>(b);
}
constexpr Colour kDefaultColour = 0xFF000000u;  // whatever the control's style gives
constexpr Colour kSysButtonText = 0xFF000001u;
constexpr Colour kSysButtonFace = 0xFF000002u;
constexpr Colour kSysWindowText = 0xFF000003u;
constexpr Colour kSysWindow = 0xFF000004u;

enum class Kind {
    Label,
    CommandButton,
    Frame,
    TextBox,
    Image,
    PictureBox,
    Shape,
    OptionButton,
    ProgressBar
};

enum Flag : unsigned {
    kHidden = 1u << 0,  // stored invisible
    kAutoSize =
        1u << 1,  // label takes its text's size (with kWordWrap: keeps its width, grows down)
    kWordWrap = 1u << 2,
    kOpaque = 1u << 3,     // draws its back colour; without it a label or option is transparent
    kGraphical = 1u << 4,  // button shows its back colour
    kCentred = 1u << 5,    // text centred
    kMultiLine = 1u << 6,  // text box
    kVScroll = 1u << 7,    // text box with a vertical scroll bar
    kNoTabStop = 1u << 8,
    kHandCursor = 1u << 9,  // the game's hand cursor over the control
};

struct FontSpec {
    const char* family = nullptr;  // nullptr: the font of the window or panel that holds it
    double points = 0;
    bool bold = false;
    bool italic = false;
};

struct ControlDesign {
    const char* name;  // objectName; array members are "OptionButton1_0" … "_3"
    Kind kind;
    const char* container;  // name of the holding frame, or nullptr for the window
    const char* text;       // caption or text, UTF-8, exactly as stored; for an Image or a
                            // PictureBox the resource path of its stored picture (nullptr: none)
    int left, top, width, height;  // twips, relative to the container
    FontSpec font;
    Colour foreColor = kDefaultColour;  // text colour, or a shape's outline colour
    Colour backColor = kDefaultColour;
    unsigned flags = 0;
    int tabIndex = -1;  // position in the tab order, -1 for none
    // What a screen reader says for a control whose text does not say it (a
    // panel, a picture, a text box); controls with a caption are named by it.
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;
};

struct FormDesign {
    const char* name;  // objectName of the window
    const char* caption;
    int clientWidth, clientHeight;  // twips
    Colour backColor;
    const char* backgroundPicture;  // resource path drawn unscaled at the top-left, or nullptr
    FontSpec font;
    std::vector<ControlDesign> controls;  // later rows lie above earlier ones

    // The row of the control named `controlName`, or nullptr.
    const ControlDesign* find(const char* controlName) const {
        for (const ControlDesign& row : controls)
            if (std::strcmp(row.name, controlName) == 0) return &row;
        return nullptr;
    }
};

}  // namespace tk
