// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QPointer>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "program/ProgramIcon.h"
#include "quiz/frmMainQuiz2.h"
#include "start/frmStart.h"
#include "support/Desktop.h"
#include "support/GameSession.h"
#include "support/Player.h"
#include "support/Prompts.h"
#include "support/TestMain.h"
#include "toolkit/Controls.h"
#include "vocabulary/Module1.h"
#include "wordlists/frmLessons.h"

using player::button;
using player::click;
using player::loaded;

namespace {

// Where the quiz window is put before it is left, away from where any window opens.
constexpr int kQuizLeft = 1800, kQuizTop = 1350;

// Everything the player could see change, of every window.
struct Snapshot {
    QStringList windows;  // name, shown or hidden, place and size
    QStringList quiz;     // the run and what the quiz window shows of it
    QStringList lessons;  // heading, view and question of the word-list window

    // Builds every list in the order tk::Forms::loaded() gives, and equality compares the lists
    // element by element, so a window loaded, unloaded, shown, hidden, moved or resized between
    // two snapshots makes them differ.
    static Snapshot take() {
        Snapshot s;
        // A Wayland client is never told where its windows are: the compositor
        // places them, so only their sizes are the game's.
        const bool placed = QGuiApplication::platformName() != QLatin1String("wayland");
        // One entry per loaded form; on Wayland left and top are written as 0, so only the name,
        // visibility and size can tell two snapshots apart there.
        for (tk::Form* f : tk::Forms::loaded())
            s.windows << QString("%1 %2 %3,%4 %5x%6")
                             .arg(f->objectName())
                             .arg(f->isVisible() ? "shown" : "hidden")
                             .arg(placed ? f->Left() : 0)
                             .arg(placed ? f->Top() : 0)
                             .arg(f->Width())
                             .arg(f->Height());
        // With no quiz window loaded the quiz list stays empty, so loading or unloading the quiz
        // window alone is enough to make two snapshots differ.
        if (auto* q = loaded<frmMainQuiz2>()) {
            const quiz::RunState& run = q->run();
            // Question index, score, correct count and the answered flag, the flag written as 0 or
            // 1.
            s.quiz << QString::number(run.lngQuestionIndex) << QString::number(run.lngScore)
                   << QString::number(run.intCorrectCount) << QString::number(run.blnAnswered);
            // isVisibleTo(q) records whether each panel is shown within the quiz window, so the
            // panel state is still captured while the quiz window itself is hidden.
            for (const char* name : {"Frame1", "frSetChange"})
                s.quiz << QString::number(q->control<QWidget>(name)->isVisibleTo(q));
            for (const char* name : {"lblQuestion", "lblCurrentScore", "lblSetFinish"})
                s.quiz << q->control<tk::Label>(name)->caption();
            // The captions of the four answer options, named OptionButton1_0 to OptionButton1_3.
            for (int i = 0; i < 4; ++i)
                s.quiz << q->control<tk::OptionButton>("OptionButton1_" + QString::number(i))
                              ->caption();
        }
        // Heading, question text and whether the list picture is shown; like the quiz list, this
        // stays empty while the word-list window is not loaded.
        if (auto* l = loaded<frmLessons>()) {
            s.lessons << l->control<tk::Label>("Label1")->caption()
                      << l->control<tk::Label>("lblQuestion")->caption()
                      << QString::number(l->control<QWidget>("picLessons")->isVisibleTo(l));
        }
        return s;
    }
    // QCOMPARE on two snapshots uses this, and it needs all three lists equal.
    bool operator==(const Snapshot& o) const {
        return windows == o.windows && quiz == o.quiz && lessons == o.lessons;
    }
};

// Sits in the same namespace as Snapshot so QCOMPARE finds it by argument-dependent lookup and can
// print both snapshots when they differ; " || " separates the windows, quiz and word-list parts,
// and " | " separates the entries within each part.
char* toString(const Snapshot& s) {
    return QTest::toString(s.windows.join(" | ") + " || " + s.quiz.join(" | ") + " || " +
                           s.lessons.join(" | "));
}

}  // namespace

