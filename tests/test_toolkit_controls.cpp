// SPDX-License-Identifier: GPL-3.0-or-later
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <stdexcept>

#include "support/TestMain.h"
#include "toolkit/Controls.h"
#include "toolkit/ImageList.h"
#include "toolkit/Twips.h"

using namespace tk;

namespace {

// The host's background colour. Transparent controls must let exactly this colour through, so
// several tests compare grabbed pixels against it.
const QColor kSurface(0, 128, 0);

// A shown, active window of the surface colour to hold the controls under test.
class Host : public QWidget {
public:
    // A fixed 400 x 300 size and Arial 10 keep pixel positions and font metrics the same in every
    // test. Without setAutoFillBackground, the palette colour would not be painted behind the
    // controls.
    Host() {
        setPalette(QPalette(kSurface));
        setAutoFillBackground(true);
        resize(400, 300);
        setFont(QFont("Arial", 10));
    }
};

// A solid blue pixmap, used where only a picture's dimensions matter.
QPixmap filled(int w, int h) {
    QPixmap picture(w, h);
    picture.fill(Qt::blue);
    return picture;
}

// Grabs the host's area under w rather than w alone, so the colour includes whatever the host
// paints behind transparent parts. The point `at` is relative to w's top-left corner.
QColor pixelOf(QWidget* host, const QWidget* w, QPoint at) {
    return host->grab(w->geometry()).toImage().pixelColor(at);
}

// Whether some pixel of the widget's area on the host has exactly this colour.
bool shows(QWidget* host, const QWidget* w, const QColor& colour) {
    // Scans every pixel. QColor::rgb() gives an opaque alpha, so only red, green and blue have to
    // match.
    const QImage image = host->grab(w->geometry()).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) return true;
    return false;
}

}  // namespace

// Each test gets a new Host holding four option buttons, indexed 0 to 3, that form one array.
// Anything a test adds with host_ as parent dies with the host in cleanup.
class ToolkitControlsTest : public QObject {
    Q_OBJECT

    Host* host_ = nullptr;
    // Raw pointers owned by host_. They are valid only between init and cleanup.
    OptionButton* options_[4] = {};

    // QVERIFY only returns from this helper, so if activation fails the helper stops but the
    // calling test goes on.
    void showHost() {
        host_->show();
        QVERIFY(QTest::qWaitForWindowActive(host_));
    }

private slots:
    void init() {
        host_ = new Host;
        // The shared "OptionButton1_" name prefix and the constructor index i make the four
        // buttons one array. They sit 30 px apart, so a point 10 px into a button lies inside it.
        for (int i = 0; i < 4; ++i) {
            options_[i] = new OptionButton(i, host_);
            options_[i]->setObjectName(QStringLiteral("OptionButton1_%1").arg(i));
            options_[i]->setGeometry(10, 10 + 30 * i, 250, 22);
            options_[i]->setCaption(QStringLiteral("choice %1").arg(i));
        }
    }
    // Deleting the host also deletes every control parented to it, including those a test created.
    void cleanup() {
        delete host_;
        host_ = nullptr;
    }

    // One pixel is 15 twips, and ties round half to even. For example: 7.5 is 0.5 px, giving 0;
    // 22.5 is 1.5 px, giving 2; 37.5 is 2.5 px, giving 2; 9660 gives 644; and -30 gives -2.
    void twipsRoundToTheNearestPixel_data() {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0.0 << 0;
        QTest::newRow("one pixel") << 15.0 << 1;
        QTest::newRow("just under half") << 22.0 << 1;
        QTest::newRow("just over half") << 23.0 << 2;
        QTest::newRow("half to even, down") << 37.5 << 2;
        QTest::newRow("half to even, up") << 22.5 << 2;
        QTest::newRow("half of one pixel") << 7.5 << 0;
        QTest::newRow("window width") << 9660.0 << 644;
        QTest::newRow("negative") << -30.0 << -2;
    }
    void twipsRoundToTheNearestPixel() {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        QCOMPARE(toPixels(twips), pixels);
    }

