// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

class QWidget;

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
    ProgressBar,
    BarChart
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
    kMouseIcon = 1u << 9,  // the window's mouse icon over the control
};

class Label;
class CommandButton;
class Frame;
class TextBox;
class Image;
class PictureBox;
class Shape;
class OptionButton;
class ProgressBar;
class BarChart;

// The kind of control a member of type T* holds; any other type does not compile.
template <class T>
constexpr Kind kindOf() {
    if constexpr (std::is_same_v<T, Label>)
        return Kind::Label;
    else if constexpr (std::is_same_v<T, CommandButton>)
        return Kind::CommandButton;
    else if constexpr (std::is_same_v<T, Frame>)
        return Kind::Frame;
    else if constexpr (std::is_same_v<T, TextBox>)
        return Kind::TextBox;
    else if constexpr (std::is_same_v<T, Image>)
        return Kind::Image;
    else if constexpr (std::is_same_v<T, PictureBox>)
        return Kind::PictureBox;
    else if constexpr (std::is_same_v<T, Shape>)
        return Kind::Shape;
    else if constexpr (std::is_same_v<T, OptionButton>)
        return Kind::OptionButton;
    else if constexpr (std::is_same_v<T, ProgressBar>)
        return Kind::ProgressBar;
    else if constexpr (std::is_same_v<T, BarChart>)
        return Kind::BarChart;
    else
        static_assert(!sizeof(T*), "a design row can hold only a control of the toolkit");
}

// What a design row builds, and where the window keeps it. A window's code
// reaches its controls through a plain struct of typed pointers (say
// frmStartControls { tk::CommandButton* cmdExit; }); a row names its member
// there, and the control takes that member's kind:
//     {"cmdExit", &frmStartControls::cmdExit, nullptr, "Exit", ...}
//     {"OptionButton1_2", {&frmMainQuiz2Controls::OptionButton1, 2}, ...}
// so a misspelt member or a control of the wrong kind does not compile. A row
// the code never touches gives its kind alone: {"Label1", Kind::Label, ...}.
// The window inherits tk::Kept<its struct> (Form.h), which fills the members.
// The design .cpp that names members includes toolkit/Controls.h.
class Binding {
public:
    Binding(Kind k) : kind_(k) {}  // NOLINT: a bare kind reads as one in a row

    template <class C, class T>
    Binding(T* C::*member)
        : kind_(kindOf<T>()), owner_(&typeid(C)), store_([member](void* controls, QWidget* w) {
              static_cast<C*>(controls)->*member = static_cast<T*>(w);
          }) {}

    // Element `index` of a control array.
    template <class C, class T, std::size_t N>
    Binding(std::array<T*, N> C::*member, std::size_t index)
        : kind_(kindOf<T>()),
          owner_(&typeid(C)),
          store_([member, index](void* controls, QWidget* w) {
              (static_cast<C*>(controls)->*member).at(index) = static_cast<T*>(w);
          }) {}

    Kind kind() const { return kind_; }
    // The struct whose member keeps the control, or nullptr when none does.
    const std::type_info* owner() const { return owner_; }
    // Points the member in `controls`, an object of type owner(), at `w`.
    void store(void* controls, QWidget* w) const { store_(controls, w); }

private:
    Kind kind_;
    const std::type_info* owner_ = nullptr;
    std::function<void(void*, QWidget*)> store_;
};

struct FontSpec {
    const char* family = nullptr;  // nullptr: the font of the window or panel that holds it
    double points = 0;
    bool bold = false;
    bool italic = false;
};

struct ControlDesign {
    const char* name;  // objectName; array members are "OptionButton1_0" … "_3"
    Binding binding;
    const char* container;  // name of the holding frame, or nullptr for the window
    const char* text;       // caption or text, UTF-8, exactly as stored; for an Image or a
                            // PictureBox the resource path of its stored picture (nullptr: none)
    int left, top, width, height;  // twips, relative to the container
    FontSpec font;
    Colour foreColor = kDefaultColour;  // text colour, or a shape's outline colour
    Colour backColor = kDefaultColour;  // for a bar chart, the filled part of its bars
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
    const char* mouseIcon = nullptr;  // resource path of the cursor over the rows with kMouseIcon

    // The row of the control named `controlName`, or nullptr.
    const ControlDesign* find(const char* controlName) const {
        for (const ControlDesign& row : controls)
            if (std::strcmp(row.name, controlName) == 0) return &row;
        return nullptr;
    }
};

}  // namespace tk