// Drives the game only through clicks on named buttons and the answers queued on the session's
// message boxes, and checks which windows are loaded, shown or hidden afterwards, where they stand
// and what they show.
class WindowNavigationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameSession> game;

    // Looked up again on every call rather than kept, so it follows the quiz window even after
    // that window has been unloaded and loaded again.
    frmMainQuiz2& quiz() { return tk::Forms::get<frmMainQuiz2>(); }
    tk::OptionButton* quizOption(int i) {
        return quiz().control<tk::OptionButton>("OptionButton1_" + QString::number(i));
    }

    // The start window's Game, or its Word Lists then the word-list window's Game.
    void openQuiz(bool throughWordLists) {
        // Word Lists hides the start window before the word-list window's Game opens the quiz; the
        // direct Game route leaves only the quiz window to take its place.
        if (throughWordLists) {
            click(button<frmStart>("cmdLessons"));
            click(button<frmLessons>("cmdFullQuiz"));
        } else {
            click(button<frmStart>("cmdMainQuiz"));
        }
        // Both routes move the quiz away from its opening position, so a window later found at
        // kQuizLeft, kQuizTop can only have taken the quiz window's place.
        putQuizAside();
    }

    // On a desktop the window manager frames the window first; the player sees
    // it stand in its place before reading where it is.
    void putQuizAside() {
        QVERIFY(desktop::waitTillPlaced(quiz()));
        // Only the position changes; the width and height are passed back unchanged.
        quiz().Move(kQuizLeft, kQuizTop, quiz().Width(), quiz().Height());
        // Waiting a second time makes later reads of Left and Top return the moved position, not
        // the one held before the move.
        QVERIFY(desktop::waitTillPlaced(quiz()));
    }

    // Continue on the instructions, then one question answered.
    void startPlaying() {
        // Leaves the instructions panel; the option at intCorrectOption then answers the first
        // question correctly, so the score is above zero.
        click(button<frmMainQuiz2>("cmdContinue"));
        click(quizOption(quiz().run().intCorrectOption));
    }

    // The twelve questions of the first set answered; its result panel on screen.
    void playToTheSetChangePanel() {
        startPlaying();
        // For odd q the option clicked is 0, and for even q it is the correct one, so questions 3,
        // 5, 7 and so on take option 0 whether or not it is right, while questions 2, 4, 6 and so
        // on are answered correctly.
        for (int q = 2; q <= 12; ++q) {
            click(button<frmMainQuiz2>("cmdNext"));
            click(quizOption(q % 2 ? 0 : quiz().run().intCorrectOption));
        }
        // One more Next after the twelfth answer is what brings up the set-change panel, and the
        // check below depends on it.
        click(button<frmMainQuiz2>("cmdNext"));
        QVERIFY(quiz().control<QWidget>("frSetChange")->isVisible());
    }

    // The quiz window's size is passed in because the quiz window has been unloaded by the time
    // this runs; target must stand exactly at kQuizLeft, kQuizTop with that width and height.
    void verifyTookTheQuizWindowsPlace(tk::Form& target, int quizWidth, int quizHeight) {
        QVERIFY(target.isVisible());
        QVERIFY(desktop::waitTillPlaced(target));
        QCOMPARE(target.Left(), kQuizLeft);
        QCOMPARE(target.Top(), kQuizTop);
        QCOMPARE(target.Width(), quizWidth);
        QCOMPARE(target.Height(), quizHeight);
    }