    // Move takes twips and stores pixels: 600, 4755, 7905 and 285 become 40, 317, 527 and 19. The
    // getters multiply the stored pixels back by 15, so Top reads 317 * 15. Among the setters,
    // 1200 becomes 80, 30 becomes 2, 150 becomes 10 and 45 becomes 3.
    void geometryHelpersWorkInTwips() {
        auto* label = new Label(host_);
        Move(label, 600, 4755, 7905, 285);
        QCOMPARE(label->geometry(), QRect(40, 317, 527, 19));
        QCOMPARE(Left(label), 600);
        QCOMPARE(Top(label), 317 * 15);
        setLeft(label, 1200);
        setTop(label, 30);
        setWidth(label, 150);
        setHeight(label, 45);
        QCOMPARE(label->geometry(), QRect(80, 2, 10, 3));
        QCOMPARE(Width(label), 150);
        QCOMPARE(Height(label), 45);
    }

    // Plain rgb values convert unchanged, while the system constants follow the application
    // palette's roles. kDefaultColour converts to an invalid QColor unless a fallback colour is
    // passed as the second argument.
    void coloursMapToRgbAndSystemRoles() {
        QCOMPARE(toQColor(rgb(1, 163, 60)), QColor(1, 163, 60));
        QCOMPARE(toQColor(rgb(255, 255, 255)), QColor(Qt::white));
        const QPalette pal = QApplication::palette();
        QCOMPARE(toQColor(kSysButtonText), pal.color(QPalette::ButtonText));
        QCOMPARE(toQColor(kSysButtonFace), pal.color(QPalette::Button));
        QCOMPARE(toQColor(kSysWindowText), pal.color(QPalette::WindowText));
        QCOMPARE(toQColor(kSysWindow), pal.color(QPalette::Base));
        QVERIFY(!toQColor(kDefaultColour).isValid());
        QCOMPARE(toQColor(kDefaultColour, Qt::red), QColor(Qt::red));
    }

    // The windows place pictures from a label's size straight after setting
    // its caption, before anything is painted or even shown.
    void autoSizeLabelTakesItsTextSizeAtOnce() {
        // An auto-size label must change size inside setCaption itself, taking one line's height
        // and its caption's advance width, while its left edge stays at 150 twips.
        auto* label = new Label(host_);
        Move(label, 150, 150, 1995, 285);
        label->setAutoSize(true);
        const QFontMetrics metrics(label->font());
        for (const QString& caption :
             {QStringLiteral("Total Questions = 123"), QStringLiteral("Your Current Score = 41684"),
              QStringLiteral("x")}) {
            label->setCaption(caption);
            QCOMPARE(label->width(), metrics.horizontalAdvance(caption));
            QCOMPARE(label->height(), metrics.height());
            QCOMPARE(Left(label), 150);
        }
        // CR LF counts as a single break: the height becomes one line spacing plus one line
        // height, and the caption is kept exactly as given.
        label->setCaption("two\r\nlines");
        QCOMPARE(label->height(), metrics.lineSpacing() + metrics.height());
        QCOMPARE(label->caption(), QString("two\r\nlines"));
    }

    // The label is 3000 twips, or 200 px, wide. With word wrap, auto size only grows the label
    // downward, and its height must equal the wrapped bounding rectangle's height at that width.
    void wrappedAutoSizeLabelKeepsWidthAndGrowsDown() {
        auto* label = new Label(host_);
        Move(label, 1200, 4755, 3000, 285);  // 200 pixels wide
        label->setWordWrap(true);
        label->setAutoSize(true);
        const QFontMetrics metrics(label->font());
        const int oneLine = metrics.height();

        label->setCaption("What");
        QCOMPARE(label->width(), 200);
        QCOMPARE(label->height(), oneLine);

        const QString longCaption =
            "What is the basic meaning of the word that is shown in the picture below it?";
        label->setCaption(longCaption);
        QCOMPARE(label->width(), 200);
        // On failure, the message prints the height in twips.
        QVERIFY2(label->height() >= 2 * metrics.lineSpacing(),
                 qPrintable(QString::number(Height(label))));
        // Every line of the grown label fits its width.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, 200, 10000), Qt::TextWordWrap, longCaption);
        QCOMPARE(label->height(), needed.height());

        // An empty caption shrinks the label back to one line's height, not to zero.
        label->setCaption(QString());
        QCOMPARE(label->height(), oneLine);
        QCOMPARE(label->width(), 200);
    }

