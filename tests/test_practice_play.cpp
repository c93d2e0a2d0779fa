// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "support/MessageBoxes.h"
#include "support/Prompts.h"
#include "support/QuizDriver.h"
#include "support/TestMain.h"
#include "vocabulary/QuestionOptions.h"

namespace {

// Everything of the run a practice round must leave as it found it.
struct RunSnapshot {
    quiz::RunState run;
    QList<qint16> order;
    QStringList captions;

    explicit RunSnapshot(const QuizDriver& d) : run(d.run()) {
        for (int i = 1; i <= 123; ++i) order << Module1::intOrder(i);
        for (const char* name : {"lblSetFinish", "lblBooster", "lblCurrentScore",
                                 "lblCorrectAnswers", "lblMessage", "lblQuestion", "lblSetNo"})
            captions << d.label(name)->caption();
        for (int i = 0; i < 4; ++i) captions << d.option(i)->caption();
        captions << QString::number(d.c<tk::ProgressBar>("pbCurrentScore")->value());
    }
    bool operator==(const RunSnapshot& o) const {
        const quiz::RunState& a = run;
        const quiz::RunState& b = o.run;
        return a.lngScore == b.lngScore && a.intCorrectCount == b.intCorrectCount &&
               a.lngQuestionIndex == b.lngQuestionIndex && a.intWord == b.intWord &&
               a.intQuestionNo == b.intQuestionNo && a.intCorrectOption == b.intCorrectOption &&
               a.blnAnswered == b.blnAnswered && a.intSetDone == b.intSetDone &&
               a.intWrongWords == b.intWrongWords && a.strWrongChoices == b.strWrongChoices &&
               order == o.order && captions == o.captions;
    }
};

// How the player gives answers and goes on.
enum class Input { Mouse, LatinKeys, ArabicKeys };

// How the player leaves a round for the summary.
enum class Leave { Mouse, AccessKey, Escape };

// What the practice panel shows of a question, answered or not.
struct PracticeScreen {
    QImage word;
    QStringList texts;

    explicit PracticeScreen(const QuizDriver& d)
        : word(d.c<tk::Image>("imgPracticeWord")->picture().toImage()) {
        texts << d.label("lblPracticeLine")->caption();
        for (int i = 0; i < 4; ++i) {
            auto* option = d.c<tk::OptionButton>("optPractice_" + QString::number(i));
            texts << option->caption() << QString::number(option->isEnabled())
                  << QString::number(option->value());
        }
    }
    bool operator==(const PracticeScreen& o) const { return word == o.word && texts == o.texts; }
};

}  // namespace

Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Leave)

class PracticePlayTest : public QObject {
    Q_OBJECT

    tk::OptionButton* practiceOption(const QuizDriver& d, int i) {
        return d.c<tk::OptionButton>("optPractice_" + QString::number(i));
    }
    // The word whose picture the practice question shows, among the candidates.
    qint16 shownWord(const QuizDriver& d, const QList<qint16>& candidates) {
        const QImage shown = d.c<tk::Image>("imgPracticeWord")->picture().toImage();
        qint16 found = 0;
        for (qint16 w : candidates)
            if (d.form().imgWords().ListImages(w).toImage() == shown) found = w;
        return found;
    }
    // The option that reads as the quiz's right option; -1 unless exactly one does.
    int rightOption(const QuizDriver& d, qint16 w) {
        return optionReading(d, vocabulary::rightChoice(w));
    }
    int optionReading(const QuizDriver& d, const QString& text) {
        int found = -1;
        for (int i = 0; i < 4; ++i) {
            if (!vocabulary::readsLike(practiceOption(d, i)->caption().mid(3), text)) continue;
            if (found >= 0) return -1;
            found = i;
        }
        return found;
    }
    void choose(const QuizDriver& d, Input input, int i) {
        if (input == Input::Mouse) return QTest::mouseClick(practiceOption(d, i), Qt::LeftButton);
        if (input == Input::LatinKeys) return d.type(char('1' + i));
        const QString key = QStringLiteral("١٢٣٤").mid(i, 1);
        QVERIFY(player::activate(d.form()));
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(key.at(0).unicode()),
                            key, Qt::NoModifier);
    }
    void goOn(const QuizDriver& d, Input input) {
        if (input == Input::Mouse) return d.click("cmdPracticeNext");
        if (input == Input::LatinKeys) return d.type('n');
        QVERIFY(player::activate(d.form()));
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(0x0649),
                            QStringLiteral("ى"), Qt::NoModifier);
    }

    // Set 1 from the instructions to its summary, wrong at the questions given.
    QList<qint16> playFirstSet(const QuizDriver& d, const QList<int>& wrongAt) {
        d.click("cmdContinue");
        QList<qint16> wrong;
        for (int q = 1; q <= 12; ++q) {
            if (wrongAt.contains(q)) {
                wrong << d.run().intWord;
                d.clickOption(d.wrongIndex());
            } else {
                d.clickOption(d.correctIndex());
            }
            d.click("cmdNext");
        }
        return wrong;
    }
    // From the summary to the practice panel by keys, through the review.
    void practiseByKeys(const QuizDriver& d) {
        QCOMPARE(d.form().focusWidget(), d.button("cmdWrongAnswers"));
        d.type(Qt::Key_Return, {});
        QVERIFY(d.shown("frWrongAnswers"));
        for (int i = 0; i < 6 && d.form().focusWidget() != d.button("cmdWrongPractise"); ++i)
            d.type(Qt::Key_Tab, {});
        d.type(Qt::Key_Return, {});
        QVERIFY(d.shown("frPractice"));
    }
    // Answers every question right until the round's end; the answers it gave.
    int answerRightToTheEnd(const QuizDriver& d, const QList<qint16>& words) {
        int answers = 0;
        while (d.shown("cmdPracticeNext") && answers <= words.size()) {
            if (practiceOption(d, 0)->isEnabled()) {
                const int right = rightOption(d, shownWord(d, words));
                if (right < 0) return -1;
                QTest::mouseClick(practiceOption(d, right), Qt::LeftButton);
                ++answers;
            }
            d.click("cmdPracticeNext");
        }
        return answers;
    }

