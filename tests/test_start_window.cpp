// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QtTest>
#include <memory>

#include "program/IdlePreparation.h"
#include "quiz/frmMainQuiz2.h"
#include "start/frmStart.h"
#include "support/GameSession.h"
#include "support/Player.h"
#include "support/Prompts.h"
#include "support/TestMain.h"
#include "toolkit/Controls.h"
#include "wordlists/frmLessons.h"

using player::click;
using player::loaded;

// Tests of the start window, each against a fresh GameSession made in init and destroyed in
// cleanup, so loaded windows, counted program ends and recorded message boxes never carry over
// from one test to the next.
class StartWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameSession> game;

    // In the forms tests, tk::Forms::get loads a window on its first reference and returns that
    // same object afterwards; here the session already has the start window loaded, as the first
    // test checks.
    frmStart& start() { return tk::Forms::get<frmStart>(); }
    tk::CommandButton* button(const char* name) { return start().control<tk::CommandButton>(name); }
    // Looked up as a child of the start window, so this is null when no such child exists; the
    // preparation test checks for that before using it.
    IdlePreparation* preparation() { return start().findChild<IdlePreparation*>(); }

    // Runs the event loop one pass at a time until `done` holds, so that a
    // test can act between two steps of the preparation.
    template <class Predicate>
    bool runUntil(Predicate done) {
        // Polls for at most 5000 ms. The result comes from one last call of done(), so a predicate
        // that turns true on the final pass still counts as success.
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 5000) QCoreApplication::processEvents();
        return done();
    }