    // Without auto size, the twip size 3975 x 1035, which is 265 x 69 px, must survive a caption
    // too long to fit.
    void fixedLabelKeepsItsSize() {
        auto* label = new Label(host_);
        Move(label, 0, 0, 3975, 1035);
        label->setWordWrap(true);
        label->setCaption(
            "A long message that would need more than the stored room if it grew, "
            "which a fixed label never does, whatever its caption says.");
        QCOMPARE(Width(label), 3975);
        QCOMPARE(Height(label), 1035);
    }

    // The label stays transparent after setBackColor until BackStyle::Opaque is set; then the back
    // colour appears without a re-show. The corner probe at width - 2, height - 2 keeps clear of
    // the text, which is sought anywhere in the area.
    void labelBackgroundFollowsBackStyle() {
        auto* label = new Label(host_);
        label->setGeometry(10, 200, 120, 30);
        label->setCaption("SET # 1");
        label->setBackColor(rgb(1, 163, 60));
        label->setForeColor(rgb(178, 253, 4));
        showHost();
        const QPoint corner(label->width() - 2, label->height() - 2);
        QCOMPARE(pixelOf(host_, label, corner), kSurface);
        label->setBackStyle(BackStyle::Opaque);
        QCOMPARE(pixelOf(host_, label, corner), QColor(1, 163, 60));
        QVERIFY(shows(host_, label, QColor(178, 253, 4)));
    }

    // other belongs to a different array through its "OptionButton2_" prefix. Selecting from code
    // emits Click with the array index and clears the rest of the same array only. Selecting the
    // option that is already selected emits nothing, and deselecting emits no Click.
    void optionSelectedFromCodeClicksAndClearsTheOthers() {
        auto* other = new OptionButton(0, host_);
        other->setObjectName("OptionButton2_0");
        other->setValue(true);
        QSignalSpy clicks(options_[2], &OptionButton::Click);
        QSignalSpy otherClicks(options_[1], &OptionButton::Click);
        // Selecting options_[2] afterwards must not raise a second Click on options_[1]; its count
        // stays at 1.
        options_[1]->setValue(true);
        QCOMPARE(otherClicks.count(), 1);
        QCOMPARE(otherClicks.first().first().toInt(), 1);

        options_[2]->setValue(true);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first().first().toInt(), 2);
        for (int i = 0; i < 4; ++i) QCOMPARE(options_[i]->value(), i == 2);
        QVERIFY(other->value());  // another array is left alone