private slots:
    // A set with four wrong answers, its four words practised to the end: each
    // word is answered wrongly at its first showing and rightly at its second,
    // so the first three take turns and the last comes back at once. Back
    // leads to the summary as it was, and the run goes on untouched.
    void practiseTheMissedWordsToTheEnd_data() {
        QTest::addColumn<Input>("input");
        QTest::newRow("mouse") << Input::Mouse;
        QTest::newRow("keys") << Input::LatinKeys;
        QTest::newRow("keys on an Arabic layout") << Input::ArabicKeys;
    }
    void practiseTheMissedWordsToTheEnd() {
        QFETCH(Input, input);
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        QList<qint16> wrong;
        for (int q = 1; q <= 12; ++q) {
            if (q == 2 || q == 5 || q == 6 || q == 11) {
                wrong << d.run().intWord;
                d.clickOption(d.wrongIndex());
            } else {
                d.clickOption(d.correctIndex());
            }
            d.click("cmdNext");
        }
        d.click("cmdWrongAnswers");
        QStringList review;
        for (const char* name : {"lblWrongPage", "lblWrongAnswer_0", "lblWrongChoice_0"})
            review << d.label(name)->caption();
        const RunSnapshot before(d);
        const int boxesBefore = boxes.count();

        if (input == Input::Mouse) {
            d.click("cmdWrongPractise");
        } else {
            for (int i = 0; i < 6 && d.form().focusWidget() != d.button("cmdWrongPractise"); ++i)
                d.type(Qt::Key_Tab, {});
            QCOMPARE(d.form().focusWidget(), d.button("cmdWrongPractise"));
            d.type(Qt::Key_Return, {});
        }
        QVERIFY(d.shown("frPractice"));
        QVERIFY(!d.shown("frWrongAnswers") && !d.shown("frSetChange"));
        QCOMPARE(d.form().focusWidget(), d.button("cmdPracticeNext"));

        const QList<qint16> expected{wrong[0], wrong[1], wrong[2], wrong[0],
                                     wrong[1], wrong[2], wrong[3], wrong[3]};
        QList<qint16> asked;
        QSet<qint16> missedOnce;
        int learnt = 0;
        while (d.shown("cmdPracticeNext") && asked.size() < expected.size() + 2) {
            const qint16 w = shownWord(d, wrong);
            QVERIFY2(w != 0, "the word picture is none of the missed words");
            asked << w;
            QCOMPARE(d.c<tk::Image>("imgPracticeClue")->picture().toImage(),
                     d.form().imgClues().ListImages(w).toImage());
            QVERIFY(d.shown("imgPracticeClue"));
            const int right = rightOption(d, w);
            QVERIFY2(right >= 0, qPrintable(QString::number(w)));
            for (int i = 0; i < 4; ++i) {
                QVERIFY(practiceOption(d, i)->isEnabled());
                QVERIFY(practiceOption(d, i)->caption().startsWith(QString::number(i + 1) + ". "));
                for (int j = 0; j < i; ++j)
                    QVERIFY(!vocabulary::readsLike(practiceOption(d, i)->caption().mid(3),
                                                   practiceOption(d, j)->caption().mid(3)));
            }
            const bool answerWrong = !missedOnce.contains(w);
            const int chosen = answerWrong ? (right + 1) % 4 : right;
            const QString caption = practiceOption(d, chosen)->caption();
            choose(d, input, chosen);
            QVERIFY(practiceOption(d, chosen)->value());
            if (answerWrong) {
                missedOnce << w;
                QCOMPARE(practiceOption(d, chosen)->caption(), caption + " (Wrong)");
                QCOMPARE(practiceOption(d, chosen)->backColor(), tk::rgb(255, 0, 0));
                QVERIFY(practiceOption(d, right)->caption().endsWith(" (Correct)"));
            } else {
                QCOMPARE(practiceOption(d, chosen)->caption(), caption + " (Correct)");
            }
            for (int i = 0; i < 4; ++i) QVERIFY(!practiceOption(d, i)->isEnabled());
            if (!answerWrong) ++learnt;
            QCOMPARE(d.label("lblPracticeLine")->caption(),
                     QString("Words left to practise: %1 of 4    Tries: %2")
                         .arg(4 - learnt)
                         .arg(asked.size()));
            // The way back is open at every step of the round.
            QVERIFY(d.shown("cmdPracticeBack") && d.button("cmdPracticeBack")->isEnabled());
            goOn(d, input);
        }
        QCOMPARE(asked, expected);
        QCOMPARE(d.label("lblPracticeEnd")->caption(),
                 QString("Mashallah! You practised 4 words in 8 tries."));
        QVERIFY(d.shown("lblPracticeEnd") && d.shown("cmdPracticeBack"));
        QCOMPARE(d.form().focusWidget(), d.button("cmdPracticeBack"));
        QCOMPARE(boxes.count(), boxesBefore);

        if (input == Input::Mouse) {
            d.click("cmdPracticeBack");
        } else {
            d.type(Qt::Key_Return, {});
        }
        QVERIFY(!d.shown("frPractice"));
        QVERIFY(d.shown("frSetChange"));
        QCOMPARE(d.form().focusWidget(), d.button("cmdWrongAnswers"));
        QVERIFY(RunSnapshot(d) == before);
        d.click("cmdWrongAnswers");
        QStringList reviewAgain;
        for (const char* name : {"lblWrongPage", "lblWrongAnswer_0", "lblWrongChoice_0"})
            reviewAgain << d.label(name)->caption();
        QCOMPARE(reviewAgain, review);
        d.click("cmdWrongBack");
        d.click("Command1");
        QCOMPARE(d.run().lngQuestionIndex, 13);
        QCOMPARE(d.run().intWord, Module1::intOrder(13));
        QCOMPARE(d.label("lblSetNo")->caption(), QString("SET # 2"));
    }

    // The end line counts the words and the tries; one word is a word.
    void theEndLineCountsWordsAndTries_data() {
        QTest::addColumn<int>("missedInSet");
        QTest::addColumn<int>("missedInPractice");
        QTest::addColumn<QString>("endLine");
        QTest::newRow("one word, missed once")
            << 1 << 1 << "Mashallah! You practised 1 word in 2 tries.";
        QTest::newRow("two words, right at once")
            << 2 << 0 << "Mashallah! You practised 2 words in 2 tries.";
    }
    void theEndLineCountsWordsAndTries() {
        QFETCH(int, missedInSet);
        QFETCH(int, missedInPractice);
        QFETCH(QString, endLine);
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        QList<qint16> wrong;
        for (int q = 1; q <= 12; ++q) {
            if (q <= missedInSet) wrong << d.run().intWord;
            d.clickOption(q <= missedInSet ? d.wrongIndex() : d.correctIndex());
            d.click("cmdNext");
        }
        d.click("cmdWrongAnswers");
        d.click("cmdWrongPractise");
        int misses = 0;
        for (int shown = 0; d.shown("cmdPracticeNext") && shown < 10; ++shown) {
            const int right = rightOption(d, shownWord(d, wrong));
            QVERIFY(right >= 0);
            const bool miss = misses < missedInPractice;
            choose(d, Input::Mouse, miss ? (right + 1) % 4 : right);
            misses += miss;
            goOn(d, Input::Mouse);
        }
        QCOMPARE(d.label("lblPracticeEnd")->caption(), endLine);
    }

    // The round can be left at any step, by the button, its access key or
    // Escape: the summary comes back as it was, and the run with it. Coming
    // back the same way finds the question as it was left, and the round goes
    // on from there, its tries counted on; once done, the next round starts anew.
    void leaveAtAnyStepAndComeBack_data() {
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<QString>("answers");  // given before leaving: R right, W wrong
        QTest::addColumn<bool>("done");        // every word answered right before leaving
        QTest::newRow("button, before an answer") << Leave::Mouse << "" << false;
        QTest::newRow("access key, after a wrong answer") << Leave::AccessKey << "W" << false;
        QTest::newRow("Escape, after a right and a wrong answer") << Leave::Escape << "RW" << false;
        QTest::newRow("Escape, the last word answered right") << Leave::Escape << "RRR" << true;
    }
    void leaveAtAnyStepAndComeBack() {
        QFETCH(Leave, leave);
        QFETCH(QString, answers);
        QFETCH(bool, done);
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        const QList<qint16> wrong = playFirstSet(d, {3, 7, 10});
        const RunSnapshot before(d);
        d.click("cmdWrongAnswers");
        QStringList review;
        for (const char* name : {"lblWrongPage", "lblWrongAnswer_0", "lblWrongChoice_0"})
            review << d.label(name)->caption();
        d.click("cmdWrongPractise");
        const int boxesBefore = boxes.count();

        for (int k = 0; k < answers.size(); ++k) {
            const QChar a = answers.at(k);
            const int right = rightOption(d, shownWord(d, wrong));
            QVERIFY(right >= 0);
            QTest::mouseClick(practiceOption(d, a == QLatin1Char('R') ? right : (right + 1) % 4),
                              Qt::LeftButton);
            if (k + 1 < answers.size()) d.click("cmdPracticeNext");
        }
        const PracticeScreen left(d);
        if (leave == Leave::Mouse) {
            d.click("cmdPracticeBack");
        } else if (leave == Leave::AccessKey) {
            d.type(Qt::Key_B, Qt::AltModifier);
        } else {
            d.type(Qt::Key_Escape, {});
        }
        // An access key presses the button visibly, so the click comes a moment later.
        QTRY_VERIFY(!d.shown("frPractice"));
        QVERIFY(d.shown("frSetChange"));
        QCOMPARE(d.form().focusWidget(), d.button("cmdWrongAnswers"));
        QVERIFY(RunSnapshot(d) == before);
        QCOMPARE(boxes.count(), boxesBefore);

        practiseByKeys(d);
        QStringList reviewAgain;
        for (const char* name : {"lblWrongPage", "lblWrongAnswer_0", "lblWrongChoice_0"})
            reviewAgain << d.label(name)->caption();
        QCOMPARE(reviewAgain, review);
        if (done) {
            // Only Next was left to press: its end is what comes back.
            QVERIFY(d.shown("lblPracticeEnd") && !d.shown("cmdPracticeNext"));
            QCOMPARE(d.label("lblPracticeLine")->caption(), left.texts.first());
            QCOMPARE(d.form().focusWidget(), d.button("cmdPracticeBack"));
        } else {
            QVERIFY(PracticeScreen(d) == left);
            QCOMPARE(d.form().focusWidget(), d.button("cmdPracticeNext"));
        }

        const int more = answerRightToTheEnd(d, wrong);
        QVERIFY(more >= 0);
        QCOMPARE(more + int(answers.size()), int(answers.count(QLatin1Char('W'))) + 3);
        QCOMPARE(d.label("lblPracticeEnd")->caption(),
                 QString("Mashallah! You practised 3 words in %1 tries.")
                     .arg(more + int(answers.size())));

        // A round done is over: the next one asks every word again.
        d.type(Qt::Key_Escape, {});
        QVERIFY(d.shown("frSetChange"));
        QVERIFY(RunSnapshot(d) == before);
        practiseByKeys(d);
        QCOMPARE(d.label("lblPracticeLine")->caption(),
                 QString("Words left to practise: 3 of 3    Tries: 0"));
        QCOMPARE(shownWord(d, wrong), wrong[0]);
        QVERIFY(d.shown("cmdPracticeNext") && !d.shown("lblPracticeEnd"));
    }

    // A round left half way is over the wrong answers of its set: after the
    // next set added one, practice starts anew over them all.
    void newWrongAnswersStartANewRound() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        QList<qint16> wrong = playFirstSet(d, {1, 2});
        d.click("cmdWrongAnswers");
        d.click("cmdWrongPractise");
        QTest::mouseClick(practiceOption(d, rightOption(d, wrong[0])), Qt::LeftButton);
        d.click("cmdPracticeBack");

        d.click("Command1");
        for (int q = 1; q <= 12; ++q) {
            if (q == 4) wrong << d.run().intWord;
            d.clickOption(q == 4 ? d.wrongIndex() : d.correctIndex());
            d.click("cmdNext");
        }
        d.click("cmdWrongAnswers");
        d.click("cmdWrongPractise");
        QCOMPARE(d.label("lblPracticeLine")->caption(),
                 QString("Words left to practise: 3 of 3    Tries: 0"));
        QCOMPARE(shownWord(d, wrong), wrong[0]);
        QCOMPARE(answerRightToTheEnd(d, wrong), 3);
    }

    // Where the quiz's option words a word's answer apart from its meaning,
    // the review and the practice round word it as the quiz did.
    void answersReadAsTheQuizOptionsDid() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        // The five words at questions 2 to 6; question 1 is on screen already.
        const QList<qint16> words{11, 28, 46, 57, 71};
        QVERIFY(!words.contains(d.run().intWord));
        for (int k = 0; k < words.size(); ++k) {
            int at = 1;
            while (Module1::intOrder(at) != words[k]) ++at;
            std::swap(Module1::intOrder(at), Module1::intOrder(k + 2));
        }
        d.click("cmdContinue");
        QHash<qint16, QString> optionText;
        for (int q = 1; q <= 12; ++q) {
            const bool miss = q >= 2 && q <= 6;
            if (miss) optionText[d.run().intWord] = d.option(d.correctIndex())->caption().mid(3);
            d.clickOption(miss ? d.wrongIndex() : d.correctIndex());
            d.click("cmdNext");
        }
        QCOMPARE(QList<qint16>(d.run().intWrongWords.begin(), d.run().intWrongWords.end()), words);
        QCOMPARE(optionText[71], QString("an Egyptian  ruler"));

        d.click("cmdWrongAnswers");
        QStringList reviewed;
        for (;;) {
            for (int k = 0; k < 3; ++k)
                if (d.shown("lblWrongAnswer_" + QString::number(k)))
                    reviewed << d.label("lblWrongAnswer_" + QString::number(k))->caption();
            if (!d.button("cmdWrongNext")->isEnabled()) break;
            d.click("cmdWrongNext");
        }
        QStringList expected;
        for (qint16 w : words) expected << "Correct answer: " + optionText[w];
        QCOMPARE(reviewed, expected);

        d.click("cmdWrongPractise");
        QList<qint16> asked;
        while (d.shown("cmdPracticeNext") && asked.size() < words.size()) {
            const qint16 w = shownWord(d, words);
            asked << w;
            const int right = optionReading(d, optionText[w]);
            QVERIFY2(right >= 0, qPrintable(QString::number(w)));
            QTest::mouseClick(practiceOption(d, right), Qt::LeftButton);
            QCOMPARE(practiceOption(d, right)->caption(),
                     QString("%1. %2 (Correct)").arg(right + 1).arg(optionText[w]));
            d.click("cmdPracticeNext");
        }
        QCOMPARE(asked, words);
        QCOMPARE(d.label("lblPracticeEnd")->caption(),
                 QString("Mashallah! You practised 5 words in 5 tries."));
    }

    // Next before an answer asks for one and keeps the question; keys other
    // than the quiz keys do nothing.
    void nextBeforeAnAnswerAsksForOne() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        for (int q = 1; q <= 12; ++q) {
            d.clickOption(q == 1 ? d.wrongIndex() : d.correctIndex());
            d.click("cmdNext");
        }
        d.click("cmdWrongAnswers");
        d.click("cmdWrongPractise");
        const int boxesBefore = boxes.count();
        d.type('5');
        d.type('x');
        for (int i = 0; i < 4; ++i) QVERIFY(practiceOption(d, i)->isEnabled());
        d.type('n');
        QCOMPARE(boxes.count(), boxesBefore + 1);
        QCOMPARE(boxes.last(), msg::kSelectAnswer);
        QVERIFY(d.shown("cmdPracticeNext"));
        QCOMPARE(d.label("lblPracticeLine")->caption(),
                 QString("Words left to practise: 1 of 1    Tries: 0"));
        QCOMPARE(d.run().lngQuestionIndex, 12);
    }
};

ZENTHAR_TEST_MAIN(PracticePlayTest)
#include "test_practice_play.moc"
