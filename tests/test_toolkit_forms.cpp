// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "support/MessageBoxes.h"
#include "support/TestMain.h"
#include "toolkit/Controls.h"
#include "toolkit/FontFamilies.h"
#include "toolkit/Form.h"
#include "toolkit/MsgBox.h"
#include "toolkit/Twips.h"

using namespace tk;

namespace {

// What the fixture windows saw; the window objects themselves come and go.
struct Events {
    // Counters live outside the windows because the registry creates and destroys the window
    // objects; init resets them before each test.
    int loads = 0;
    int unloads = 0;
    int mouseMoves = 0;
    QList<int> queryReasons;
    // When true, FirstForm refuses every unload request, while SecondForm refuses only close-box
    // requests and shows a message.
    bool cancelClose = false;
};
Events first;
Events second;

// Rows give name, kind, parent, caption, then left, top, width and height in twips, then font,
// fore colour, back colour, flags and tab index. By tab index, Tab from cmdFirst (0) goes to
// OptionButton1_0 (1), then cmdGo (2); cmdSkipped (3) has kNoTabStop and is passed over. Rows
// listed later stack above earlier ones.
const FormDesign kFirstDesign{
    "frmFirst",
    "First",
    4500,
    3000,
    rgb(0, 128, 0),
    nullptr,
    {"Arial", 8.25},
    {
        {"lblName",
         Kind::Label,
         nullptr,
         "Stored caption",
         150,
         150,
         1500,
         285,
         {},
         rgb(255, 255, 255),
         kDefaultColour,
         kAutoSize},
        {"shpBox", Kind::Shape, nullptr, nullptr, 2400, 150, 1500, 600, {}, rgb(255, 255, 0)},
        {"frPanel",
         Kind::Frame,
         nullptr,
         nullptr,
         150,
         1200,
         3000,
         1500,
         {},
         kDefaultColour,
         rgb(0, 0, 128),
         kHidden},
        {"cmdGo",
         Kind::CommandButton,
         "frPanel",
         "&Go",
         150,
         150,
         1200,
         375,
         {"Arial", 9.75},
         kDefaultColour,
         rgb(204, 255, 0),
         kGraphical,
         2},
        {"cmdLater", Kind::CommandButton, nullptr, "Later", 3000, 2400, 1200, 375, {}},
        {"cmdFirst",
         Kind::CommandButton,
         nullptr,
         "First",
         3000,
         1800,
         1200,
         375,
         {},
         kDefaultColour,
         kDefaultColour,
         0,
         0},
        {"OptionButton1_0",
         Kind::OptionButton,
         nullptr,
         "one",
         3000,
         900,
         1200,
         300,
         {},
         kDefaultColour,
         kDefaultColour,
         kMouseIcon,
         1},
        {"cmdSkipped",
         Kind::CommandButton,
         nullptr,
         "Skip",
         3000,
         1350,
         1200,
         375,
         {},
         kDefaultColour,
         kDefaultColour,
         kNoTabStop,
         3},
        {"lblOver", Kind::Label, nullptr, "over", 3300, 2400, 600, 285, {"Arial", 12, true, true}},
        {"lblBig",
         Kind::Label,
         nullptr,
         "Big caption",
         150,
         600,
         1500,
         285,
         {"Arial", 18, true},
         kDefaultColour,
         kDefaultColour,
         kAutoSize},
    },
    ":/assets/hand.cur"};

// No controls; 3000 x 2250 twips gives a 200 x 150 px client area.
const FormDesign kSecondDesign{"frmSecond",      "Second", 3000, 2250,
                               rgb(128, 128, 0), nullptr,  {},   {}};

// Each event only bumps a counter in first. QueryUnload records every reason and cancels whenever
// cancelClose is set, whatever the reason.
class FirstForm : public Form {
public:
    FirstForm() : Form(kFirstDesign) {}

protected:
    void Form_Load() override { ++first.loads; }
    void Form_QueryUnload(bool& cancel, int unloadMode) override {
        first.queryReasons.append(unloadMode);
        cancel = first.cancelClose;
    }
    void Form_Unload() override { ++first.unloads; }
    void Form_MouseMove() override { ++first.mouseMoves; }
};

class SecondForm : public Form {
public:
    SecondForm() : Form(kSecondDesign) {}

protected:
    void Form_Load() override { ++second.loads; }
    // Only a close-box request with cancelClose set is refused, with an Information box. Unloads
    // from code always pass.
    void Form_QueryUnload(bool& cancel, int unloadMode) override {
        second.queryReasons.append(unloadMode);
        if (unloadMode == vbFormControlMenu && second.cancelClose) {
            MsgBox("Use the options on the form to close ", vbOKOnly + vbInformation);
            cancel = true;
        }
    }
    void Form_Unload() override { ++second.unloads; }
};

// A window that keeps its controls in typed members, one of them an array.
struct TypedControls {
    Label* lblTitle = nullptr;
    // Filled by index from rows written as {&TypedControls::cmdPick, i}.
    std::array<CommandButton*, 2> cmdPick{};
};
struct OtherControls {
    Label* lblTitle = nullptr;
};

// cmdPick_1 is listed before cmdPick_0, so the test can show that array slots follow the index and
// not the row order. Rows name a member pointer where other designs give a Kind.
const FormDesign kTypedDesign{
    "frmTyped",
    "Typed",
    3000,
    2250,
    rgb(0, 0, 0),
    nullptr,
    {},
    {
        {"lblPlain", Kind::Label, nullptr, "Plain", 0, 0, 1000, 285, {}},
        {"lblTitle", &TypedControls::lblTitle, nullptr, "Title", 0, 300, 1000, 285, {}},
        {"cmdPick_1", {&TypedControls::cmdPick, 1}, nullptr, "B", 0, 800, 1000, 375, {}},
        {"cmdPick_0", {&TypedControls::cmdPick, 0}, nullptr, "A", 0, 400, 1000, 375, {}},
    }};

// Built directly rather than through the registry. After construction, the members of
// TypedControls hold the controls built from the rows that name them.
class TypedForm : public Form, public Kept<TypedControls> {
public:
    TypedForm() : Form(kTypedDesign), Kept(this) {}
};

// Its design names the members of another window's struct.
class MismatchedForm : public Form, public Kept<OtherControls> {
public:
    // Construction throws std::logic_error, because the design's rows name members of
    // TypedControls while this window keeps OtherControls.
    MismatchedForm() : Form(kTypedDesign), Kept(this) {}
};

}  // namespace

