// SPDX-License-Identifier: GPL-3.0-or-later
// Slips of the hand a player makes on the quiz window: an access key and a
// click close together, Return after answering No, double clicks.
#include <QtTest>

#include "support/MessageBoxes.h"
#include "support/Player.h"
#include "support/Prompts.h"
#include "support/QuizDriver.h"
#include "support/TestMain.h"

namespace {

enum class Where { Question, Summary, Review };
}  // namespace
Q_DECLARE_METATYPE(Where)

class SlipsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QuizDriver> quiz;
    std::unique_ptr<MessageBoxes> boxes;

    frmMainQuiz2& form() { return quiz->form(); }
    int position() { return quiz->run().lngQuestionIndex; }

    // The window takes the keyboard again, as a desktop gives it back after a box.
    void activate() { QVERIFY(player::activate(form())); }

    // The quiz on question 1, past the instructions and their box.
    void startPlaying() {
        quiz->open();
        quiz->click("cmdContinue");
        QCOMPARE(boxes->count(), 1);
        activate();
    }

    void answerAndGoOn(bool right = true) {
        quiz->clickOption(right ? quiz->correctIndex() : quiz->wrongIndex());
        quiz->click("cmdNext");
    }

    // The set summary of set 1, the last question answered wrong.
    void playToTheSummary() {
        for (int i = 1; i < 12; ++i) answerAndGoOn();
        answerAndGoOn(false);
        QVERIFY(quiz->shown("frSetChange"));
    }

    void goTo(Where where) {
        startPlaying();
        if (where == Where::Question) return;
        playToTheSummary();
        if (where == Where::Review) {
            quiz->click("cmdWrongAnswers");
            QVERIFY(quiz->shown("frWrongAnswers"));
        }
    }