        options_[2]->setValue(true);  // already selected: no change, no event
        options_[2]->setValue(false);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!options_[2]->value());
        QCOMPARE(otherClicks.count(), 1);
    }

    // A disabled option ignores mouse clicks and moves. Code can still select it, and doing so
    // raises no Click either, as the final count shows.
    void disabledOptionRaisesNoEvents() {
        showHost();
        OptionButton* option = options_[3];
        option->setEnabled(false);
        QSignalSpy clicks(option, &OptionButton::Click);
        QSignalSpy moves(option, &OptionButton::MouseMove);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseMove(option, QPoint(30, 10));
        QTest::mouseMove(option, QPoint(40, 12));
        QVERIFY(!option->value());
        option->setValue(true);  // the program may still select it
        QVERIFY(option->value());
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(moves.count(), 0);
    }

    // A mouse click and the Space key each select the option and emit Click once. Space on
    // options_[3] clears options_[1], and clicking options_[3] while it is already selected emits
    // no further Click.
    void playerSelectsWithMouseOrSpace() {
        showHost();
        QSignalSpy clicks1(options_[1], &OptionButton::Click);
        QSignalSpy clicks3(options_[3], &OptionButton::Click);
        QTest::mouseClick(options_[1], Qt::LeftButton, {}, QPoint(60, 10));
        QCOMPARE(clicks1.count(), 1);
        QVERIFY(options_[1]->value());

        options_[3]->setFocus();
        QTest::keyClick(options_[3], Qt::Key_Space);
        QCOMPARE(clicks3.count(), 1);
        QVERIFY(options_[3]->value());
        QVERIFY(!options_[1]->value());

        QTest::mouseClick(options_[3], Qt::LeftButton, {}, QPoint(60, 10));
        QCOMPARE(clicks3.count(), 1);
        QVERIFY(options_[3]->value());
    }

    // Only a lower bound of one MouseMove is required, but every event must carry the option's
    // index, 2.
    void pointerOverOptionRaisesMouseMove() {
        showHost();
        QSignalSpy moves(options_[2], &OptionButton::MouseMove);
        QTest::mouseMove(options_[2], QPoint(30, 10));
        QTest::mouseMove(options_[2], QPoint(50, 11));
        QVERIFY(moves.count() >= 1);
        for (const auto& args : moves) QCOMPARE(args.first().toInt(), 2);
    }

    // Answer feedback is drawn on disabled options; it must read as set.
    void disabledOptionKeepsItsColours_data() {
        QTest::addColumn<bool>("selected");
        QTest::newRow("wrong answer chosen") << true;
        QTest::newRow("correct answer shown") << false;
    }
    // The probe at width - 3, 3 sits near the top-right corner, away from the caption text. After
    // switching to transparent, the host's surface must show there while the blue text is still
    // drawn.
    void disabledOptionKeepsItsColours() {
        QFETCH(bool, selected);
        OptionButton* option = options_[0];
        option->setCaption("he (Wrong)");
        option->setValue(selected);
        option->setBackStyle(BackStyle::Opaque);
        option->setBackColor(rgb(255, 0, 0));
        option->setForeColor(rgb(255, 255, 255));
        option->setEnabled(false);
        showHost();
        QCOMPARE(pixelOf(host_, option, QPoint(option->width() - 3, 3)), QColor(255, 0, 0));
        QVERIFY(shows(host_, option, QColor(255, 255, 255)));

        option->setBackStyle(BackStyle::Transparent);
        option->setForeColor(rgb(0, 0, 255));
        QCOMPARE(pixelOf(host_, option, QPoint(option->width() - 3, 3)), kSurface);
        QVERIFY(shows(host_, option, QColor(0, 0, 255)));
    }

    // A focused button reports digits and letters through keyPress as typed characters, where
    // Shift gives the capital, and those keys never click it. Return and keypad Enter each click
    // once.
    void buttonReportsKeysAndClicksOnReturn() {
        auto* button = new CommandButton(host_);
        button->setGeometry(280, 10, 100, 25);
        button->setCaption("&Next");
        QSignalSpy keys(button, &CommandButton::keyPress);
        QSignalSpy clicks(button, &QPushButton::clicked);
        showHost();
        button->setFocus();
        QTest::keyClick(button, Qt::Key_1);
        QTest::keyClick(button, Qt::Key_N);
        QTest::keyClick(button, 'N', Qt::ShiftModifier);
        QCOMPARE(keys.count(), 3);
        QCOMPARE(keys.at(0).first().value<QChar>(), QChar('1'));
        QCOMPARE(keys.at(1).first().value<QChar>(), QChar('n'));
        QCOMPARE(keys.at(2).first().value<QChar>(), QChar('N'));
        QCOMPARE(clicks.count(), 0);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicks.count(), 1);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicks.count(), 2);
    }

    // Focus is on the other button, and Alt+N is sent to the host window, yet the button whose
    // caption marks N with & is the one clicked. QTRY_COMPARE processes events until the click
    // arrives or the wait times out. The caption keeps its ampersand.
    void accessKeyClicksTheButton() {
        auto* button = new CommandButton(host_);
        button->setGeometry(280, 10, 100, 25);
        button->setCaption("&Next");
        auto* other = new CommandButton(host_);
        other->setGeometry(280, 50, 100, 25);
        other->setCaption("Exit");
        QSignalSpy clicks(button, &QPushButton::clicked);
        showHost();
        other->setFocus();
        QTest::keyClick(host_, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(clicks.count(), 1);
        QCOMPARE(button->caption(), QString("&Next"));
    }

    // At (8, 12), inside the face, the plain button does not show its back colour. After
    // setGraphical(true) it does, and backColor itself is unchanged.
    void graphicalButtonShowsItsBackColour() {
        auto* button = new CommandButton(host_);
        button->setGeometry(280, 10, 100, 25);
        button->setCaption("Exit");
        button->setBackColor(rgb(204, 255, 0));
        showHost();
        const QPoint inside(8, 12);
        QVERIFY(pixelOf(host_, button, inside) != QColor(204, 255, 0));
        button->setGraphical(true);
        QCOMPARE(pixelOf(host_, button, inside), QColor(204, 255, 0));
        QCOMPARE(button->backColor(), rgb(204, 255, 0));
    }

    // An Image takes its picture's exact pixel size: 37 x 21 px reads back as 555 x 315 twips,
    // with the left edge kept. A PictureBox ends up 2 px larger each way than its picture (560 x
    // 390 gives 562 x 392), while picture() returns the original size.
    void picturesTakeTheirOwnSize() {
        auto* image = new Image(host_);
        Move(image, 7680, 5040, 0, 0);
        image->setPicture(filled(37, 21));
        QCOMPARE(Width(image), 37 * 15);
        QCOMPARE(Height(image), 21 * 15);
        QCOMPARE(Left(image), 7680);
        image->setPicture(filled(5, 80));
        QCOMPARE(image->size(), QSize(5, 80));

        auto* box = new PictureBox(host_);
        Move(box, 600, 1320, 8430, 5880);
        box->setPicture(filled(560, 390));
        QCOMPARE(box->size(), QSize(562, 392));
        QCOMPARE(box->picture().size(), QSize(560, 390));
    }

    // Each bar is filled from its foot as far as its share goes; a bar still
    // to come has no fill at all.
    void barChartFillsEachBarByItsShare() {
        // With the bars given, the filled heights must stand at 1 : 3 : 4 within 0.15, and the bar
        // given as zeros must show no fill at all.
        auto* chart = new BarChart(host_);
        chart->setGeometry(10, 10, 300, 140);
        chart->setForeColor(rgb(255, 255, 255));
        chart->setBackColor(rgb(204, 255, 0));
        chart->setBars({{"a", 1, 4}, {"b", 3, 4}, {"c", 4, 4}, {"d", 0, 0}});
        showHost();
        const QImage image = host_->grab(chart->geometry()).toImage();
        const QColor fill(204, 255, 0);
        QList<double> shares;
        for (int bar = 0; bar < 4; ++bar) {
            // Samples the middle column of each quarter: 300 / 4 = 75 px per bar plus 300 / 8 = 37
            // by integer division, giving x = 37, 112, 187 and 262.
            const int x = 300 / 4 * bar + 300 / 8;
            int filled = 0;
            int lowest = -1;
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixelColor(x, y).rgb() != fill.rgb()) continue;
                ++filled;
                lowest = y;
            }
            // The number of fill-coloured pixels in that column stands for the height of the bar's
            // fill.
            shares << double(filled);
            // The fill stands on the bar's foot, just inside its outline.
            if (filled > 0) QCOMPARE(image.pixelColor(x, lowest + 1), QColor(255, 255, 255));
        }
        QCOMPARE(shares[3], 0.0);
        QVERIFY(shares[0] > 0);
        QVERIFY(std::abs(shares[1] / shares[0] - 3.0) < 0.15);
        QVERIFY(std::abs(shares[2] / shares[0] - 4.0) < 0.15);
    }

    // The point (20, 15) lies inside options_[0], at 10, 10 with size 250 x 22. The shape covers
    // it and is raised on top, yet childAt still finds the option, so the shape is invisible to
    // the mouse.
    void shapeLetsTheMouseThrough() {
        auto* shape = new Shape(host_);
        shape->setGeometry(0, 0, 300, 200);
        shape->raise();
        QCOMPARE(host_->childAt(QPoint(20, 15)), options_[0]);
    }

    // The scroll bar is moved to its maximum before the text is set. After setText, the value must
    // be back at 0, the top, while 60 lines leave a nonzero maximum. The CR LF text reads back
    // exactly.
    void textBoxKeepsLineBreaksAndShowsItsTop() {
        auto* box = new TextBox(host_);
        box->setGeometry(10, 10, 200, 60);
        box->setVerticalScrollBar(true);
        QStringList lines;
        for (int i = 1; i <= 60; ++i) lines << QStringLiteral("line %1").arg(i);
        const QString text = lines.join("\r\n");
        showHost();
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
        box->setText(text);
        QCOMPARE(box->text(), text);
        QVERIFY(box->verticalScrollBar()->maximum() > 0);
        QCOMPARE(box->verticalScrollBar()->value(), 0);
    }

    // Text given while the box is still hidden, as a window builds it, is
    // aligned and wrapped at the box's own width once it shows, and keeps
    // its alignment when other text follows.
    void textBoxAlignsTextGivenBeforeItShows_data() {
        QTest::addColumn<bool>("centred");
        QTest::newRow("centred") << true;
        QTest::newRow("left") << false;
    }

    // Two texts are set while the box is hidden, the second one shorter. After showing, the
    // columns of dark pixels (gray below 128, black text on white) give the text's horizontal
    // extent. Centred text must have its midpoint within 3 px of the viewport's middle; left text
    // must start within 10 px.
    void textBoxAlignsTextGivenBeforeItShows() {
        QFETCH(bool, centred);
        auto* box = new TextBox(host_);
        box->setGeometry(10, 10, 300, 60);
        box->setBackColor(rgb(255, 255, 255));
        box->setForeColor(rgb(0, 0, 0));
        box->setCentred(centred);
        box->setText(QStringLiteral("a rather longer first text"));
        box->setText(QStringLiteral("short"));
        showHost();
        const QImage shot = box->viewport()->grab().toImage();
        int left = shot.width(), right = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right >= 0);
        if (centred)
            QVERIFY(qAbs((left + right) / 2 - shot.width() / 2) <= 3);
        else
            QVERIFY(left < 10);
    }

    // setValueF rounds half to even: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2, while 1040.6 rounds
    // to 1041. A maximum of 41684 lets the largest row fit.
    void progressBarRoundsHalfToEven_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("zero") << 0.0f << 0;
        QTest::newRow("half down to even") << 0.5f << 0;
        QTest::newRow("half up to even") << 1.5f << 2;
        QTest::newRow("two and a half") << 2.5f << 2;
        QTest::newRow("fraction") << 1040.6f << 1041;
        QTest::newRow("maximum") << 41684.0f << 41684;
    }
    void progressBarRoundsHalfToEven() {
        QFETCH(float, value);
        QFETCH(int, shown);
        ProgressBar bar;
        bar.setMaximum(41684);
        bar.setValueF(value);
        QCOMPARE(bar.value(), shown);
    }

    // Files 1.png to 3.png are saved with distinct sizes, so each index can be matched to its
    // file. ListImages counts from 1, and 0 or count + 1 throws std::out_of_range. Reading index 3
    // before index 2 shows that lookup goes by index, not by call order.
    void imageListCountsFromOne() {
        QTemporaryDir dir;
        QStringList paths;
        const QList<QSize> sizes{{10, 20}, {30, 5}, {7, 7}};
        for (int i = 0; i < sizes.size(); ++i) {
            paths << dir.filePath(QStringLiteral("%1.png").arg(i + 1));
            QVERIFY(filled(sizes[i].width(), sizes[i].height()).save(paths.last()));
        }
        ImageList list(paths, QSize(255, 60), rgb(0, 128, 0));
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.ListImages(1).size(), sizes[0]);
        QCOMPARE(list.ListImages(3).size(), sizes[2]);
        QCOMPARE(list.ListImages(2).size(), sizes[1]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.ListImages(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.ListImages(4));
        QCOMPARE(list.imageSize(), QSize(255, 60));
        // Decoded anew when asked again: the list keeps no picture alive.
        QVERIFY(list.ListImages(1).cacheKey() != list.ListImages(1).cacheKey());

        // A list built on a file that does not exist throws std::runtime_error only when the
        // picture is asked for, not at construction.
        ImageList broken({dir.filePath("missing.png")}, QSize(), 0);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, broken.ListImages(1));
    }
};

ZENTHAR_TEST_MAIN(ToolkitControlsTest)
#include "test_toolkit_controls.moc"