class ToolkitFormsTest : public QObject {
    Q_OBJECT

    int ends_ = 0;

private slots:
    // The end handler only counts instead of ending the process, so tests can check when and how
    // often an end happens.
    void init() {
        first = Events();
        second = Events();
        ends_ = 0;
        Forms::setEndHandler([this] { ++ends_; });
    }

    void cleanup() { Forms::resetForTesting(); }

    // Form_Load runs once on the first get, and the window stays hidden. quitOnLastWindowClosed is
    // off, so closing windows does not quit Qt by itself.
    void firstReferenceLoadsHiddenOnce() {
        QVERIFY(!Forms::isLoaded<FirstForm>());
        auto& form = Forms::get<FirstForm>();
        QCOMPARE(first.loads, 1);
        QVERIFY(Forms::isLoaded<FirstForm>());
        QVERIFY(form.isHidden());
        QCOMPARE(&Forms::get<FirstForm>(), &form);
        QCOMPARE(first.loads, 1);
        QCOMPARE(form.objectName(), QString("frmFirst"));
        QCOMPARE(form.windowTitle(), QString("First"));
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    }

    // cmdGo is parented to frPanel, and its twip position is relative to the panel. Its family is
    // resolved through installedFamilyFor. The panel is hidden but the button is not, so the
    // button shows along with the panel. lblName has no font of its own and takes the window's
    // 8.25.
    void controlsAreBuiltFromTheDesign() {
        auto& form = Forms::get<FirstForm>();
        auto* panel = form.control<Frame>("frPanel");
        auto* go = form.control<CommandButton>("cmdGo");
        QCOMPARE(go->parentWidget(), panel);
        QCOMPARE(Left(go), 150);
        QCOMPARE(Top(go), 150);
        QCOMPARE(Width(go), 1200);
        QCOMPARE(go->caption(), QString("&Go"));
        QCOMPARE(go->font().family(), installedFamilyFor("Arial"));
        QCOMPARE(go->font().pointSizeF(), 9.75);
        QVERIFY(panel->isHidden());
        QVERIFY(!go->isHidden());  // shows with its panel

        auto* name = form.control<Label>("lblName");
        QCOMPARE(name->font().pointSizeF(), 8.25);  // the window's font
        QCOMPARE(name->foreColor(), rgb(255, 255, 255));
        QCOMPARE(name->width(), QFontMetrics(name->font()).horizontalAdvance("Stored caption"));
        // An auto-size label with a font of its own is sized in that font.
        auto* big = form.control<Label>("lblBig");
        QCOMPARE(big->font().pointSizeF(), 18.0);
        QCOMPARE(big->width(), QFontMetrics(big->font()).horizontalAdvance("Big caption"));
        QCOMPARE(big->height(), QFontMetrics(big->font()).height());
        // Later, (225, 168) px, which is 3375, 2520 twips, lies inside both cmdLater and lblOver.
        // childAt must give lblOver, the later row.
        auto* over = form.control<Label>("lblOver");
        QVERIFY(over->font().bold() && over->font().italic());

        // control<T> throws std::logic_error both for a name of another type and for an unknown
        // name.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control<Label>("cmdGo"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control<Label>("lblMissing"));

        // A later row lies above an earlier one where they overlap.
        QCOMPARE(form.childAt(QPoint(225, 168)), over);

        // The OptionButton1_0 row carries kMouseIcon: a bitmap cursor is expected when the
        // design's cursor resource exists, otherwise the pointing hand.
        const auto expected =
            QFile::exists(":/assets/hand.cur") ? Qt::BitmapCursor : Qt::PointingHandCursor;
        QCOMPARE(form.control<OptionButton>("OptionButton1_0")->cursor().shape(), expected);
        QCOMPARE(form.control<OptionButton>("OptionButton1_0")->index(), 0);
    }

