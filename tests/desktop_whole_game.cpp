// SPDX-License-Identifier: GPL-3.0-or-later
// One whole game on a desktop with a window manager, as a player plays it:
// from the start window through all ten sets and a new run back to the start
// window, by keys and clicks, every box seen where it belongs and answered.
#include <QMessageBox>
#include <QtTest>

#include "quiz/frmMainQuiz2.h"
#include "start/frmStart.h"
#include "support/Desktop.h"
#include "support/GameSession.h"
#include "support/Player.h"
#include "support/Prompts.h"
#include "support/TestMain.h"
#include "toolkit/Controls.h"
#include "vocabulary/Module1.h"

using desktop::restingPlace;
using player::click;

namespace {

// The set a position closes, or 0: twelve questions a set, fifteen in the last.
int setEndingAt(int position) {
    if (position == 123) return 10;
    return position % 12 == 0 && position < 120 ? position / 12 : 0;
}

}  // namespace

class DesktopWholeGameTest : public QObject {
    Q_OBJECT

    GameSession* game = nullptr;
    QStringList boxesSeen;
    QStringList boxFaults;

    frmMainQuiz2& quiz() { return tk::Forms::get<frmMainQuiz2>(); }
    tk::CommandButton* quizButton(const char* name) {
        return quiz().control<tk::CommandButton>(name);
    }
    tk::OptionButton* option(int i) {
        return quiz().control<tk::OptionButton>("OptionButton1_" + QString::number(i));
    }

    // Every box comes from the quiz window: seen on screen over it, then
    // answered by Return, Escape or a click, as the box asks.
    MessageBoxes::Answer lookAndAnswer(QMessageBox& box) {
        const QString prompt = box.property("prompt").toString();
        boxesSeen << prompt.left(40);
        if (!QTest::qWaitFor([&] { return desktop::settled(box); }, 5000)) {
            boxFaults << "never on screen: " + prompt;
            return {QMessageBox::No};
        }
        const QString fault = desktop::placementOfBox(box, quiz());
        if (!fault.isEmpty()) boxFaults << fault + ": " + prompt;
        if (prompt.startsWith(msg::kAnswerKeys)) return {QMessageBox::NoButton, Qt::Key_Return};
        if (prompt.startsWith(msg::kSelectAnswer)) return {QMessageBox::NoButton, Qt::Key_Escape};
        if (prompt.startsWith(msg::kBackToStart)) return {QMessageBox::Yes};
        boxFaults << "unexpected box: " + prompt;
        return {QMessageBox::No};
    }

    // The window manager gives the keyboard back to the quiz window when a box goes.
    void waitForTheKeyboard() {
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&quiz()));
    }

    void type(Qt::Key key, const char* text, Qt::KeyboardModifiers modifiers = {}) {
        waitForTheKeyboard();
        player::typeKey(key, modifiers, QString::fromLatin1(text));
    }

    // The player's answer, by the option's number key or a click on it.
    void answer(int position, int chosen) {
        if (position % 2) {
            static const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
            const char text[] = {char('1' + chosen), 0};
            type(digits[chosen], text);
        } else {
            click(option(chosen));
        }
    }

    // On, by n, Alt+N, Return on Next (which has the focus after an answer), or a click.
    void goOn(int position) {
        switch (position % 4) {
            case 0:
                type(Qt::Key_N, "n");
                break;
            case 1:
                type(Qt::Key_N, "", Qt::AltModifier);
                break;
            case 2:
                type(Qt::Key_Return, "\r");
                break;
            default:
                click(quizButton("cmdNext"));
                break;
        }
    }

private slots:
    void aWholeGameFromTheStartWindowBackToIt() {
        GameSession session;
        game = &session;
        session.boxes.answerUnqueuedWith([this](QMessageBox& box) { return lookAndAnswer(box); });

        frmStart* start = &tk::Forms::get<frmStart>();
        QVERIFY(desktop::waitTillPlaced(*start));
        const desktop::Seen home = restingPlace(*start);

        click(start->control<tk::CommandButton>("cmdMainQuiz"));
        QVERIFY(desktop::waitTillPlaced(quiz()));
        const desktop::Seen quizPlace = restingPlace(quiz());
        QCOMPARE(quizPlace.frame.topLeft(), home.frame.topLeft());

        click(quizButton("cmdContinue"));
        QTRY_COMPARE(boxesSeen.size(), 1);

        qint32 score = 0;
        qint16 right = 0;
        for (int position = 1; position <= 123; ++position) {
            QCOMPARE(quiz().run().lngQuestionIndex, position);
            if (position == 5) {  // the slip: on before an answer
                type(Qt::Key_N, "n");
                QTRY_COMPARE(boxesSeen.size(), 2);
                QCOMPARE(boxesSeen.last(), msg::kSelectAnswer.left(40));
                QCOMPARE(quiz().run().lngQuestionIndex, position);
            }
            const int correct = quiz().run().intCorrectOption;
            const bool wrong = position % 5 == 0;
            answer(position, wrong ? (correct + 1 + position % 3) % 4 : correct);
            QCOMPARE(quiz().run().blnAnswered, qint16(-1));
            if (!wrong) {
                score += Module1::intCount(quiz().run().intWord);
                ++right;
            }
            QCOMPARE(quiz().run().lngScore, score);
            goOn(position);

            const int set = setEndingAt(position);
            if (!set) continue;
            auto* summary = quiz().control<tk::Frame>("frSetChange");
            QTRY_VERIFY(summary->isVisible());
            const QString result = quiz().control<tk::Label>("lblSetFinish")->caption();
            QVERIFY2(result.contains(set == 10 ? QString("completed all sets")
                                               : QString("completed Set # %1\r\n").arg(set)),
                     qPrintable(result));
            QVERIFY2(result.contains(QString(" %1 out of ").arg(score)), qPrintable(result));
            QVERIFY2(result.contains(QString("answered correct: %1\r\n").arg(right)),
                     qPrintable(result));
            // The game has stayed where it started.
            QCOMPARE(restingPlace(quiz()).frame, quizPlace.frame);
            if (set == 10) break;
            if (set % 2) {
                type(Qt::Key_Return, "\r");  // Continue has the focus
            } else {
                click(quizButton("Command1"));
            }
            QTRY_VERIFY(!summary->isVisible());
        }
        QCOMPARE(quiz().run().lngQuestionIndex, 123);
        QCOMPARE(quizButton("Command1")->caption(), QString("Re-start"));

        click(quizButton("Command1"));
        QCOMPARE(quiz().run().lngQuestionIndex, 1);
        QCOMPARE(quiz().run().lngScore, 0);
        QCOMPARE(quiz().control<tk::Label>("lblSetNo")->caption(), QString("SET # 1"));

        click(quizButton("cmdExit"));
        QTRY_VERIFY(!tk::Forms::isLoaded<frmMainQuiz2>());
        QCOMPARE(boxesSeen.size(), 3);
        QCOMPARE(boxesSeen.last(), msg::kBackToStart.left(40));
        start = &tk::Forms::get<frmStart>();
        QVERIFY(desktop::waitTillPlaced(*start));
        const desktop::Seen back = restingPlace(*start);
        QCOMPARE(back.frame, quizPlace.frame);
        QCOMPARE(back.client, quizPlace.client);
        QCOMPARE(boxFaults, QStringList());
        QCOMPARE(game->ends(), 0);
        game = nullptr;
    }
};

ZENTHAR_TEST_MAIN(DesktopWholeGameTest)
#include "desktop_whole_game.moc"