private slots:
    void init() { game = std::make_unique<GameSession>(); }
    void cleanup() { game.reset(); }

    // The wait for activation comes before the focus check, because QApplication::focusWidget
    // reports keyboard focus, which only an active window holds.
    void theStartWindowIsTheOnlyWindowAtStartWithTheFocusOnGame() {
        QCOMPARE(tk::Forms::loaded().size(), std::size_t(1));
        QVERIFY(start().isVisible());
        QCOMPARE(start().windowTitle(), QString("Who Wants to Perlitane?"));
        QCOMPARE(start().size(), QSize(640, 551));
        QVERIFY(QTest::qWaitForWindowActive(&start()));
        QCOMPARE(QApplication::focusWidget(), button("cmdMainQuiz"));
    }

    void itsLoadPaintsTheButtonsAndTheAddressBox() {
        // The two arrays are read in step: names[i] pairs with captions[i], and all three buttons
        // must share the back colour rgb(204, 255, 0).
        const char* const names[] = {"cmdMainQuiz", "cmdLessons", "cmdExit"};
        const char* const captions[] = {"Game", "Word Lists", "Exit"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(button(names[i])->caption(), QString(captions[i]));
            QCOMPARE(button(names[i])->backColor(), tk::rgb(204, 255, 0));
            QVERIFY(button(names[i])->isVisible());
        }
        QCOMPARE(start().control<tk::Label>("Label1")->caption(),
                 QString("Version 1.1.0  (Oct. 2007)"));
        // The address text must end in CR LF, and its background is read from the palette's Base
        // role.
        auto* text = start().control<tk::TextBox>("Text1");
        QCOMPARE(text->text(),
                 QString("To subscribe to free email-based short course lessons and to receive "
                         "free games, please visit our website www.example.org\r\n"));
        QCOMPARE(text->palette().color(QPalette::Base), QColor(0, 81, 0));
    }

    // Game unloads the start window rather than hiding it, so loaded<frmStart>() becomes null.
    // Even so, no program end is counted, because the quiz window is still loaded.
    void gameShowsTheQuizWindowAndUnloadsTheStartWindow() {
        click(button("cmdMainQuiz"));
        QVERIFY(loaded<frmMainQuiz2>() && loaded<frmMainQuiz2>()->isVisible());
        QVERIFY(!loaded<frmStart>());
        QVERIFY(!loaded<frmLessons>());
        QCOMPARE(game->ends(), 0);
    }

    // Unlike Game, Word Lists keeps the very same start window object, compared by pointer with
    // the one taken before the click, and only hides it.
    void wordListsShowsTheWordListWindowAndHidesTheStartWindow() {
        frmStart* before = &start();
        click(button("cmdLessons"));
        QVERIFY(loaded<frmLessons>() && loaded<frmLessons>()->isVisible());
        QCOMPARE(loaded<frmStart>(), before);
        QVERIFY(before->isHidden());
        QVERIFY(!loaded<frmMainQuiz2>());
        QCOMPARE(game->ends(), 0);
    }

    // Each row adds windows that stay loaded but hidden before Exit is pressed: none, the
    // word-list window, or both the word-list and quiz windows.
    void exitEndsTheProgramWhateverElseIsLoaded_data() {
        QTest::addColumn<bool>("wordListsHidden");
        QTest::addColumn<bool>("quizHidden");
        QTest::newRow("start window alone") << false << false;
        QTest::newRow("word-list window hidden") << true << false;
        QTest::newRow("both other windows hidden") << true << true;
    }
    // Whatever is loaded, Exit must count exactly one program end and leave no window loaded.
    void exitEndsTheProgramWhateverElseIsLoaded() {
        QFETCH(bool, wordListsHidden);
        QFETCH(bool, quizHidden);
        // Only this path shows a message box, which the final count expects: one box when the
        // word-list window was used, none otherwise.
        if (wordListsHidden) {
            // Word Lists, Game, then Exit back to the start window: the word-list window stays
            // loaded and hidden.
            click(button("cmdLessons"));
            click(tk::Forms::get<frmLessons>().control<tk::CommandButton>("cmdFullQuiz"));
            game->boxes.answer(QMessageBox::Yes);
            click(tk::Forms::get<frmMainQuiz2>().control<tk::CommandButton>("cmdExit"));
            QVERIFY(start().isVisible());
            QVERIFY(loaded<frmLessons>()->isHidden());
        }
        // Fetching the quiz window through the registry is enough to load it hidden, which gives
        // Exit a third loaded window to clear.
        if (quizHidden)
            tk::Forms::get<frmMainQuiz2>();  // read for its pictures, as a list quiz does
        click(button("cmdExit"));
        QCOMPARE(game->ends(), 1);
        QVERIFY(tk::Forms::loaded().empty());
        QCOMPARE(game->boxes.count(), wordListsHidden ? 1 : 0);
    }

    // At the start, the preparation has done no step and is not running. Steps begin only once the
    // event loop runs, there are more than two of them, and after the last one it stops, leaving
    // the start window shown with focus on Game.
    void leftAloneItPreparesTheOtherWindowsOnlyAfterItsFirstPaint() {
        // The QPointer turns null if the preparation object is deleted, which the Game rows of the
        // next test rely on.
        QPointer<IdlePreparation> steps = preparation();
        QVERIFY(steps);
        QCOMPARE(steps->stepsDone(), 0);
        QVERIFY(!steps->running());
        QVERIFY(runUntil([&] { return steps->stepsDone() > 0; }));
        QVERIFY(steps->stepCount() > 2);
        QVERIFY(runUntil([&] { return steps->stepsDone() == steps->stepCount(); }));
        QVERIFY(!steps->running());
        QVERIFY(start().isVisible());
        QCOMPARE(QApplication::focusWidget(), button("cmdMainQuiz"));
    }

    // A stepsFirst of 0 leaves before any step has run; a value of 2 leaves part way through.
    void leavingStopsThePreparationAndChangesNothingElse_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("stepsFirst");
        QTest::newRow("Game before it begins") << "cmdMainQuiz" << 0;
        QTest::newRow("Game while it runs") << "cmdMainQuiz" << 2;
        QTest::newRow("Word Lists before it begins") << "cmdLessons" << 0;
        QTest::newRow("Word Lists while it runs") << "cmdLessons" << 2;
    }
    void leavingStopsThePreparationAndChangesNothingElse() {
        QFETCH(QString, choice);
        QFETCH(int, stepsFirst);
        QPointer<IdlePreparation> steps = preparation();
        // With stepsFirst 0 the predicate holds at once, so no events are processed and the click
        // lands before any step.
        QVERIFY(runUntil([&] { return steps->stepsDone() >= stepsFirst; }));
        const int before = steps->stepsDone();
        // The click must come before the last step, unless the preparation has no steps at all.
        QVERIFY(before < steps->stepCount() || steps->stepCount() == 0);
        click(button(qPrintable(choice)));
        // The 100 ms wait processes events, so any step that still ran after the click would show
        // up in stepsDone.
        QTest::qWait(100);
        // Game deletes the preparation along with the start window, and the QPointer becomes null,
        // yet the quiz and its text box still appear. Word Lists keeps the preparation alive but
        // stopped, with its step count unchanged.
        if (choice == "cmdMainQuiz") {
            QVERIFY(!steps);
            frmMainQuiz2* quiz = loaded<frmMainQuiz2>();
            QVERIFY(quiz && quiz->isVisible());
            QVERIFY(quiz->control<tk::TextBox>("Text1_1")->isVisible());
        } else {
            QVERIFY(steps && !steps->running());
            QCOMPARE(steps->stepsDone(), before);
            QVERIFY(loaded<frmLessons>() && loaded<frmLessons>()->isVisible());
        }
        QCOMPARE(game->ends(), 0);
    }

    // Pressing the close box must record exactly one Information prompt carrying the guard text,
    // keep the window visible and count no end.
    void theCloseBoxIsRefusedWithAMessage() {
        player::closeBox(start());
        QCOMPARE(game->boxes.prompts(), QStringList{msg::kCloseGuard});
        QCOMPARE(game->boxes.icons(), QList<QMessageBox::Icon>{QMessageBox::Information});
        QVERIFY(start().isVisible());
        QCOMPARE(game->ends(), 0);
    }
};

// The generated test_start_window.moc, included right after this line, supplies the meta-object
// code for the Q_OBJECT class defined in this .cpp file.
ZENTHAR_TEST_MAIN(StartWindowTest)
#include "test_start_window.moc"