    void typedMembersHoldTheControlsTheirRowsBuilt() {
        TypedForm form;
        QCOMPARE(form.lblTitle, form.control<Label>("lblTitle"));
        QCOMPARE(form.lblTitle->caption(), QString("Title"));
        // Array members go by their index, not by the order of the rows.
        QCOMPARE(form.cmdPick[0], form.control<CommandButton>("cmdPick_0"));
        QCOMPARE(form.cmdPick[1], form.control<CommandButton>("cmdPick_1"));
        QCOMPARE(form.cmdPick[1]->caption(), QString("B"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, MismatchedForm());
    }

    // The panel is shown first so that cmdGo can take focus. Only the first two stops are
    // compared; the third only has to avoid cmdSkipped.
    void tabOrderFollowsTheDesign() {
        auto& form = Forms::get<FirstForm>();
        form.control<Frame>("frPanel")->show();
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* skipped = form.control<CommandButton>("cmdSkipped");
        // kNoTabStop leaves the button focusable by click but not by Tab.
        QCOMPARE(skipped->focusPolicy(), Qt::ClickFocus);
        form.control<CommandButton>("cmdFirst")->setFocus();
        QStringList visited;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited.mid(0, 2), (QStringList{"OptionButton1_0", "cmdGo"}));
        QVERIFY(!visited.contains("cmdSkipped"));
    }

    // shpBox spans 160 to 260 px across and 10 to 50 px down, so (170, 20) lies inside it and
    // still reaches the window's MouseMove. lblName at 10, 10 px and the option at 200, 60 px take
    // the moves themselves.
    void windowSurfaceMouseMove() {
        auto& form = Forms::get<FirstForm>();
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseMove(&form, QPoint(20, 150));  // bare surface
        const int onSurface = first.mouseMoves;
        QVERIFY(onSurface >= 1);
        QTest::mouseMove(&form, QPoint(170, 20));  // inside the outline shape
        QVERIFY(first.mouseMoves > onSurface);
        const int beforeControls = first.mouseMoves;
        QTest::mouseMove(&form, QPoint(20, 15));   // over the label
        QTest::mouseMove(&form, QPoint(210, 65));  // over the option
        QCOMPARE(first.mouseMoves, beforeControls);
    }

    // Grabbing the hidden window must already paint its design background.
    void backgroundColourFillsTheSurface() {
        auto& form = Forms::get<SecondForm>();
        QCOMPARE(form.grab().toImage().pixelColor(100, 100), QColor(128, 128, 0));
    }

