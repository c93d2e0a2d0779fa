// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "game/Colours.h"
#include "support/TestMain.h"
#include "toolkit/Controls.h"
#include "toolkit/DesignBuilder.h"
#include "toolkit/Twips.h"

using namespace tk;
using game::kLime;

namespace {

// The style sheet that once drew the graphical buttons: their painting must
// still give its pixels, so it stays here as the reference.
QString referenceSheet(const QColor& face) {
    // %1 is the face colour's #rrggbb name, used for both the background and the outset border, so
    // the border's edges are shaded from the face colour itself; the pressed state changes only
    // the border style to inset.
    return QStringLiteral(
               "QPushButton { background-color: %1; border: 2px outset %1;"
               " padding: 1px 4px; }"
               "QPushButton:pressed { border-style: inset; }")
        .arg(face.name());
}

// How the player left the button when it is looked at.
enum class Reach { Untouched, MouseDown, SpaceDown, TabbedTo, FocusedByWindow, Disabled };

// One button appearance: face colour, size in logical pixels, font and caption, applied the same
// way to both buttons of a pair.
struct Look {
    const char* name;
    Colour face;
    QSize size;
    FontSpec font;
    const char* caption;
};

const Look kLooks[] = {
    {"game lime", kLime, {105, 25}, {"Arial", 10}, "&Next"},
    {"start face", kSysButtonFace, {105, 25}, {"Tahoma", 9.75}, "Word Lists"},
    {"review lime", kLime, {152, 22}, {"Arial", 8}, "Back to Score Summary"},
    // No window has it, but its lit edges stand out most from the face.
    {"dark", rgb(0, 81, 0), {64, 22}, {"Arial", 8}, "A && B"},
};

// Pairs each Reach with the name used in the data row tags.
const std::pair<Reach, const char*> kReaches[] = {
    {Reach::Untouched, "untouched"},     {Reach::MouseDown, "mouse down"},
    {Reach::SpaceDown, "space down"},    {Reach::TabbedTo, "tabbed to"},
    {Reach::FocusedByWindow, "focused"}, {Reach::Disabled, "disabled"},
};

// Fractional ratios are included because there edges fall between device pixels, where differences
// in painting show most.
const qreal kRatios[] = {1, 1.25, 1.5, 2, 3};

// The button's own pixels, over nothing, at the given device pixel ratio.
QImage pixelsOf(QWidget* button, qreal ratio) {
    // QSize times qreal rounds each side, so 105 x 25 at ratio 1.5 gives a 158 x 38 image; the
    // device pixel ratio lets render paint in the button's own logical coordinates.
    QImage image(button->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // Only DrawChildren is passed, leaving out DrawWindowBackground, so the host's green is not
    // painted under the button and only the button's own pixels are compared.
    button->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// Returns an empty string when the images match pixel for pixel; otherwise the count of differing
// pixels and the first in row order, both values as eight hex digits. Images of different size are
// reported without any pixels being compared.
QString firstDifference(const QImage& painted, const QImage& reference) {
    if (painted.size() != reference.size()) return QStringLiteral("sizes differ");
    int count = 0;
    QString first;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (painted.pixel(x, y) == reference.pixel(x, y)) continue;
            // count++ is zero only at the first mismatch, so only that pixel is formatted and the
            // rest are just counted.
            if (!count++)
                first = QStringLiteral("at %1,%2 painted #%3, style sheet #%4")
                            .arg(x)
                            .arg(y)
                            .arg(painted.pixel(x, y), 8, 16, QLatin1Char('0'))
                            .arg(reference.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    }
    return count ? QStringLiteral("%1 pixels differ, first %2").arg(count).arg(first) : QString();
}

}  // namespace

class GraphicalButtonsTest : public QObject {
    Q_OBJECT

private slots:
    // One row for every ratio, reach and look: 5 x 6 x 4 = 120 rows, each tagged like "game lime,
    // mouse down, x1.5".
    void paintedAsTheStyleSheetDrewThem_data() {
        QTest::addColumn<int>("look");
        QTest::addColumn<Reach>("reach");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : kRatios)
            for (const auto& [reach, reachName] : kReaches)
                for (int look = 0; look < int(std::size(kLooks)); ++look)
                    QTest::addRow("%s, %s, x%g", kLooks[look].name, reachName, ratio)
                        << look << reach << ratio;
    }

    // Each button is looked at in the state the player left it, then let go;
    // the other one of the pair is where Tab moves the focus away to.
    void paintedAsTheStyleSheetDrewThem() {
        QFETCH(int, look);
        QFETCH(Reach, reach);
        QFETCH(qreal, ratio);
        const Look& l = kLooks[look];

        // A panel's colour, as the windows give it.
        QWidget host;
        // Both buttons take this palette and the font below from the host, so a pair differs only
        // in how its face is drawn.
        QPalette panel = host.palette();
        panel.setColor(QPalette::Window, QColor(0, 128, 0));
        host.setPalette(panel);
        host.setFont(fontFor(l.font, host.font()));
        // The reference draws through the style sheet, the other through CommandButton's graphical
        // painting with the same face colour.
        auto* reference = new CommandButton(&host);
        reference->setStyleSheet(referenceSheet(toQColor(l.face)));
        auto* painted = new CommandButton(&host);
        painted->setBackColor(l.face);
        painted->setGraphical(true);
        for (CommandButton* button : {reference, painted}) {
            button->setCaption(QString::fromUtf8(l.caption));
            button->resize(l.size);
        }
        reference->move(0, 0);
        // Ten pixels below the reference, so the two buttons never overlap.
        painted->move(0, l.size.height() + 10);
        host.show();
        // The focus checks below depend on the window being active.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        // The window gave the first button the focus; each starts without it.
        reference->clearFocus();

        // Index 0 is the reference and index 1 the painted button; both go through the same steps,
        // each starting from the state the previous one left.
        QImage shots[2];
        for (int i = 0; i < 2; ++i) {
            CommandButton* button = i ? painted : reference;
            switch (reach) {
                case Reach::Untouched:
                    shots[i] = pixelsOf(button, ratio);
                    break;
                case Reach::MouseDown:
                    // The shot is taken while the press is held; releasing afterwards leaves the
                    // next button unaffected.
                    QTest::mousePress(button, Qt::LeftButton);
                    QVERIFY(button->isDown());
                    shots[i] = pixelsOf(button, ratio);
                    QTest::mouseRelease(button, Qt::LeftButton);
                    break;
                case Reach::SpaceDown:
                case Reach::TabbedTo:
                    button->setFocus();
                    // Tab moves the focus to the other button and Backtab brings it back, so the
                    // button ends up with focus given by the keyboard, which sets
                    // WA_KeyboardFocusChange on the window.
                    QTest::keyClick(button, Qt::Key_Tab);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                    QVERIFY(button->hasFocus());
                    QVERIFY(host.testAttribute(Qt::WA_KeyboardFocusChange));
                    // Space is pressed but not yet released, so the button is down for the shot;
                    // for TabbedTo isDown must be false.
                    if (reach == Reach::SpaceDown) QTest::keyPress(button, Qt::Key_Space);
                    QCOMPARE(button->isDown(), reach == Reach::SpaceDown);
                    shots[i] = pixelsOf(button, ratio);
                    if (reach == Reach::SpaceDown) QTest::keyRelease(button, Qt::Key_Space);
                    break;
                case Reach::FocusedByWindow:
                    button->setFocus();
                    QVERIFY(button->hasFocus());
                    // Each row builds a new host with no Tab pressed yet, so focus given by
                    // setFocus alone must leave the keyboard attribute unset.
                    QVERIFY(!host.testAttribute(Qt::WA_KeyboardFocusChange));
                    shots[i] = pixelsOf(button, ratio);
                    break;
                case Reach::Disabled:
                    button->setEnabled(false);
                    shots[i] = pixelsOf(button, ratio);
                    break;
            }
        }
        // The painted shot goes first, so the message lists the painted pixel before the style
        // sheet's.
        const QString difference = firstDifference(shots[1], shots[0]);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

ZENTHAR_TEST_MAIN(GraphicalButtonsTest)
#include "test_graphical_buttons.moc"