private slots:
    // Qt runs init and cleanup around every test function and every data row, so each row starts
    // from a new session.
    void init() { game = std::make_unique<GameSession>(); }
    void cleanup() { game.reset(); }

    void exitFromTheQuizBringsBackTheStartWindowInItsPlace_data() {
        QTest::addColumn<bool>("throughWordLists");
        QTest::newRow("start window unloaded by Game") << false;
        QTest::newRow("start window hidden by Word Lists") << true;
    }
    void exitFromTheQuizBringsBackTheStartWindowInItsPlace() {
        QFETCH(bool, throughWordLists);
        // The QPointer turns null if the start window is deleted, so the later comparison with
        // first.data() cannot touch a destroyed window.
        QPointer<frmStart> first(&tk::Forms::get<frmStart>());
        const QSize startSize(first->Width(), first->Height());
        openQuiz(throughWordLists);
        startPlaying();
        const int width = quiz().Width(), height = quiz().Height();
        // If the sizes were equal, the size checks in verifyTookTheQuizWindowsPlace could not show
        // that the start window took the quiz window's size.
        QVERIFY(QSize(width, height) != startSize);

        const int boxesBefore = game->boxes.count();
        // The Yes is queued before the click, so the confirmation box is answered without blocking
        // the test.
        game->boxes.answer(QMessageBox::Yes);
        click(button<frmMainQuiz2>("cmdExit"));
        // Exactly one box is asked: the back-to-start question, with Yes and No buttons and no
        // icon.
        QCOMPARE(game->boxes.count(), boxesBefore + 1);
        QCOMPARE(game->boxes.last(), msg::kBackToStart);
        QCOMPARE(game->boxes.buttonSets().last(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(game->boxes.icons().last(), QMessageBox::NoIcon);

        QVERIFY(!loaded<frmMainQuiz2>());
        frmStart& start = tk::Forms::get<frmStart>();
        // On the Word Lists route the hidden start window is shown again as the same object; on
        // the direct Game route a different start window is expected.
        QCOMPARE(&start == first.data(), throughWordLists);
        // A start window loaded afresh ran its load step again.
        QCOMPARE(start.control<tk::CommandButton>("cmdExit")->backColor(), tk::rgb(204, 255, 0));
        verifyTookTheQuizWindowsPlace(start, width, height);
        // The word-list window stays loaded, and hidden, only on the route that opened it.
        QCOMPARE(loaded<frmLessons>() != nullptr, throughWordLists);
        if (throughWordLists) QVERIFY(loaded<frmLessons>()->isHidden());
        // ends() stays 0: leaving the quiz this way does not end the program.
        QCOMPARE(game->ends(), 0);
    }

    void wordListsFromTheQuizShowsTheWordListWindowInItsPlace_data() {
        QTest::addColumn<bool>("throughWordLists");
        QTest::newRow("word-list window not loaded") << false;
        QTest::newRow("word-list window hidden on list 4 after a list quiz") << true;
    }
    void wordListsFromTheQuizShowsTheWordListWindowInItsPlace() {
        QFETCH(bool, throughWordLists);
        QPointer<frmLessons> before;
        if (throughWordLists) {
            click(button<frmStart>("cmdLessons"));
            before = &tk::Forms::get<frmLessons>();
            // Three Next clicks move from the first list to the fourth, which is why this row
            // later expects the heading "Lesson # 4".
            for (int i = 0; i < 3; ++i) click(button<frmLessons>("cmdNextLesson"));
            click(button<frmLessons>("cmdLessonQuiz"));
            // The list quiz and the return from it leave the word-list window showing list 4 in
            // its browsing view.
            click(button<frmLessons>("cmdBackToLessons"));
            // The list quiz loaded the quiz window hidden; Game shows that one.
            QPointer<frmMainQuiz2> hiddenQuiz(loaded<frmMainQuiz2>());
            QVERIFY(hiddenQuiz && hiddenQuiz->isHidden());
            click(button<frmLessons>("cmdFullQuiz"));
            // Game reuses the quiz window that the list quiz left hidden instead of loading a
            // second one.
            QCOMPARE(loaded<frmMainQuiz2>(), hiddenQuiz.data());
            QVERIFY(hiddenQuiz->isVisible());
            QVERIFY(before->isHidden());
            putQuizAside();
        } else {
            openQuiz(false);
        }
        startPlaying();
        const int width = quiz().Width(), height = quiz().Height();

        const int boxesBefore = game->boxes.count();
        game->boxes.answer(QMessageBox::Yes);
        click(button<frmMainQuiz2>("cmdLessons"));
        QCOMPARE(game->boxes.count(), boxesBefore + 1);
        QCOMPARE(game->boxes.last(), msg::kToWordLists);
        QCOMPARE(game->boxes.buttonSets().last(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(game->boxes.icons().last(), QMessageBox::NoIcon);

        QVERIFY(!loaded<frmMainQuiz2>());
        frmLessons& lessons = tk::Forms::get<frmLessons>();
        verifyTookTheQuizWindowsPlace(lessons, width, height);
        // Shown as it was left: its list, view and heading, without a new load.
        QCOMPARE(lessons.control<tk::Label>("Label1")->caption(),
                 QString(throughWordLists ? "Lesson # 4" : "Word List # 1"));
        QVERIFY(lessons.control<QWidget>("picLessons")->isVisible());
        // A hidden cmdBackToLessons means the browsing view, not the list-quiz view.
        QVERIFY(lessons.control<QWidget>("cmdBackToLessons")->isHidden());
        if (throughWordLists) {
            QCOMPARE(&lessons, before.data());
            // Pictures are compared as QImage, since QPixmap offers no equality; the picture must
            // be list 4's image from imgLessons.
            QVERIFY(lessons.control<tk::PictureBox>("picLessons")->picture().toImage() ==
                    lessons.imgLessons().ListImages(4).toImage());
            // The start window was hidden by Word Lists, so it stays loaded and hidden; on the
            // direct route Game left none loaded.
            QVERIFY(loaded<frmStart>()->isHidden());
        } else {
            QVERIFY(!loaded<frmStart>());
        }
        QCOMPARE(game->ends(), 0);
    }

    // The word-list window is only ever hidden: reached again through the start window, it
    // shows the list and heading it was left with.
    void theWordListWindowIsFoundAsLeftThroughTheStartWindow() {
        click(button<frmStart>("cmdLessons"));
        QPointer<frmLessons> lessons(&tk::Forms::get<frmLessons>());
        // Two Next clicks go from list 1 to list 3; Game and then a confirmed Exit lead back to
        // the start window, whose Word Lists must show that same list.
        click(button<frmLessons>("cmdNextLesson"));
        click(button<frmLessons>("cmdNextLesson"));
        click(button<frmLessons>("cmdFullQuiz"));
        game->boxes.answer(QMessageBox::Yes);
        click(button<frmMainQuiz2>("cmdExit"));
        click(button<frmStart>("cmdLessons"));
        QCOMPARE(loaded<frmLessons>(), lessons.data());
        QVERIFY(lessons->isVisible());
        QVERIFY(loaded<frmStart>()->isHidden());
        QCOMPARE(lessons->control<tk::Label>("Label1")->caption(), QString("Word List # 3"));
        QVERIFY(lessons->control<tk::PictureBox>("picLessons")->picture().toImage() ==
                lessons->imgLessons().ListImages(3).toImage());
    }

    // Word Lists, Yes, then Game: a new run (new order, score 0, instructions panel).
    void gameAfterComingBackStartsANewRun() {
        openQuiz(false);
        playToTheSetChangePanel();
        QVERIFY(quiz().run().lngScore > 0);
        QList<qint16> order;
        // Question order of the first run, entries 1 to 123, kept to check that the next Game
        // draws a new one.
        for (int i = 1; i <= 123; ++i) order << Module1::intOrder(i);
        QPointer<frmMainQuiz2> old(&quiz());

        game->boxes.answer(QMessageBox::Yes);
        click(button<frmMainQuiz2>("cmdLessons"));
        click(button<frmLessons>("cmdFullQuiz"));
        // Runs pending deleteLater calls now, so that the old quiz window, if scheduled for
        // deletion, is destroyed and the QPointer below reads null without waiting for an event
        // loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        QVERIFY(quiz().isVisible());
        QVERIFY(loaded<frmLessons>()->isHidden());
        // A new run: score 0, question 1, the instructions panel (Frame1) shown and the set-change
        // panel hidden.
        QCOMPARE(quiz().run().lngScore, 0);
        QCOMPARE(quiz().run().lngQuestionIndex, 1);
        QVERIFY(quiz().control<QWidget>("Frame1")->isVisible());
        QVERIFY(!quiz().control<QWidget>("frSetChange")->isVisible());
        QList<qint16> newOrder;
        for (int i = 1; i <= 123; ++i) newOrder << Module1::intOrder(i);
        QVERIFY(newOrder != order);
    }

    void noInAnyConfirmationChangesNothing_data() {
        QTest::addColumn<bool>("throughWordLists");
        QTest::addColumn<bool>("setChangePanel");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("question");
        // Five rows for each route, ten in all; Command3 is only tried with the set-change panel
        // up, and each row carries the question its button must ask.
        for (bool through : {false, true}) {
            const char* from = through ? "via word lists" : "from start";
            QTest::addRow("Exit, %s", from) << through << false << "cmdExit" << msg::kBackToStart;
            QTest::addRow("Word Lists, %s", from)
                << through << false << "cmdLessons" << msg::kToWordLists;
            QTest::addRow("Exit with the set-change panel up, %s", from)
                << through << true << "cmdExit" << msg::kBackToStart;
            QTest::addRow("Word Lists with the set-change panel up, %s", from)
                << through << true << "cmdLessons" << msg::kToWordLists;
            QTest::addRow("the panel's Exit, %s", from)
                << through << true << "Command3" << msg::kNotContinue;
        }
    }
    // Answering No must leave the whole snapshot unchanged, and the program still running.
    void noInAnyConfirmationChangesNothing() {
        QFETCH(bool, throughWordLists);
        QFETCH(bool, setChangePanel);
        QFETCH(QString, buttonName);
        QFETCH(QString, question);
        openQuiz(throughWordLists);
        if (setChangePanel) {
            playToTheSetChangePanel();
        } else {
            startPlaying();
        }
        const Snapshot before = Snapshot::take();
        const int boxesBefore = game->boxes.count();
        game->boxes.answer(QMessageBox::No);
        // The button is looked up by the row's name, so one body serves Exit, Word Lists and the
        // panel's Exit alike.
        click(quiz().control<tk::CommandButton>(buttonName));
        QCOMPARE(game->boxes.count(), boxesBefore + 1);
        QCOMPARE(game->boxes.last(), question);
        QCOMPARE(Snapshot::take(), before);
        QCOMPARE(game->ends(), 0);
    }

    // Cancel on the instructions panel and a confirmed Exit on the set-change panel unload
    // the quiz window. The program ends when that was its last window; when only hidden
    // windows stay, the start window comes back in the quiz window's place.
    void leavingTheQuizFromItsPanels_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("sameStartWindow");
        // Three routes for each button, six rows: after Game alone the quiz window is the last one
        // loaded, so the program ends; after Word Lists the same hidden start window returns;
        // after Game, Word Lists, Yes and Game, another start window is expected.
        for (const char* name : {"Command2", "Command3"}) {
            QTest::addRow("%s after Game", name) << "game" << name << true << false;
            QTest::addRow("%s after Word Lists and Game", name) << "lists" << name << false << true;
            QTest::addRow("%s after Game, Word Lists and Game", name)
                << "game-lists" << name << false << false;
        }
    }
    void leavingTheQuizFromItsPanels() {
        QFETCH(QString, route);
        QFETCH(QString, buttonName);
        QFETCH(bool, ends);
        QFETCH(bool, sameStartWindow);
        QPointer<frmStart> first(&tk::Forms::get<frmStart>());
        // Only the "lists" route goes through Word Lists first; "game" and "game-lists" both start
        // with Game.
        openQuiz(route == "lists");
        if (route == "game-lists") {
            game->boxes.answer(QMessageBox::Yes);
            click(button<frmMainQuiz2>("cmdLessons"));
            click(button<frmLessons>("cmdFullQuiz"));
            putQuizAside();
        }
        // Read before Command3's route plays on, so the size recorded is the quiz window's as the
        // player last set it.
        const int width = quiz().Width(), height = quiz().Height();
        if (buttonName == "Command3") {
            playToTheSetChangePanel();
            // Only the set-change panel's Exit is confirmed, so only Command3 gets a queued Yes;
            // Command2 is clicked on the instructions panel, since Continue is never pressed on
            // that path.
            game->boxes.answer(QMessageBox::Yes);
        }
        // qPrintable turns the row's QString into the const char* name that button<> takes, valid
        // until the end of this statement.
        click(button<frmMainQuiz2>(qPrintable(buttonName)));

        QVERIFY(!loaded<frmMainQuiz2>());
        QCOMPARE(game->ends(), ends ? 1 : 0);
        if (ends) {
            // When the program ends, no form at all is left loaded.
            QVERIFY(tk::Forms::loaded().empty());
            return;
        }
        frmStart* start = loaded<frmStart>();
        QVERIFY(start);
        QCOMPARE(start == first.data(), sameStartWindow);
        verifyTookTheQuizWindowsPlace(*start, width, height);
        QVERIFY(loaded<frmLessons>()->isHidden());
        // The player goes on from there.
        click(start->control<tk::CommandButton>("cmdLessons"));
        QVERIFY(loaded<frmLessons>()->isVisible());
    }

    void theCloseBoxOfEveryWindowIsRefusedInEveryState_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("start window") << "start";
        QTest::newRow("word lists, browsing") << "browse";
        QTest::newRow("word lists, list quiz answered") << "list quiz";
        QTest::newRow("quiz, instructions panel") << "instructions";
        QTest::newRow("quiz, question answered") << "question";
        QTest::newRow("quiz, set-change panel") << "set change";
    }
    void theCloseBoxOfEveryWindowIsRefusedInEveryState() {
        QFETCH(QString, state);
        tk::Form* window = &tk::Forms::get<frmStart>();
        // The word-list states reach that window from the start window; every quiz state opens the
        // quiz through Word Lists, so the start and word-list windows stay hidden behind it.
        if (state == "browse" || state == "list quiz") {
            click(button<frmStart>("cmdLessons"));
            window = &tk::Forms::get<frmLessons>();
            if (state == "list quiz") {
                click(button<frmLessons>("cmdLessonQuiz"));
                // Picking the third option answers the list quiz's question.
                click(window->control<tk::OptionButton>("OptionButton1_2"));
            }
        } else if (state != "start") {
            openQuiz(true);
            window = &quiz();
            if (state == "question") startPlaying();
            if (state == "set change") playToTheSetChangePanel();
        }
        // Waiting until the window is placed keeps a late move by the window manager out of the
        // snapshots.
        QVERIFY(desktop::waitTillPlaced(*window));
        const Snapshot before = Snapshot::take();
        const int boxesBefore = game->boxes.count();
        // The close box must bring up the guard message, with the Information icon and the game's
        // title, and change nothing else.
        player::closeBox(*window);
        QCOMPARE(game->boxes.count(), boxesBefore + 1);
        QCOMPARE(game->boxes.last(), msg::kCloseGuard);
        QCOMPARE(game->boxes.icons().last(), QMessageBox::Information);
        QCOMPARE(game->boxes.titles().last(), QString("Who Wants to Perlitane?"));
        QCOMPARE(Snapshot::take(), before);
        QCOMPARE(game->ends(), 0);
    }

    // The one trapped failure ends the program at once, hidden windows and all.
    void aFailureInTheQuizWindowsNextEndsTheProgram() {
        openQuiz(true);
        startPlaying();
        // A one-entry order table leaves no entry for the next question, so Next fails and shows
        // "Subscript out of range".
        Module1::intOrder = Module1::Table<qint16>(1);  // the next question cannot be read
        click(button<frmMainQuiz2>("cmdNext"));
        QCOMPARE(game->boxes.last(), QString("Subscript out of range"));
        // That one error box ends the program, and no window, hidden or not, stays loaded.
        QCOMPARE(game->ends(), 1);
        QVERIFY(tk::Forms::loaded().empty());
    }

    // Every window shows the program's icon at every size it has; a box, whose
    // icon no window manager draws larger than 128 pixels, without the largest.
    void everyWindowHasTheIconAtEverySizeABoxUpTo128() {
        // Sizes are taken by width and sorted, so the order in which the icon lists them does not
        // matter.
        const auto sizesOf = [](const QIcon& icon) {
            QList<int> sizes;
            for (const QSize& size : icon.availableSizes()) sizes << size.width();
            std::sort(sizes.begin(), sizes.end());
            return sizes;
        };
        openQuiz(true);
        const QList<int> every{16, 22, 24, 32, 48, 64, 128, 256};
        // Opening the quiz through Word Lists leaves three windows loaded: start and word lists
        // hidden, the quiz shown.
        QCOMPARE(tk::Forms::loaded().size(), std::size_t(3));
        for (const tk::Form* window : tk::Forms::loaded())
            QCOMPARE(sizesOf(window->windowIcon()), every);

        QIcon boxIcon;
        // The box raised below has no queued answer, so this handler records its icon and agrees
        // to it.
        game->boxes.answerUnqueuedWith([&boxIcon](QMessageBox& box) {
            boxIcon = box.windowIcon();
            return BoxAnswerer::agree(box);
        });
        click(button<frmMainQuiz2>("cmdContinue"));
        // Next with no option chosen raises the select-an-answer box.
        click(button<frmMainQuiz2>("cmdNext"));
        QCOMPARE(game->boxes.last(), msg::kSelectAnswer);
        // The box's icon has every size but the last one, 256.
        QCOMPARE(sizesOf(boxIcon), every.mid(0, every.size() - 1));
        const QIcon program = programIcon();
        // Each size is drawn at a device pixel ratio of 1 and compared pixel for pixel with the
        // program's own icon.
        for (int size : sizesOf(boxIcon))
            QCOMPARE(boxIcon.pixmap(QSize(size, size), 1.0).toImage(),
                     program.pixmap(QSize(size, size), 1.0).toImage());
    }
};

ZENTHAR_TEST_MAIN(WindowNavigationTest)
#include "test_window_navigation.moc"
