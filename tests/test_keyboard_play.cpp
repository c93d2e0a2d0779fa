// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

#include "quiz/frmMainQuiz2.h"
#include "start/frmStart.h"
#include "support/GameSession.h"
#include "support/Player.h"
#include "support/Prompts.h"
#include "support/QuizDriver.h"
#include "support/TestMain.h"
#include "toolkit/Controls.h"
#include "vocabulary/Module1.h"
#include "vocabulary/QuestionOptions.h"
#include "wordlists/ListRanges.h"
#include "wordlists/frmLessons.h"

namespace {

// Answers every message box with the Return key, as a player without a mouse
// does.
struct KeyboardBoxes : MessageBoxes {
    KeyboardBoxes() {
        answerUnqueuedWith([](QMessageBox&) {
            return Answer{QMessageBox::NoButton, Qt::Key_Return};
        });
    }
};

// The game from its start window with every message box answered from the keyboard.
using KeyboardSession = GameSessionWith<KeyboardBoxes>;

// The one window on screen; the desktop would have made it the active one
// again after a message box.
QWidget* windowOnScreen() {
    QWidget* shown = nullptr;
    for (tk::Form* form : tk::Forms::loaded())
        if (form->isVisible()) shown = form;
    return shown;
}

QWidget* focused() {
    QWidget* window = windowOnScreen();
    if (window && !player::activate(*window)) return nullptr;
    return QApplication::focusWidget();
}

QString focusName() {
    QWidget* w = focused();
    return w ? w->objectName() : QStringLiteral("(nothing)");
}

// A key typed into whatever has the focus; false if nothing has it.
bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = QString()) {
    QWidget* w = focused();
    if (!w) return false;
    QTest::sendKeyEvent(QTest::Click, w, key, text, modifiers);
    return true;
}
bool type(char c) {
    return press(Qt::Key(QChar(c).toUpper().unicode()), Qt::NoModifier, QString(QLatin1Char(c)));
}

// Tab until the focus reaches the control named `name`, at most once round
// the window.
bool tabTo(const QString& name) {
    for (int i = 0; i < 20; ++i) {
        if (focusName() == name) return true;
        if (!press(Qt::Key_Tab)) return false;
    }
    return false;
}

frmMainQuiz2& quizWindow() {
    return tk::Forms::get<frmMainQuiz2>();
}

}  // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT

private slots:
    // From the start window to the end of the last set, with the review of the
    // wrong answers on the way, without a mouse.
    void wholeRunByKeys() {
        KeyboardSession game;
        const auto prompts = [&game] { return game.boxes.prompts(); };
        QCOMPARE(focusName(), QStringLiteral("cmdMainQuiz"));
        QVERIFY(press(Qt::Key_Return));
        QVERIFY(tk::Forms::isLoaded<frmMainQuiz2>() && quizWindow().isVisible());
        QCOMPARE(focusName(), QStringLiteral("cmdContinue"));
        QVERIFY(press(Qt::Key_Return));
        QCOMPARE(prompts().size(), 1);
        QCOMPARE(focusName(), QStringLiteral("cmdNext"));

        int wrongAnswers = 0;
        int sets = 0;
        while (sets < 10) {
            const quiz::RunState& run = quizWindow().run();
            // One wrong answer in the first set, for the review.
            const bool answerWrong = run.lngQuestionIndex == 2;
            const int option = answerWrong ? (run.intCorrectOption + 1) % 4 : run.intCorrectOption;
            wrongAnswers += answerWrong;
            QVERIFY(type(char('1' + option)));
            QCOMPARE(int(run.blnAnswered), -1);
            QVERIFY(type('n'));
            if (!quizWindow().control<tk::Frame>("frSetChange")->isVisible()) continue;

            ++sets;
            QCOMPARE(focusName(), QStringLiteral("Command1"));
            if (sets == 1) {
                QVERIFY2(tabTo("cmdWrongAnswers"), qPrintable(focusName()));
                QVERIFY(press(Qt::Key_Return));
                QVERIFY(quizWindow().control<tk::Frame>("frWrongAnswers")->isVisible());
                QCOMPARE(focusName(), QStringLiteral("cmdWrongBack"));
                QVERIFY(press(Qt::Key_Return));
                QVERIFY(quizWindow().control<tk::Frame>("frSetChange")->isVisible());
                QVERIFY(press(Qt::Key_Tab, Qt::ShiftModifier));
                QVERIFY(press(Qt::Key_Tab, Qt::ShiftModifier));
                QCOMPARE(focusName(), QStringLiteral("Command1"));
            }
            if (sets == 10) break;
            QVERIFY(press(Qt::Key_Return));
            QVERIFY(!quizWindow().control<tk::Frame>("frSetChange")->isVisible());
            QCOMPARE(quizWindow().control<tk::Label>("lblSetNo")->caption(),
                     "SET # " + QString::number(sets + 1));
            QCOMPARE(focusName(), QStringLiteral("cmdNext"));
        }
        QCOMPARE(quizWindow().run().lngQuestionIndex, 123);
        QCOMPARE(quizWindow().run().intCorrectCount, qint16(123 - wrongAnswers));
        QCOMPARE(quizWindow().control<tk::CommandButton>("Command1")->caption(), "Re-start");
        QCOMPARE(prompts().size(), 1);
        QCOMPARE(game.ends(), 0);
    }

    // The quiz of word list 2, reached from the start window, answered with Tab
    // and Space, moved on with Return.
    void listQuizByKeys() {
        KeyboardSession game;
        const auto prompts = [&game] { return game.boxes.prompts(); };
        QVERIFY(press(Qt::Key_Tab));
        QCOMPARE(focusName(), QStringLiteral("cmdLessons"));
        QVERIFY(press(Qt::Key_Return));
        frmLessons& lessons = tk::Forms::get<frmLessons>();
        QVERIFY(lessons.isVisible());
        QVERIFY2(tabTo("cmdNextLesson"), qPrintable(focusName()));
        QVERIFY(press(Qt::Key_Return));
        QCOMPARE(lessons.control<tk::Label>("Label1")->caption(), "Word List # 2");
        QVERIFY2(tabTo("cmdLessonQuiz"), qPrintable(focusName()));
        QVERIFY(press(Qt::Key_Return));
        QVERIFY(lessons.control<tk::CommandButton>("cmdNext")->isVisible());

        const wordlists::ListRange range = wordlists::listRange(2);
        for (int w = range.firstWord; w <= range.lastWord; ++w) {
            int correct = -1;
            for (int i = 0; i < 4; ++i) {
                const auto* option =
                    lessons.control<tk::OptionButton>("OptionButton1_" + QString::number(i));
                if (vocabulary::readsLike(option->caption(), Module1::strMeaning(w))) correct = i;
            }
            QVERIFY(correct >= 0);
            const QString name = "OptionButton1_" + QString::number(correct);
            QVERIFY2(tabTo(name), qPrintable(focusName()));
            QVERIFY(press(Qt::Key_Space));
            const auto* chosen = lessons.control<tk::OptionButton>(name);
            QVERIFY(chosen->value());
            QVERIFY2(chosen->caption().endsWith(" (Correct)"), qPrintable(chosen->caption()));
            QVERIFY2(tabTo("cmdNext"), qPrintable(focusName()));
            QVERIFY(press(Qt::Key_Return));
        }
        QCOMPARE(prompts(), QStringList{msg::kListFinished});
        QVERIFY2(tabTo("cmdBackToLessons"), qPrintable(focusName()));
        QVERIFY(press(Qt::Key_Return));
        QVERIFY(lessons.control<tk::PictureBox>("picLessons")->isVisible());
        QCOMPARE(game.ends(), 0);
    }

    // The quiz of word list 1 played with the answer keys alone, from the
    // focus the start of the quiz leaves: every word answered, some wrongly,
    // half of them on an Arabic layout; the captions keep no key number.
    void listQuizByAnswerKeys() {
        KeyboardSession game;
        const auto prompts = [&game] { return game.boxes.prompts(); };
        QVERIFY(press(Qt::Key_Tab));
        QVERIFY(press(Qt::Key_Return));
        frmLessons& lessons = tk::Forms::get<frmLessons>();
        QVERIFY2(tabTo("cmdLessonQuiz"), qPrintable(focusName()));
        QVERIFY(press(Qt::Key_Return));
        auto option = [&](int i) {
            return lessons.control<tk::OptionButton>("OptionButton1_" + QString::number(i));
        };
        const QString arabicDigits = QStringLiteral("١٢٣٤");
        const wordlists::ListRange range = wordlists::listRange(1);
        for (int w = range.firstWord; w <= range.lastWord; ++w) {
            QCOMPARE(lessons.listQuiz().intWordNo, qint16(w + 1));
            int correct = -1;
            for (int i = 0; i < 4; ++i)
                if (vocabulary::readsLike(option(i)->caption(), Module1::strMeaning(w)))
                    correct = i;
            QVERIFY(correct >= 0);
            const bool wrong = w % 3 == 0;
            const int chosen = wrong ? (correct + 2) % 4 : correct;
            const QString caption = option(chosen)->caption();
            QVERIFY2(!caption.startsWith(QString::number(chosen + 1) + "."), qPrintable(caption));
            if (w % 2) {
                QVERIFY(type(char('1' + chosen)));
            } else {
                const QString key = arabicDigits.mid(chosen, 1);
                QVERIFY(press(Qt::Key(key.at(0).unicode()), Qt::NoModifier, key));
            }
            QVERIFY(option(chosen)->value());
            QCOMPARE(option(chosen)->caption(), caption + (wrong ? " (Wrong)" : " (Correct)"));
            for (int i = 0; i < 4; ++i) QVERIFY(!option(i)->isEnabled());
            // A second answer key changes nothing once the question is answered.
            QVERIFY(type(char('1' + (chosen + 1) % 4)));
            QVERIFY(!option((chosen + 1) % 4)->value());
            if (w % 2) {
                QVERIFY(type('n'));
            } else {
                QVERIFY(press(Qt::Key(0x0649), Qt::NoModifier, QStringLiteral("ى")));
            }
        }
        QCOMPARE(prompts(), QStringList{msg::kListFinished});
        QCOMPARE(game.ends(), 0);
    }

    // n before an answer asks for one, in the list quiz as in the quiz window.
    void listQuizNextKeyWantsAnAnswer() {
        KeyboardSession game;
        QVERIFY(press(Qt::Key_Tab));
        QVERIFY(press(Qt::Key_Return));
        frmLessons& lessons = tk::Forms::get<frmLessons>();
        // In the browse view the keys do nothing.
        QVERIFY(type('n'));
        QVERIFY(type('1'));
        QVERIFY(game.boxes.prompts().isEmpty());
        QVERIFY2(tabTo("cmdLessonQuiz"), qPrintable(focusName()));
        QVERIFY(press(Qt::Key_Return));
        QVERIFY(type('n'));
        QCOMPARE(game.boxes.prompts(), QStringList{msg::kSelectAnswer});
        QCOMPARE(lessons.listQuiz().intWordNo, qint16(2));
        QVERIFY(type('5'));
        for (int i = 0; i < 4; ++i)
            QVERIFY(lessons.control<tk::OptionButton>("OptionButton1_" + QString::number(i))
                        ->isEnabled());
    }

    // Tab stays within a panel, and neither the answer keys, n, Space nor the
    // access key of the Next beneath reach the question it covers.
    void nothingBeneathAPanelTakesFocusOrKeys_data() {
        QTest::addColumn<QString>("panelName");
        QTest::newRow("instructions") << "Frame1";
        QTest::newRow("set-change panel") << "frSetChange";
        QTest::newRow("review") << "frWrongAnswers";
    }
    void nothingBeneathAPanelTakesFocusOrKeys() {
        QFETCH(QString, panelName);
        // The headless compositor offers no seat, and Qt's Wayland client then
        // fails on the first focus move made by Tab.
        if (QGuiApplication::platformName() == QLatin1String("wayland"))
            QSKIP("no keyboard seat on the headless compositor");
        KeyboardSession game;
        QVERIFY(press(Qt::Key_Return));
        frmMainQuiz2& quiz = quizWindow();
        if (panelName != "Frame1") {
            QVERIFY(press(Qt::Key_Return));
            // Eleven questions, the first one wrong; the twelfth left unanswered.
            for (int q = 1; q <= 11; ++q) {
                const int right = quiz.run().intCorrectOption;
                QVERIFY(type(char('1' + (q == 1 ? (right + 1) % 4 : right))));
                QVERIFY(type('n'));
            }
            QVERIFY(type('n'));
            if (panelName == "frWrongAnswers") {
                QVERIFY2(tabTo("cmdWrongAnswers"), qPrintable(focusName()));
                QVERIFY(press(Qt::Key_Return));
            }
        }
        auto* panel = quiz.control<tk::Frame>(panelName);
        QVERIFY(panel->isVisible());
        const int position = quiz.run().lngQuestionIndex;
        const int boxes = game.boxes.count();
        QSignalSpy nextClicked(quiz.control<tk::CommandButton>("cmdNext"),
                               &QAbstractButton::clicked);

        for (int tab = 0; tab < 12; ++tab) {
            QVERIFY(press(Qt::Key_Tab));
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus && panel->isAncestorOf(focus),
                     qPrintable("Tab reached " + (focus ? focus->objectName() : "nothing")));
        }
        // Space stays on the window itself: on a panel button it would click that.
        quiz.setFocus();
        for (const auto& [key, text] : {std::pair{Qt::Key_1, "1"},
                                        {Qt::Key_2, "2"},
                                        {Qt::Key_3, "3"},
                                        {Qt::Key_4, "4"},
                                        {Qt::Key_Space, " "},
                                        {Qt::Key_N, "n"}})
            QVERIFY(press(key, {}, text));
        QVERIFY(press(Qt::Key_N, Qt::AltModifier));
        QTest::qWait(50);  // an access key Qt clicks late would land here

        QCOMPARE(nextClicked.count(), 0);
        QCOMPARE(game.boxes.count(), boxes);
        QCOMPARE(quiz.run().lngQuestionIndex, position);
        QVERIFY(panel->isVisible());
        for (int i = 0; i < 4; ++i)
            QVERIFY2(
                quiz.control<tk::OptionButton>("OptionButton1_" + QString::number(i))->isEnabled(),
                qPrintable(QString("question %1 got answered").arg(position)));
    }

    // On an Arabic layout the keys on the Next button send Arabic characters.
    void arabicLayoutKeysOnNext_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("option");    // chosen option, -1 for none
        QTest::addColumn<int>("question");  // the question after the key
        QTest::newRow("Arabic-Indic 1") << QStringLiteral("١") << false << 0 << 1;
        QTest::newRow("Arabic-Indic 2") << QStringLiteral("٢") << false << 1 << 1;
        QTest::newRow("Arabic-Indic 3") << QStringLiteral("٣") << false << 2 << 1;
        QTest::newRow("Arabic-Indic 4") << QStringLiteral("٤") << false << 3 << 1;
        QTest::newRow("Arabic-Indic 0 does nothing") << QStringLiteral("٠") << false << -1 << 1;
        QTest::newRow("Arabic-Indic 5 does nothing") << QStringLiteral("٥") << false << -1 << 1;
        QTest::newRow("alef maksura moves on") << QStringLiteral("ى") << true << -1 << 2;
        QTest::newRow("alef maksura asks for an answer") << QStringLiteral("ى") << false << -1 << 1;
        QTest::newRow("yeh does nothing") << QStringLiteral("ي") << true << -1 << 1;
        QTest::newRow("capital N does nothing") << QStringLiteral("N") << true << -1 << 1;
    }
    void arabicLayoutKeysOnNext() {
        QFETCH(QString, text);
        QFETCH(bool, answered);
        QFETCH(int, option);
        QFETCH(int, question);
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        if (answered) d.clickOption(d.correctIndex());
        const int boxesBefore = boxes.count();
        QCOMPARE(d.form().focusWidget(), d.button("cmdNext"));
        QVERIFY(press(Qt::Key(text.at(0).unicode()), Qt::NoModifier, text));

        QCOMPARE(d.run().lngQuestionIndex, question);
        const bool asked = !answered && text == QStringLiteral("ى");
        QCOMPARE(boxes.count() - boxesBefore, asked ? 1 : 0);
        if (asked) QCOMPARE(boxes.last(), msg::kSelectAnswer);
        if (answered) return;
        QCOMPARE(int(d.run().blnAnswered), option < 0 ? 0 : -1);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(d.option(i)->value(), i == option);
            QCOMPARE(d.option(i)->isEnabled(), option < 0);
        }
        if (option >= 0) {
            const bool right = option == d.correctIndex();
            QVERIFY(d.option(option)->caption().endsWith(right ? " (Correct)" : " (Wrong)"));
        }
    }
};

ZENTHAR_TEST_MAIN(KeyboardPlayTest)
#include "test_keyboard_play.moc"
