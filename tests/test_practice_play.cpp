// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "game/Colours.h"
#include "game/QuizTexts.h"
#include "support/MessageBoxes.h"
#include "support/Prompts.h"
#include "support/QuizDriver.h"
#include "support/TestMain.h"
#include "toolkit/Twips.h"
#include "vocabulary/ArabicText.h"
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

// What the practice panel shows of a question, answered or not, and where.
struct PracticeScreen {
    QList<QImage> pictures;
    QStringList texts;

    explicit PracticeScreen(const QuizDriver& d) {
        texts << d.label("lblPracticeLine")->caption() << d.label("lblPracticeQuestion")->caption();
        for (const char* name : {"imgPracticeWord", "imgPracticeClue"}) {
            auto* image = d.c<tk::Image>(name);
            texts << QString::number(d.shown(name));
            pictures << image->picture().toImage();
        }
        for (int i = 0; i < 4; ++i) {
            auto* option = d.c<tk::OptionButton>("optPractice_" + QString::number(i));
            const QRect place = option->geometry();
            texts << option->caption() << QString::number(option->isEnabled())
                  << QString::number(option->value())
                  << QStringLiteral("%1,%2 %3x%4")
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height());
            pictures << option->picture().toImage();
        }
    }
    bool operator==(const PracticeScreen& o) const {
        return pictures == o.pictures && texts == o.texts;
    }
};

// A practice question: the word it is on, and which way it asks.
struct Asked {
    qint16 word = 0;
    bool forWord = false;
    QString written() const {
        return QStringLiteral("%1 %2").arg(forWord ? "word" : "meaning").arg(word);
    }
};

}  // namespace

Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Leave)

class PracticePlayTest : public QObject {
    Q_OBJECT