    // SecondForm stays loaded so that unloading FirstForm does not end the program. Unloading from
    // the window's own click handler reports vbFormCode, and the object is only deleted later, so
    // QTRY_VERIFY waits for the QPointer to clear.
    void windowCanUnloadItselfFromItsOwnHandler() {
        Forms::get<SecondForm>();
        auto& form = Forms::get<FirstForm>();
        form.control<Frame>("frPanel")->show();
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* go = form.control<CommandButton>("cmdGo");
        QObject::connect(go, &QPushButton::clicked, &form, [&form] { Forms::Unload(form); });
        QPointer<Form> watch(&form);
        QTest::mouseClick(go, Qt::LeftButton);
        QVERIFY(!Forms::isLoaded<FirstForm>());
        QCOMPARE(first.queryReasons, QList<int>{vbFormCode});
        QTRY_VERIFY(watch.isNull());
    }

    // Every 5 ms the timer presses Escape on any modal box, so a Yes/No box returns vbNo.
    void escapeAnswersNo() {
        QTimer escape;
        QObject::connect(&escape, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Escape);
        });
        escape.start(5);
        QCOMPARE(MsgBox("Are you sure?", vbYesNo), vbNo);
    }

    // close() returns false when QueryUnload cancels, the window stays loaded, and one Information
    // box with the refusal text is recorded.
    void closeBoxRefusedWithAMessage() {
        auto& form = Forms::get<SecondForm>();
        form.Show();
        MessageBoxes boxes;
        second.cancelClose = true;
        QVERIFY(!form.close());
        QVERIFY(Forms::isLoaded(form));
        QCOMPARE(second.queryReasons, QList<int>{vbFormControlMenu});
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last(), QString("Use the options on the form to close "));
        QCOMPARE(boxes.icons().first(), QMessageBox::Information);
    }

    // Hide keeps the window loaded with its changed caption, and showing it again triggers neither
    // a second Form_Load nor an end.
    void showAndHideKeepState() {
        auto& form = Forms::get<FirstForm>();
        form.control<Label>("lblName")->setCaption("Changed");
        form.Show();
        QVERIFY(form.isVisible());
        form.Hide();
        QVERIFY(form.isHidden());
        QVERIFY(Forms::isLoaded(form));
        form.Show();
        QCOMPARE(form.control<Label>("lblName")->caption(), QString("Changed"));
        QCOMPARE(first.loads, 1);
        QCOMPARE(ends_, 0);
    }

    // After Unload, flushing DeferredDelete events deletes the old object. The next get then
    // builds a new window from the design: the caption is back to the stored text and the panel is
    // hidden again.
    void reloadStartsFromTheStoredDesign() {
        Forms::get<SecondForm>();  // keeps the program alive
        auto& form = Forms::get<FirstForm>();
        form.control<Label>("lblName")->setCaption("Changed");
        form.control<Frame>("frPanel")->show();
        QPointer<Form> old(&form);
        QVERIFY(Forms::Unload(form));
        QCOMPARE(first.unloads, 1);
        QVERIFY(!Forms::isLoaded<FirstForm>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());

        auto& again = Forms::get<FirstForm>();
        QCOMPARE(first.loads, 2);
        QCOMPARE(again.control<Label>("lblName")->caption(), QString("Stored caption"));
        QVERIFY(again.control<Frame>("frPanel")->isHidden());
        QCOMPARE(ends_, 0);
    }

    // With cancelClose set, both the close box and Unload are refused, recorded in that order, and
    // the window stays visible with no Form_Unload. Once the flag is cleared, close() unloads it.
    void queryUnloadReasons() {
        Forms::get<SecondForm>();
        auto& form = Forms::get<FirstForm>();
        form.Show();
        first.cancelClose = true;
        form.close();
        QVERIFY(Forms::Unload(form) == false);
        QCOMPARE(first.queryReasons, (QList<int>{vbFormControlMenu, vbFormCode}));
        QVERIFY(Forms::isLoaded(form));
        QVERIFY(form.isVisible());
        QCOMPARE(first.unloads, 0);

        first.cancelClose = false;
        QVERIFY(form.close());
        QCOMPARE(first.queryReasons.last(), vbFormControlMenu);
        QCOMPARE(first.unloads, 1);
        QVERIFY(!Forms::isLoaded<FirstForm>());
    }

    // The end comes only when the last loaded window is unloaded, even though b was never shown.
    void lastLoadedWindowEndsTheProgram() {
        auto& a = Forms::get<FirstForm>();
        auto& b = Forms::get<SecondForm>();
        a.Show();  // b stays hidden but loaded
        QVERIFY(Forms::Unload(a));
        QCOMPARE(ends_, 0);
        QVERIFY(!Forms::hasEnded());
        QVERIFY(Forms::Unload(b));
        QCOMPARE(ends_, 1);
        QVERIFY(Forms::hasEnded());
        QVERIFY(Forms::loaded().empty());
    }

    // End raises no QueryUnload or Unload, empties the registry and hides the windows; watch is
    // still alive right afterwards. A second End counts nothing more.
    void endClosesEverythingWithoutEvents() {
        auto& a = Forms::get<FirstForm>();
        Forms::get<SecondForm>();
        a.Show();
        QPointer<Form> watch(&a);
        Forms::End();
        QCOMPARE(ends_, 1);
        QVERIFY(Forms::hasEnded());
        QVERIFY(Forms::loaded().empty());
        QVERIFY(first.queryReasons.isEmpty());
        QVERIFY(second.queryReasons.isEmpty());
        QCOMPARE(first.unloads + second.unloads, 0);
        QVERIFY(watch->isHidden());
        Forms::End();
        QCOMPARE(ends_, 1);
    }

    void geometryInTwipsRoundTrips_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("quiz window size") << 1200 << 900 << 9750 << 8670;
        QTest::newRow("word-list window size") << 0 << 0 << 9720 << 8700;
    }
    // Width and Height include the frame in twips. The client size is (width - kFrameWidthTwips) /
    // 15 by integer division, and equal minimum and maximum sizes make the window fixed-size.
    void geometryInTwipsRoundTrips() {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        auto& form = Forms::get<FirstForm>();
        form.Move(left, top, width, height);
        QCOMPARE(form.Left(), left);
        QCOMPARE(form.Top(), top);
        QCOMPARE(form.Width(), width);
        QCOMPARE(form.Height(), height);
        QCOMPARE(form.size(), QSize((width - Form::kFrameWidthTwips) / 15,
                                    (height - Form::kFrameHeightTwips) / 15));
        QCOMPARE(form.minimumSize(), form.maximumSize());
    }

    // The client area of 3000 x 2250 twips is 200 x 150 px, while Width and Height add the frame.
    void storedClientSize() {
        auto& form = Forms::get<SecondForm>();
        QCOMPARE(form.size(), QSize(200, 150));
        QCOMPARE(form.Width(), 3000 + Form::kFrameWidthTwips);
        QCOMPARE(form.Height(), 2250 + Form::kFrameHeightTwips);
    }

    // Rows give the button set, the answer queued for the box, the value MsgBox must return and
    // the icon expected. vbOKOnly + vbInformation combines buttons and icon in one argument.
    void messageBoxAnswers_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("icon");
        QTest::newRow("Yes") << vbYesNo << int(QMessageBox::Yes) << vbYes
                             << int(QMessageBox::NoIcon);
        QTest::newRow("No") << vbYesNo << int(QMessageBox::No) << vbNo << int(QMessageBox::NoIcon);
        QTest::newRow("OK with icon") << (vbOKOnly + vbInformation) << int(QMessageBox::Ok) << vbOK
                                      << int(QMessageBox::Information);
    }
    void messageBoxAnswers() {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        QFETCH(int, expected);
        QFETCH(int, icon);
        // MessageBoxes records each box's prompt, title and icon. The title comes from
        // setApplicationTitle, the CR LF prompt is kept exactly, and pending() of 0 shows the
        // queued answer was used.
        MessageBoxes boxes;
        boxes.answer(QMessageBox::StandardButton(answer));
        setApplicationTitle("Boxes");
        QCOMPARE(MsgBox("Line one\r\nLine two", buttons), expected);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last(), QString("Line one\r\nLine two"));
        QCOMPARE(boxes.titles().first(), QString("Boxes"));
        QCOMPARE(int(boxes.icons().first()), icon);
        QCOMPARE(boxes.pending(), 0);
    }
};

ZENTHAR_TEST_MAIN(ToolkitFormsTest)
#include "test_toolkit_forms.moc"