private slots:
    void init() {
        quiz = std::make_unique<QuizDriver>();
        boxes = std::make_unique<MessageBoxes>();
    }
    void cleanup() {
        quiz.reset();
        boxes.reset();
    }

    // Alt+N clicks Next when pressed, not a moment later inside the box of a
    // button clicked meanwhile; the player reads that box for a while.
    void anAccessKeyClicksAtOnceAndOnce_data() {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QStringList>("prompts");
        QTest::newRow("unanswered question")
            << false << QStringList{msg::kSelectAnswer, msg::kBackToStart};
        QTest::newRow("answered question") << true << QStringList{msg::kBackToStart};
    }
    void anAccessKeyClicksAtOnceAndOnce() {
        QFETCH(bool, answered);
        QFETCH(QStringList, prompts);
        startPlaying();
        if (answered) quiz->clickOption(quiz->correctIndex());
        const int before = position();
        boxes->setReadingTime(250);
        if (!answered) boxes->answer(QMessageBox::Ok);
        boxes->answer(QMessageBox::No);

        player::typeKey(Qt::Key_N, Qt::AltModifier);
        QCOMPARE(position(), before + (answered ? 1 : 0));
        quiz->click("cmdExit");
        QTest::qWait(300);

        QCOMPARE(boxes->prompts().mid(1), prompts);  // after the instructions' box
        QCOMPARE(boxes->mostOpenAtOnce(), 1);
        QCOMPARE(position(), before + (answered ? 1 : 0));
        QVERIFY(tk::Forms::isLoaded<frmMainQuiz2>());
    }

    // Escape typed as a box comes up, before the desktop has given the box the
    // keyboard, does not reach the practice panel's Back beneath it.
    void escapeAsABoxComesUpLeavesThePanelBeneath() {
        goTo(Where::Review);
        quiz->click("cmdWrongPractise");
        QVERIFY(quiz->shown("frPractice"));
        boxes->answerUnqueuedWith([&](QMessageBox& box) {
            QApplication::setActiveWindow(&form());
            QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
            return MessageBoxes::Answer{QMessageBox::Ok};
        });

        quiz->click("cmdPracticeNext");
        QTRY_COMPARE(boxes->count(), 2);
        QCOMPARE(boxes->last(), msg::kSelectAnswer);
        QVERIFY(quiz->shown("frPractice"));
        QVERIFY(quiz->button("cmdPracticeNext")->isVisible());
    }

    // Return on a box whose Yes throws the run away answers No, as do Escape
    // and the close box; the keys then go where they did before the box.
    void aBoxThatDiscardsTheRunDefaultsToNo_data() {
        QTest::addColumn<Where>("where");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("answerBy");  // 0 Return, 1 Escape, 2 close box
        const struct {
            const char* name;
            Where where;
            const char* button;
            QString prompt;
        } boxesOf[] = {{"Exit", Where::Question, "cmdExit", msg::kBackToStart},
                       {"Word Lists", Where::Question, "cmdLessons", msg::kToWordLists},
                       {"panel's Exit", Where::Summary, "Command3", msg::kNotContinue}};
        const char* ways[] = {"Return", "Escape", "close box"};
        for (const auto& b : boxesOf)
            for (int way = 0; way < 3; ++way)
                QTest::addRow("%s, %s", b.name, ways[way])
                    << b.where << QString(b.button) << b.prompt << way;
    }
    void aBoxThatDiscardsTheRunDefaultsToNo() {
        QFETCH(Where, where);
        QFETCH(QString, button);
        QFETCH(QString, prompt);
        QFETCH(int, answerBy);
        goTo(where);
        const int before = position();
        const auto answerByTheWay = [&] {
            if (answerBy == 0) boxes->answerByKey(Qt::Key_Return);
            if (answerBy == 1) boxes->answerByKey(Qt::Key_Escape);
            if (answerBy == 2) boxes->answerByCloseBox();
        };
        answerByTheWay();
        boxes->answerByKey(Qt::Key_Return);  // whatever the next Return raises

        quiz->click(button);
        QCOMPARE(boxes->last(), prompt);
        QVERIFY(tk::Forms::isLoaded<frmMainQuiz2>());
        activate();
        player::typeKey(Qt::Key_Return);  // the slip: Return again
        QVERIFY(tk::Forms::isLoaded<frmMainQuiz2>());
        QCOMPARE(position(), before);
        if (where != Where::Question) return;

        // The Return went to Next, which asked for an answer; 1 to 4 answer at once.
        QCOMPARE(boxes->last(), msg::kSelectAnswer);
        QCOMPARE(form().focusWidget(), quiz->button("cmdNext"));
        activate();
        player::typeKey(Qt::Key_2, {}, "2");
        QVERIFY(quiz->run().blnAnswered);
        QCOMPARE(boxes->pending(), 0);
    }

    // Tab moves the focus off Next; the answer keys and n still work.
    void theAnswerKeysWorkWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        for (const char* name : {"cmdLessons", "cmdExit", "cmdClue2", "OptionButton1_2"})
            QTest::newRow(name) << QString(name);
    }
    void theAnswerKeysWorkWhereverTheFocusIs() {
        QFETCH(QString, focus);
        startPlaying();
        form().findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
        player::typeKey(Qt::Key_3, {}, "3");
        QVERIFY(quiz->run().blnAnswered);
        QCOMPARE(quiz->option(2)->value(), true);
        player::typeKey(Qt::Key_N, {}, "n");
        QCOMPARE(position(), 2);
        QCOMPARE(boxes->count(), 1);  // the instructions' box only
    }

    // The second press of a double click finds another control under the
    // pointer once the first click has changed the window: it clicks nothing.
    void theSecondPressOfADoubleClickClicksNothingNew_data() {
        QTest::addColumn<Where>("where");
        QTest::addColumn<int>("answered");  // questions answered before, in set 1
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("positionAfter");
        QTest::addColumn<QString>("panelAfter");  // empty for the question area
        QTest::newRow("Continue over the quiz's Exit")
            << Where::Summary << 0 << "Command1" << 13 << "";
        QTest::newRow("Back to Score Summary over the panel's Exit")
            << Where::Review << 0 << "cmdWrongBack" << 12 << "frSetChange";
        QTest::newRow("Next on question 11 shows question 12")
            << Where::Question << 11 << "cmdNext" << 12 << "";
        QTest::newRow("Next on question 1 shows question 2")
            << Where::Question << 1 << "cmdNext" << 2 << "";
        QTest::newRow("Show Clue, whose place is bare after the first click")
            << Where::Question << 0 << "cmdClue2" << 1 << "";
    }
    void theSecondPressOfADoubleClickClicksNothingNew() {
        QFETCH(Where, where);
        QFETCH(int, answered);
        QFETCH(QString, button);
        QFETCH(int, positionAfter);
        QFETCH(QString, panelAfter);
        goTo(where);
        for (int i = 1; i < answered; ++i) answerAndGoOn();
        if (answered) quiz->clickOption(quiz->correctIndex());
        const int boxesBefore = boxes->count();

        player::doubleClick(quiz->button(button));

        QCOMPARE(boxes->count(), boxesBefore);
        QVERIFY(tk::Forms::isLoaded<frmMainQuiz2>());
        QCOMPARE(position(), positionAfter);
        for (const char* panel : {"Frame1", "frSetChange", "frWrongAnswers"})
            QCOMPARE(quiz->shown(panel), panelAfter == QLatin1String(panel));
    }

    // A double click on an option answers it, once.
    void aDoubleClickOnAnOptionAnswersOnce() {
        startPlaying();
        const qint16 points = quiz->points();
        player::doubleClick(quiz->option(quiz->correctIndex()));
        QVERIFY(quiz->run().blnAnswered);
        QCOMPARE(quiz->run().lngScore, qint32(points));
        QCOMPARE(quiz->run().intCorrectCount, qint16(1));
        QCOMPARE(boxes->count(), 1);  // the instructions' box only
    }
};

ZENTHAR_TEST_MAIN(SlipsTest)
#include "test_slips.moc"