    tk::OptionButton* practiceOption(const QuizDriver& d, int i) {
        return d.c<tk::OptionButton>("optPractice_" + QString::number(i));
    }
    // The word whose picture is `shown`, 0 for none.
    qint16 pictureWord(const QuizDriver& d, const QPixmap& shown) {
        if (shown.isNull()) return 0;
        const QImage image = shown.toImage();
        for (qint16 w = 1; w <= 123; ++w)
            if (d.form().imgWords().ListImages(w).toImage() == image) return w;
        return 0;
    }
    // The question on screen, among the candidates: the word by its picture,
    // or by the meaning the question gives; word 0 where it is none of them.
    Asked asked(const QuizDriver& d, const QList<qint16>& candidates) {
        if (d.shown("imgPracticeWord")) {
            const qint16 w = pictureWord(d, d.c<tk::Image>("imgPracticeWord")->picture());
            return {candidates.contains(w) ? w : qint16(0), false};
        }
        const QString question = d.label("lblPracticeQuestion")->caption();
        for (qint16 w : candidates)
            if (question ==
                game::wordQuestionText(vocabulary::rightChoice(w), Module1::intCount(w)))
                return {w, true};
        return {0, true};
    }
    // The right option: for a meaning, the one that reads as the quiz's right
    // option; for a word, the one with its picture. -1 unless exactly one is.
    int rightOption(const QuizDriver& d, const Asked& q) {
        if (!q.forWord) return optionReading(d, vocabulary::rightChoice(q.word));
        int found = -1;
        for (int i = 0; i < 4; ++i) {
            if (pictureWord(d, practiceOption(d, i)->picture()) != q.word) continue;
            if (found >= 0) return -1;
            found = i;
        }
        return found;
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
    // A question for a word: no word or clue shown, and four word pictures,
    // none named by a caption, each said by its word's reading, all four
    // words different and one the word asked; the options as tall as their
    // pictures and set out between the question and Next without overlapping.
    void checkWordQuestion(const QuizDriver& d, qint16 asked) {
        QVERIFY(!d.shown("imgPracticeWord") && !d.shown("imgPracticeClue"));
        QSet<qint16> words;
        const QRect question = d.label("lblPracticeQuestion")->geometry();
        QRect above = question;
        for (int i = 0; i < 4; ++i) {
            tk::OptionButton* option = practiceOption(d, i);
            const qint16 w = pictureWord(d, option->picture());
            QVERIFY2(w != 0, "an option shows no word picture");
            words << w;
            QVERIFY(option->caption().isEmpty());
            QCOMPARE(option->accessibleName(), vocabulary::wordReading(w));
            QVERIFY(option->height() >= option->picture().deviceIndependentSize().height());
            QVERIFY(option->geometry().top() > above.bottom());
            QVERIFY(option->geometry().right() < d.c<QWidget>("frPractice")->width());
            above = option->geometry();
        }
        QCOMPARE(words.size(), 4);
        QVERIFY(words.contains(asked));
        QVERIFY(above.bottom() < d.button("cmdPracticeNext")->geometry().top());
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
        while (d.shown("cmdPracticeNext") && answers <= 2 * words.size()) {
            if (practiceOption(d, 0)->isEnabled()) {
                const int right = rightOption(d, asked(d, words));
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
    // question is answered wrongly at its first showing and rightly at its
    // second, the meaning first, then the word for it. The first three words
    // take turns, the last is asked again at once. Back leads to the summary
    // as it was, and the run goes on untouched.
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
        const QString meaningQuestion = d.label("lblPracticeQuestion")->caption();
        // The options stack under the clue, whose height varies: their sides
        // and height are the first question's.
        const QRect meaningPlace = practiceOption(d, 0)->geometry();

        QStringList expected;
        for (int k : {0, 1, 2, 0, 1, 2}) expected << Asked{wrong[k], false}.written();
        for (int k : {0, 1, 2, 0, 1, 2}) expected << Asked{wrong[k], true}.written();
        expected << Asked{wrong[3], false}.written() << Asked{wrong[3], false}.written()
                 << Asked{wrong[3], true}.written() << Asked{wrong[3], true}.written();
        QStringList asked;
        QSet<QString> missedOnce;
        int learnt = 0;
        while (d.shown("cmdPracticeNext") && asked.size() < expected.size() + 2) {
            const Asked q = this->asked(d, wrong);
            QVERIFY2(q.word != 0, "the question is on none of the missed words");
            asked << q.written();
            if (q.forWord) {
                checkWordQuestion(d, q.word);
            } else {
                // A question for a meaning is laid out as the round's first was.
                QCOMPARE(d.label("lblPracticeQuestion")->caption(), meaningQuestion);
                QVERIFY(d.shown("imgPracticeClue"));
                QCOMPARE(d.c<tk::Image>("imgPracticeClue")->picture().toImage(),
                         d.form().imgClues().ListImages(q.word).toImage());
                for (int i = 0; i < 4; ++i) {
                    const QRect place = practiceOption(d, i)->geometry();
                    QCOMPARE(place.left(), meaningPlace.left());
                    QCOMPARE(place.width(), meaningPlace.width());
                    QCOMPARE(place.height(), meaningPlace.height());
                    QVERIFY(practiceOption(d, i)->picture().isNull());
                    QVERIFY(
                        practiceOption(d, i)->caption().startsWith(QString::number(i + 1) + ". "));
                    for (int j = 0; j < i; ++j)
                        QVERIFY(!vocabulary::readsLike(practiceOption(d, i)->caption().mid(3),
                                                       practiceOption(d, j)->caption().mid(3)));
                }
            }
            const int right = rightOption(d, q);
            QVERIFY2(right >= 0, qPrintable(q.written()));
            for (int i = 0; i < 4; ++i) QVERIFY(practiceOption(d, i)->isEnabled());
            const bool answerWrong = !missedOnce.contains(q.written());
            const int chosen = answerWrong ? (right + 1) % 4 : right;
            const QString caption = practiceOption(d, chosen)->caption();
            choose(d, input, chosen);
            QVERIFY(practiceOption(d, chosen)->value());
            if (answerWrong) {
                missedOnce << q.written();
                QCOMPARE(practiceOption(d, chosen)->caption(), caption + " (Wrong)");
                QCOMPARE(practiceOption(d, chosen)->backColor(), tk::rgb(255, 0, 0));
                QVERIFY(practiceOption(d, right)->caption().endsWith(" (Correct)"));
            } else {
                QCOMPARE(practiceOption(d, chosen)->caption(), caption + " (Correct)");
                QCOMPARE(practiceOption(d, chosen)->backColor(), game::kRightBack);
            }
            for (int i = 0; i < 4; ++i) QVERIFY(!practiceOption(d, i)->isEnabled());
            if (!answerWrong && q.forWord) ++learnt;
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
                 QString("Mashallah! You practised 4 words in 16 tries."));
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
            << 1 << 1 << "Mashallah! You practised 1 word in 3 tries.";
        QTest::newRow("two words, right at once")
            << 2 << 0 << "Mashallah! You practised 2 words in 4 tries.";
        QTest::newRow("one word, missed each way")
            << 1 << 2 << "Mashallah! You practised 1 word in 4 tries.";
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
            const Asked q = asked(d, wrong);
            // The misses fall one to each way.
            const bool miss = misses < missedInPractice && q.forWord == (misses > 0);
            const int right = rightOption(d, q);
            QVERIFY(right >= 0);
            choose(d, Input::Mouse, miss ? (right + 1) % 4 : right);
            misses += miss;
            goOn(d, Input::Mouse);
        }
        QCOMPARE(d.label("lblPracticeEnd")->caption(), endLine);
    }

    // The round can be left at any step, by the button, its access key or
    // Escape: the summary comes back as it was, and the run with it. Coming
    // back the same way finds the question as it was left, whichever way it
    // asks, and the round goes on from there, its tries counted on; once
    // done, the next round starts anew.
    void leaveAtAnyStepAndComeBack_data() {
        QTest::addColumn<Leave>("leave");
        // Played before leaving: R a right answer, W a wrong one, n Next.
        QTest::addColumn<QString>("played");
        QTest::addColumn<bool>("forWord");  // the question left asks for a word
        QTest::addColumn<bool>("done");     // every word answered right both ways before leaving
        QTest::newRow("button, before an answer") << Leave::Mouse << "" << false << false;
        QTest::newRow("access key, after a wrong answer")
            << Leave::AccessKey << "W" << false << false;
        QTest::newRow("Escape, after a right and a wrong answer")
            << Leave::Escape << "RnW" << false << false;
        QTest::newRow("button, a word asked for, before an answer")
            << Leave::Mouse << "RnRnRn" << true << false;
        QTest::newRow("access key, a word asked for, after a wrong answer")
            << Leave::AccessKey << "RnRnRnW" << true << false;
        QTest::newRow("Escape, the last word answered right")
            << Leave::Escape << "RnRnRnRnRnR" << true << true;
    }
    void leaveAtAnyStepAndComeBack() {
        QFETCH(Leave, leave);
        QFETCH(QString, played);
        QFETCH(bool, forWord);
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

        for (const QChar step : played) {
            if (step == QLatin1Char('n')) {
                d.click("cmdPracticeNext");
                continue;
            }
            const int right = rightOption(d, asked(d, wrong));
            QVERIFY(right >= 0);
            QTest::mouseClick(practiceOption(d, step == QLatin1Char('R') ? right : (right + 1) % 4),
                              Qt::LeftButton);
        }
        const int answers = int(played.count(QLatin1Char('R')) + played.count(QLatin1Char('W')));
        QCOMPARE(asked(d, wrong).forWord, forWord);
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
        QCOMPARE(more + answers, int(played.count(QLatin1Char('W'))) + 6);
        QCOMPARE(d.label("lblPracticeEnd")->caption(),
                 QString("Mashallah! You practised 3 words in %1 tries.").arg(more + answers));

        // A round done is over: the next one asks every word again.
        d.type(Qt::Key_Escape, {});
        QVERIFY(d.shown("frSetChange"));
        QVERIFY(RunSnapshot(d) == before);
        practiseByKeys(d);
        QCOMPARE(d.label("lblPracticeLine")->caption(),
                 QString("Words left to practise: 3 of 3    Tries: 0"));
        QCOMPARE(asked(d, wrong).written(), (Asked{wrong[0], false}.written()));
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
        QTest::mouseClick(practiceOption(d, rightOption(d, {wrong[0], false})), Qt::LeftButton);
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
        QCOMPARE(asked(d, wrong).written(), (Asked{wrong[0], false}.written()));
        QCOMPARE(answerRightToTheEnd(d, wrong), 6);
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
        for (int tries = 0; d.shown("cmdPracticeNext") && tries < 2 * words.size(); ++tries) {
            const Asked q = this->asked(d, words);
            QVERIFY(q.word != 0);
            if (q.forWord) {
                QTest::mouseClick(practiceOption(d, rightOption(d, q)), Qt::LeftButton);
            } else {
                asked << q.word;
                const int right = optionReading(d, optionText[q.word]);
                QVERIFY2(right >= 0, qPrintable(QString::number(q.word)));
                QTest::mouseClick(practiceOption(d, right), Qt::LeftButton);
                QCOMPARE(practiceOption(d, right)->caption(),
                         QString("%1. %2 (Correct)").arg(right + 1).arg(optionText[q.word]));
            }
            d.click("cmdPracticeNext");
        }
        QCOMPARE(asked, words);
        QCOMPARE(d.label("lblPracticeEnd")->caption(),
                 QString("Mashallah! You practised 5 words in 10 tries."));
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
