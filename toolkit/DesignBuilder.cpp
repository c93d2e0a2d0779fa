// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DesignBuilder.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/FontFamilies.h"
#include "toolkit/MouseIcon.h"
#include "toolkit/Picture.h"
#include "toolkit/Twips.h"

namespace tk {

namespace {

// kDefaultColour leaves the colour to the control's style, so `configure` calls a colour setter
// only when this is true and a default never overrides the style.
bool given(Colour c) {
    return c != kDefaultColour;
}

// A null text becomes an empty QString, which the Image and PictureBox cases take as having no
// stored picture.
QString textOf(const ControlDesign& row) {
    return row.text ? QString::fromUtf8(row.text) : QString();
}

// Each malformed row stops the build with a logic_error naming the row, so a bad design fails
// while the window is being constructed rather than when a control is first used.
[[noreturn]] void badRow(const ControlDesign& row, const char* what) {
    throw std::logic_error(std::string("design row ") + row.name + ": " + what);
}

// Array members carry their index after the last underscore.
int arrayIndex(const ControlDesign& row) {
    // For "OptionButton1_2" the last underscore is at 13, so "2" is parsed and the index is 2.
    const QString name = QString::fromUtf8(row.name);
    const int underscore = name.lastIndexOf(QLatin1Char('_'));
    bool ok = false;
    const int index = name.mid(underscore + 1).toInt(&ok);
    // With no underscore, `mid(0)` is the whole name, which might itself parse as a number. The
    // `underscore < 0` test rejects that case as well.
    if (underscore < 0 || !ok) badRow(row, "an option button needs an array index");
    return index;
}

// An image or picture box stores its picture's resource path as its text.
QPixmap storedPicture(const ControlDesign& row) {
    // A null pixmap means the path did not decode. That throws rather than leaving a blank
    // picture.
    const QPixmap picture = loadPicture(textOf(row));
    if (picture.isNull()) badRow(row, "its stored picture cannot be decoded");
    return picture;
}

QWidget* construct(const ControlDesign& row, QWidget* parent) {
    switch (row.binding.kind()) {
        case Kind::Label:
            return new Label(parent);
        case Kind::CommandButton:
            return new CommandButton(parent);
        case Kind::Frame:
            return new Frame(parent);
        case Kind::TextBox:
            return new TextBox(parent);
        case Kind::Image:
            return new Image(parent);
        case Kind::PictureBox:
            return new PictureBox(parent);
        case Kind::Shape:
            return new Shape(parent);
        case Kind::OptionButton:
            return new OptionButton(arrayIndex(row), parent);
        case Kind::ProgressBar:
            return new ProgressBar(parent);
        case Kind::BarChart:
            return new BarChart(parent);
    }
    // Reached only by a Kind value outside the enumerators, since every case above returns.
    badRow(row, "unknown kind");
}

// Runs after font and geometry are in place, so auto-size labels fit the final font.
void configure(QWidget* w, const ControlDesign& row) {
    // The flags are read once: `centred` serves labels and text boxes, `opaque` serves labels and
    // option buttons.
    const bool centred = row.flags & kCentred;
    const bool opaque = row.flags & kOpaque;
    switch (row.binding.kind()) {
        case Kind::Label: {
            auto* label = static_cast<Label*>(w);
            label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
            label->setBackStyle(opaque ? BackStyle::Opaque : BackStyle::Transparent);
            if (given(row.foreColor)) label->setForeColor(row.foreColor);
            if (given(row.backColor)) label->setBackColor(row.backColor);
            label->setWordWrap(row.flags & kWordWrap);
            label->setAutoSize(row.flags & kAutoSize);
            label->setCaption(textOf(row));
            break;
        }
        case Kind::CommandButton: {
            auto* button = static_cast<CommandButton*>(w);
            button->setCaption(textOf(row));
            if (given(row.backColor)) button->setBackColor(row.backColor);
            button->setGraphical(row.flags & kGraphical);
            break;
        }
        case Kind::Frame:
            if (given(row.backColor)) static_cast<Frame*>(w)->setBackColor(row.backColor);
            break;
        case Kind::TextBox: {
            auto* box = static_cast<TextBox*>(w);
            if (given(row.backColor)) box->setBackColor(row.backColor);
            if (given(row.foreColor)) box->setForeColor(row.foreColor);
            box->setVerticalScrollBar(row.flags & kVScroll);
            // kMultiLine wraps lines at the box's width; without it, lines run on unwrapped.
            box->setLineWrapMode((row.flags & kMultiLine) ? QTextEdit::WidgetWidth
                                                          : QTextEdit::NoWrap);
            box->setCentred(centred);
            box->setText(textOf(row));
            break;
        }
        case Kind::Image:
            // A null or empty text leaves the image without a picture, but a non-empty path that
            // fails to decode throws.
            if (!textOf(row).isEmpty()) static_cast<Image*>(w)->setPicture(storedPicture(row));
            break;
        case Kind::PictureBox: {
            auto* box = static_cast<PictureBox*>(w);
            if (given(row.backColor)) box->setBackColor(row.backColor);
            if (!textOf(row).isEmpty()) box->setPicture(storedPicture(row));
            break;
        }
        case Kind::Shape:
            // A shape takes its outline colour from the row's foreColor.
            if (given(row.foreColor)) static_cast<Shape*>(w)->setBorderColor(row.foreColor);
            break;
        case Kind::OptionButton: {
            auto* option = static_cast<OptionButton*>(w);
            option->setCaption(textOf(row));
            option->setBackStyle(opaque ? BackStyle::Opaque : BackStyle::Transparent);
            if (given(row.foreColor)) option->setForeColor(row.foreColor);
            if (given(row.backColor)) option->setBackColor(row.backColor);
            break;
        }
        // A progress bar takes only the name, font, geometry, visibility and tab settings that
        // every row gets.
        case Kind::ProgressBar:
            break;
        case Kind::BarChart: {
            auto* chart = static_cast<BarChart*>(w);
            if (given(row.foreColor)) chart->setForeColor(row.foreColor);
            if (given(row.backColor)) chart->setBackColor(row.backColor);
            break;
        }
    }
}

}  // namespace

QFont fontFor(const FontSpec& stored, const QFont& inherited) {
    // With no family the inherited font comes back unchanged, so points, bold and italic are
    // ignored. For {"Arial", 0, true}, the result has the installed family, QFont's default size
    // and bold.
    if (!stored.family) return inherited;
    QFont font(installedFamilyFor(QString::fromUtf8(stored.family)));
    if (stored.points > 0) font.setPointSizeF(stored.points);
    font.setBold(stored.bold);
    font.setItalic(stored.italic);
    return font;
}

std::vector<QWidget*> buildControls(QWidget* form, const FormDesign& design) {
    std::vector<QWidget*> built;
    // `built` stays parallel to `design.controls`, and Form::keep pairs `built_[i]` with row `i`.
    built.reserve(design.controls.size());
    // A frame is added only once its own row is done, so a container must be a frame on an earlier
    // row. Frames with the same name leave the later one in the map.
    QHash<QString, QWidget*> frames;
    std::vector<std::pair<int, QWidget*>> tabStops;
    // Siblings stack in creation order, so later rows lie above earlier ones.
    for (const ControlDesign& row : design.controls) {
        QWidget* parent = form;
        if (row.container) {
            parent = frames.value(QString::fromUtf8(row.container));
            if (!parent) badRow(row, "its container is not a frame of an earlier row");
        }
        QWidget* w = construct(row, parent);
        built.push_back(w);
        w->setObjectName(QString::fromUtf8(row.name));
        // The font is set before geometry and `configure`, which relies on that order.
        if (row.font.family) w->setFont(fontFor(row.font, w->font()));
        Move(w, row.left, row.top, row.width, row.height);
        configure(w, row);
        if (row.accessibleName) w->setAccessibleName(QString::fromUtf8(row.accessibleName));
        if (row.accessibleDescription)
            w->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));

        w->setVisible(!(row.flags & kHidden));
        if ((row.flags & kMouseIcon) && design.mouseIcon)
            w->setCursor(mouseIcon(QString::fromUtf8(design.mouseIcon)));
        // A focusable control with kNoTabStop keeps click focus but leaves the tab chain, and its
        // tabIndex is ignored. A NoFocus control with that flag falls through and may still be
        // listed by its index.
        if ((row.flags & kNoTabStop) && w->focusPolicy() != Qt::NoFocus)
            w->setFocusPolicy(Qt::ClickFocus);
        else if (row.tabIndex >= 0)
            tabStops.emplace_back(row.tabIndex, w);
        if (row.binding.kind() == Kind::Frame) frames.insert(w->objectName(), w);
    }
    // A stable sort keeps row order among equal indices: rows with indices 2, 0, 2 chain as row 2,
    // row 1, then row 3.
    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each adjacent pair is linked. With fewer than two stops Qt's creation order stands.
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    return built;
}

}  // namespace tk
