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

}  // namespace

Q_DECLARE_METATYPE(Input)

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
    // The option carrying the word's meaning; -1 unless exactly one does.
    int rightOption(const QuizDriver& d, qint16 w) {
        int found = -1;
        for (int i = 0; i < 4; ++i) {
            if (!vocabulary::readsLike(practiceOption(d, i)->caption().mid(3),
                                       Module1::strMeaning(w)))
                continue;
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
                 QString("Words to practise: 1    Tries: 0"));
        QCOMPARE(d.run().lngQuestionIndex, 12);
    }
};

ZENTHAR_TEST_MAIN(PracticePlayTest)
#include "test_practice_play.moc"
