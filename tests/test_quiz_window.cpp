// SPDX-License-Identifier: GPL-3.0-or-later
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

#include "quiz/MotivationalTip.h"
#include "quiz/SetRules.h"
#include "quiz/frmMainQuiz2Design.h"
#include "support/MessageBoxes.h"
#include "support/Prompts.h"
#include "support/QuizDriver.h"
#include "support/TestMain.h"
#include "toolkit/MsgBox.h"
#include "toolkit/Twips.h"

using tk::rgb;

namespace {

// White is the plain text of options and the question; blue on yellow marks an option under the
// mouse or chosen by key, and lime fills the buttons, some labels and an option answered right by
// mouse.
constexpr tk::Colour kWhite = rgb(255, 255, 255);
constexpr tk::Colour kBlue = rgb(0, 0, 255);
constexpr tk::Colour kYellow = rgb(255, 255, 0);
constexpr tk::Colour kLime = rgb(204, 255, 0);

// Gives the design-time text of the named control, or nullptr when the design has no row by that
// name.
const char* designText(const char* name) {
    const tk::ControlDesign* row = frmMainQuiz2Design().find(name);
    return row ? row->text : nullptr;
}

// The choices string is colon separated, with the correct meaning first and the wrong ones after
// it in order.
QStringList choicesOf(qint16 word) {
    return Module1::strChoices(word).split(':');
}

}  // namespace

class QuizWindowTest : public QObject {
    Q_OBJECT

private:
    // Checks what every freshly shown question must look like.
    void checkQuestionOnScreen(const QuizDriver& d, int numberInSet) {
        const quiz::RunState& run = d.run();
        const qint16 word = run.intWord;
        // The word on screen must be the one the order table holds at the run's current position.
        QCOMPARE(word, Module1::intOrder(run.lngQuestionIndex));
        QCOMPARE(int(run.intQuestionNo), numberInSet);
        QCOMPARE(d.label("lblQuestionNo")->caption(), QString::number(numberInSet) + ".");
        // A count of 0 marks a part of a word: it gets the other question text and, further down,
        // no cost line for the clue.
        const int n = Module1::intCount(word);
        const QString question =
            n != 0 ? QString(
                         "What is the basic meaning of the following word which occurs "
                         "atleast %1 times in the Quran? (Points=%1)")
                         .arg(n)
                   : QString(
                         "What is the meaning of the following part of a word?  The count "
                         "is already included as part of other words.");
        QCOMPARE(d.label("lblQuestion")->caption(), question);

        // The word picture sits centred right under the (grown) question text.
        auto* image = d.c<tk::Image>("Image1");
        auto* text = d.label("lblQuestion");
        // The word picture comes from the form's word image list at the word's number.
        QCOMPARE(image->picture().toImage(), d.form().imgWords().ListImages(word).toImage());
        // Zero gap: the picture's top is the question label's bottom edge, so growing the question
        // text must move the picture down.
        QCOMPARE(image->y(), text->y() + text->height());
        // Centres are compared as halves in floating point with a one-pixel allowance, since an
        // odd width difference cannot centre exactly in whole pixels.
        QVERIFY(std::abs((image->x() + image->width() / 2.0) - (text->x() + text->width() / 2.0)) <=
                1.0);

        // Choices: the correct one where intCorrectOption says, the wrong ones
        // in their order; every option plain, enabled and unselected, 22 pixels
        // tall and stacked under the picture 5 pixels apart.
        const QStringList c = choicesOf(word);
        // Index 0 of the choices is the correct meaning, so wrong choices start at 1 and each
        // option that is not the correct one takes the next. With intCorrectOption 2, options 0, 1
        // and 3 show choices 1, 2 and 3 and option 2 shows choice 0.
        int wrong = 1;
        for (int i = 0; i < 4; ++i) {
            tk::OptionButton* option = d.option(i);
            const QString choice = i == run.intCorrectOption ? c.value(0) : c.value(wrong++);
            // Captions carry the option's number from 1 and a dot before the meaning, which the
            // review test later strips as three characters.
            QCOMPARE(option->caption(), QString("%1. %2").arg(i + 1).arg(choice));
            QVERIFY(option->isEnabled());
            QVERIFY(!option->value());
            QCOMPARE(option->foreColor(), kWhite);
            QCOMPARE(option->backStyle(), tk::BackStyle::Transparent);
            // The first option starts right at the picture's bottom edge and each next one 27
            // pixels lower, 22 of height plus the 5-pixel gap; x is fixed at 64.
            QCOMPARE(option->geometry(),
                     QRect(64, image->y() + image->height() + 27 * i, option->width(), 22));
        }
        // 0 means no answer yet; once an option is chosen the run holds -1.
        QCOMPARE(int(run.blnAnswered), 0);

        // Clue area: free picture clue, cost line unless the word has no count,
        // the example hidden behind "Show Clue".
        auto* clue = d.c<tk::Image>("Image2");
        QCOMPARE(clue->picture().toImage(), d.form().imgClues().ListImages(word).toImage());
        // The picture clue costs nothing, so it is shown at once, while the paid example clue
        // waits behind cmdClue2.
        QVERIFY(d.shown("Image2"));
        QVERIFY(!d.shown("cmdClue1"));
        QVERIFY(!d.shown("lblClue1"));
        // The cost line appears only for counted words and names the full points n that get
        // halved.
        QCOMPARE(d.shown("lblClue21"), n != 0);
        if (n != 0) {
            QCOMPARE(d.label("lblClue21")->caption(),
                     QString("You will get half points(=%1/ 2)").arg(n));
        }
        // The cost line must lie wholly inside its shape.
        QVERIFY(d.c<QWidget>("shpClue2")->geometry().contains(d.label("lblClue21")->geometry()));
        QVERIFY(!d.shown("lblClue2"));
        // The example text is already set while the label is still hidden.
        QCOMPARE(d.label("lblClue2")->caption(), Module1::strExample(word));
        // The example fits its fixed box, the longest one too.
        tk::Label* example = d.label("lblClue2");
        // The wrapped text is measured at the label's width with room for 1000 pixels of height,
        // and the height it needs may not exceed the label's fixed height.
        const QRect needed = example->fontMetrics().boundingRect(
            QRect(0, 0, example->width(), 1000), Qt::TextWordWrap | Qt::AlignHCenter,
            example->caption());
        QVERIFY2(needed.height() <= example->height(), qPrintable(example->caption()));
        QVERIFY(d.shown("cmdClue2") && d.button("cmdClue2")->isEnabled());
        QVERIFY(d.shown("shpClue2"));
    }

    // Answers every question of the current set correctly (mouse and keys in
    // turn), pressing Next after each; returns the points gained.
    qint32 playSetPerfectly(QuizDriver& d, int set) {
        qint32 gained = 0;
        // Set 10 holds positions 109 to 123, hence 15 questions; every other set holds 12.
        const int questions = set == 10 ? 15 : 12;
        for (int q = 1; q <= questions; ++q) {
            checkQuestionOnScreen(d, q);
            // A failed QCOMPARE inside checkQuestionOnScreen only returns from that helper, so the
            // loop checks the failure flag itself.
            if (QTest::currentTestFailed()) return gained;
            // Points are read before answering; with no clue used they are the full amount the
            // score gains.
            gained += d.points();
            // Odd questions are answered by mouse and even ones by typing the option's digit, 1
            // for the first option.
            if (q % 2) {
                d.clickOption(d.correctIndex());
            } else {
                d.type(char('1' + d.correctIndex()));
            }
            // Every third question moves on by clicking Next, the rest by the n key, so both
            // routes are covered; 12 and 15 are multiples of 3, so each set end is reached by a
            // click.
            if (q % 3) {
                d.type('n');
            } else {
                d.click("cmdNext");
            }
        }
        return gained;
    }

private slots:
    void loadPreparesQuestionOneBehindTheInstructions() {
        QuizDriver d;
        frmMainQuiz2& form = d.open();

        QCOMPARE(form.objectName(), QString("frmMainQuiz2"));
        // The form size is in twips, the same unit the panel geometry is converted from below.
        QCOMPARE(form.Width(), 9750);
        QCOMPARE(form.Height(), 8670);
        auto* panel = d.c<tk::Frame>("Frame1");
        QVERIFY(d.shown("Frame1"));
        QCOMPARE(panel->geometry(), QRect(tk::toPixels(400), tk::toPixels(925), tk::toPixels(8835),
                                          tk::toPixels(6765)));
        QCOMPARE(d.form().focusWidget(), d.button("cmdContinue"));

        auto* text = d.c<tk::TextBox>("Text1_1");
        QCOMPARE(text->text(), QString::fromUtf8(designText("Text1_1")));
        // The instructions text is the design text read as UTF-8 and starts scrolled to the top.
        QCOMPARE(text->verticalScrollBar()->value(), 0);

        // A fresh run: no score, no correct answers, position 1 and no wrong words, with question
        // 1 already prepared behind the panel.
        const quiz::RunState& run = d.run();
        QCOMPARE(run.lngScore, 0);
        QCOMPARE(run.intCorrectCount, qint16(0));
        QCOMPARE(run.lngQuestionIndex, 1);
        QVERIFY(run.intWrongWords.empty());
        checkQuestionOnScreen(d, 1);
        QCOMPARE(d.label("lblSetNo")->caption(), QString("SET # 1"));
        QCOMPARE(d.label("lblSetNo")->backColor(), rgb(1, 163, 60));
        QCOMPARE(d.label("lblSetNo")->foreColor(), rgb(178, 253, 4));
        QCOMPARE(d.label("lblQuestion")->foreColor(), kWhite);
        for (const char* name : {"cmdExit", "cmdNext", "cmdLessons", "cmdContinue", "Command2",
                                 "Command3", "Command1", "cmdWrongAnswers"}) {
            QCOMPARE(d.button(name)->backColor(), kLime);
        }
        for (const char* name : {"Label4", "Label2", "lblMaxScore"}) {
            QCOMPARE(d.label(name)->foreColor(), kLime);
        }

        // At the start the score caption has no space after the equals sign; once points are won
        // it reads "= n", as later tests expect.
        QCOMPARE(d.label("lblCurrentScore")->caption(), QString("Your current score=0"));
        QVERIFY(d.shown("lblCurrentScore"));
        // Progress, messages, the set summary and the wrong-answer review all stay hidden until
        // the run produces them.
        for (const char* name : {"lblCorrectAnswers", "lblMessage", "pbCurrentScore", "frSetChange",
                                 "cmdWrongAnswers", "frWrongAnswers"}) {
            QVERIFY2(!d.shown(name), name);
        }
        // The example table is read by the clue, the meanings are not.
        QVERIFY(Module1::strMeaning(1).isEmpty());

        // MessageBoxes records the boxes shown from here on; box counts in the tests start at this
        // point.
        MessageBoxes boxes;
        // Continue hides the instructions and shows one box listing the answer keys, with no icon
        // and OK only; the position stays at 1.
        d.click("cmdContinue");
        QVERIFY(!d.shown("Frame1"));
        QCOMPARE(boxes.prompts(), QStringList(msg::kAnswerKeys));
        QCOMPARE(boxes.icons(), QList<QMessageBox::Icon>{QMessageBox::NoIcon});
        QCOMPARE(boxes.buttonSets(), QList<QMessageBox::StandardButtons>{QMessageBox::Ok});
        QCOMPARE(d.run().lngQuestionIndex, 1);
    }

    void handCursorOverTheMiddleOptionsOnly() {
        QuizDriver d;
        d.open();
        // Only the two middle options carry a non-arrow cursor; the outer ones keep the arrow.
        QCOMPARE(d.option(0)->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(d.option(1)->cursor().shape() != Qt::ArrowCursor);
        QVERIFY(d.option(2)->cursor().shape() != Qt::ArrowCursor);
        QCOMPARE(d.option(3)->cursor().shape(), Qt::ArrowCursor);
    }

    void perfectRunEndsAtTheWholeMaximum() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");

        qint32 score = 0;
        for (int set = 1; set <= 10; ++set) {
            QCOMPARE(d.label("lblSetNo")->caption(), QString("SET # %1").arg(set));
            score += playSetPerfectly(d, set);
            if (QTest::currentTestFailed()) return;
            // Questions attempted are counted over the whole run: 12 per set, and 123 once set 10
            // is done.
            const int attempted = set == 10 ? 123 : 12 * set;

            QVERIFY(d.shown("frSetChange"));
            QCOMPARE(d.run().lngScore, score);
            // Each summary line ends in CR LF; the set 10 text says "all sets" with a space before
            // the line end and "final" instead of "current".
            const QString result = set < 10
                                       ? QString(
                                             "Mashallah!, you have completed Set # %1\r\n"
                                             "Your current score is %2 out of %2 (100 %)\r\n"
                                             "Number of question(s) answered correct: %3\r\n"
                                             "Total number of questions attempted: %3")
                                             .arg(set)
                                             .arg(score)
                                             .arg(attempted)
                                       : QString(
                                             "Mashallah!, you have completed all sets \r\n"
                                             "Your final score is 41684 out of 41684 (100 %)\r\n"
                                             "Number of question(s) answered correct: 123\r\n"
                                             "Total number of questions attempted: 123");
            QCOMPARE(d.label("lblSetFinish")->caption(), result);
            QCOMPARE(d.label("lblBooster")->caption(), quiz::MotivationalTip(set));
            // Command1 continues to the next set, but after set 10 it restarts the run, so the
            // loop clicks it only before set 10.
            QCOMPARE(d.button("Command1")->caption(), QString(set == 10 ? "Re-start" : "Continue"));
            // With no wrong answers the review button stays hidden.
            QVERIFY(!d.shown("cmdWrongAnswers"));
            QCOMPARE(d.form().focusWidget(), d.button("Command1"));
            QCOMPARE(int(d.run().intSetDone), set);
            if (set < 10) {
                d.click("Command1");
                QVERIFY(!d.shown("frSetChange"));
            }
        }
        QCOMPARE(score, 41684);
        QCOMPARE(d.label("lblCurrentScore")->caption(), QString("Your current score= 41684"));
        auto* bar = d.c<tk::ProgressBar>("pbCurrentScore");
        QCOMPARE(bar->maximum(), 41684);
        QCOMPARE(bar->value(), 41684);
        QCOMPARE(d.label("lblCorrectAnswers")->caption(),
                 QString("No. of Question(s) answered correct = 123"));
        // The longest score lines stay within the score area of the picture.
        const QRect scoreArea(325, 70, 285, 205);
        QVERIFY(scoreArea.contains(d.label("lblCorrectAnswers")->geometry()));
        QVERIFY(scoreArea.contains(d.label("lblCurrentScore")->geometry()));
        QCOMPARE(boxes.count(), 1);  // the key instructions only
    }

    // Each summary charts the sets ended so far, each by the points won in it
    // out of the points its words were worth, and says the same in words. The
    // chart lies between the tip and the buttons, whatever the tip. A new run
    // starts its chart afresh.
    void summaryChartsTheSetsSoFar() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        QList<QPair<qint64, qint64>> sets;  // won, worth
        QStringList spoken;
        auto* chart = d.c<tk::BarChart>("chtSetPoints");
        for (int set = 1; set <= 10; ++set) {
            qint64 won = 0;
            qint64 worth = 0;
            for (int q = 1;; ++q) {
                const qint32 position = d.run().lngQuestionIndex;
                worth += d.points();
                // The first set % 4 questions of each set are answered wrong: one in set 1, three
                // in set 3, none in sets 4 and 8. Worth counts every question, won only those
                // answered right, both at full points since no clue is used.
                if (q <= set % 4) {
                    d.clickOption(d.wrongIndex());
                } else {
                    won += d.points();
                    d.clickOption(d.correctIndex());
                }
                d.click("cmdNext");
                // The set end is judged on the position before Next, since Next at a set end shows
                // the summary instead of moving on.
                if (quiz::IsSetEnd(position)) break;
            }
            sets << qMakePair(won, worth);
            spoken << QString("Set %1: %2 of %3").arg(set).arg(won).arg(worth);
            QVERIFY(d.shown("chtSetPoints"));
            const std::vector<tk::BarChart::Bar>& bars = chart->bars();
            // The chart always has ten bars; sets not yet played show 0 won out of 0.
            QCOMPARE(int(bars.size()), 10);
            for (int k = 0; k < 10; ++k) {
                QCOMPARE(bars[k].caption, QString("Set %1").arg(k + 1));
                QCOMPARE(bars[k].value, k < set ? sets[k].first : 0);
                QCOMPARE(bars[k].whole, k < set ? sets[k].second : 0);
            }
            // The accessible name repeats the bars in words, one sentence per set played, joined
            // by ". " and closed with a full stop.
            QCOMPARE(chart->accessibleName(), "Points won in each set. " + spoken.join(". ") + ".");
            const QRect area = chart->geometry();
            // The chart must clear the bottom of the tip, whose length varies by set, and the tops
            // of all three buttons.
            QVERIFY2(area.top() > d.label("lblBooster")->geometry().bottom(),
                     qPrintable(QString("set %1").arg(set)));
            for (const char* name : {"cmdWrongAnswers", "Command3", "Command1"})
                QVERIFY(area.bottom() < d.button(name)->geometry().top());
            QVERIFY(d.c<QWidget>("frSetChange")->rect().contains(area));
            if (set < 10) d.click("Command1");
        }

        // After set 10 Command1 is Re-start: the new run's chart holds only its set 1, all of it
        // won after a perfect set.
        d.click("Command1");
        const qint64 again = playSetPerfectly(d, 1);
        QCOMPARE(chart->bars()[0].value, again);
        QCOMPARE(chart->bars()[0].whole, again);
        QCOMPARE(chart->bars()[1].whole, qint64(0));
        QCOMPARE(chart->accessibleName(),
                 QString("Points won in each set. Set 1: %1 of %1.").arg(again));
    }

    void wrongAnswersAndCluesScoreAndSayTheRightThings() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");

        // 1: wrong before any correct answer, chosen with the mouse.
        const int chosen = d.wrongIndex(), correct = d.correctIndex();
        const QString chosenCaption = d.option(chosen)->caption();
        const QString correctCaption = d.option(correct)->caption();
        // Collects the words answered wrong, in order, to compare with the run's list at the set
        // end.
        QList<qint16> wrongWords{d.run().intWord};
        d.clickOption(chosen);
        QCOMPARE(d.option(chosen)->caption(), chosenCaption + " (Wrong)");
        QCOMPARE(d.option(chosen)->backColor(), rgb(255, 0, 0));
        QCOMPARE(d.option(chosen)->foreColor(), kWhite);
        QCOMPARE(d.option(correct)->caption(), correctCaption + " (Correct)");
        QCOMPARE(d.option(correct)->backColor(), rgb(0, 255, 0));
        QCOMPARE(d.option(correct)->backStyle(), tk::BackStyle::Opaque);
        QCOMPARE(d.option(correct)->foreColor(), kWhite);
        for (int i = 0; i < 4; ++i) QVERIFY(!d.option(i)->isEnabled());
        // The wording of the message depends on how many answers are right so far: none here, then
        // one word, then words.
        QCOMPARE(d.label("lblMessage")->caption(),
                 QString("You have not answered any question correct, Please think carefully "
                         "before answering the question"));
        QCOMPARE(d.label("lblCorrectAnswers")->caption(),
                 QString("No. of Question(s) answered correct = 0"));
        QVERIFY(d.shown("lblMessage") && d.shown("lblCorrectAnswers"));
        // The progress bar stays hidden while the score is still 0.
        QVERIFY(!d.shown("pbCurrentScore"));
        QCOMPARE(d.label("lblCurrentScore")->caption(), QString("Your current score=0"));
        // Answering moves the focus to Next.
        QCOMPARE(d.form().focusWidget(), d.button("cmdNext"));
        QCOMPARE(int(d.run().blnAnswered), -1);

        // A locked question takes no second answer, by mouse or key: the
        // choice and the marks stay as they are.
        const auto marks = [&d] {
            QStringList seen;
            for (int i = 0; i < 4; ++i) {
                const tk::OptionButton* o = d.option(i);
                seen << QString("%1 %2 %3 %4 %5")
                            .arg(o->caption())
                            .arg(o->value())
                            .arg(o->backColor())
                            .arg(o->foreColor())
                            .arg(int(o->backStyle()));
            }
            return seen;
        };
        const QStringList answered = marks();
        QVERIFY(d.option(chosen)->value());
        // Clicking the correct option or typing any digit 1 to 4 must change nothing once the
        // question is answered, and no right answer is counted.
        d.clickOption(correct);
        QCOMPARE(marks(), answered);
        for (int i = 0; i < 4; ++i) {
            d.type(char('1' + i));
            QCOMPARE(marks(), answered);
        }
        QCOMPARE(d.run().intCorrectCount, qint16(0));
        // The n key moves on after an answer, as Next does.
        d.type('n');

        // 2: the example clue first, then a correct key: half points.
        d.click("cmdClue2");
        QVERIFY(d.shown("lblClue2") && !d.shown("cmdClue2"));
        QCOMPARE(d.label("lblClue2")->caption(), Module1::strExample(d.run().intWord));
        QCOMPARE(d.form().focusWidget(), d.button("cmdNext"));
        // With the score still 0 the half points are just points / 2, rounded to nearest with ties
        // to even by nearbyint's default mode, as HalfPointsScore does.
        qint32 score = qint32(std::nearbyint(d.points() / 2.0));
        d.type(char('1' + d.correctIndex()));
        QCOMPARE(d.run().lngScore, score);
        // A keyed answer leaves the chosen option in the highlight colours.
        QCOMPARE(d.option(d.correctIndex())->backColor(), kYellow);
        QCOMPARE(d.option(d.correctIndex())->foreColor(), kBlue);
        QVERIFY(d.option(d.correctIndex())->caption().endsWith(" (Correct)"));
        // The message quotes the running score after the word count; here it is that one word's
        // half points.
        QCOMPARE(d.label("lblMessage")->caption(),
                 QString("Mashallah! you have learned 1 word which occurs in the Quran atleast "
                         "%1 places in the Quran.")
                     .arg(score));
        QCOMPARE(d.label("lblCurrentScore")->caption(),
                 QString("Your current score= %1").arg(score));
        QVERIFY(d.shown("pbCurrentScore"));
        QCOMPARE(d.c<tk::ProgressBar>("pbCurrentScore")->value(), score);
        // Showing the clue after the answer changes nothing of the score.
        d.click("cmdNext");

        // 3: wrong after exactly one correct answer.
        wrongWords << d.run().intWord;
        // A wrong answer after one right one switches to the "till now" wording with the same
        // score.
        d.clickOption(d.wrongIndex());
        QCOMPARE(d.label("lblMessage")->caption(),
                 QString("Mashallah! till now you have learned 1 word which occurs in the Quran "
                         "atleast %1 places in the Quran.")
                     .arg(score));
        d.click("cmdClue2");
        QCOMPARE(d.run().lngScore, score);
        d.click("cmdNext");

        // 4: correct by mouse without the clue: full points, plural.
        score += d.points();
        d.clickOption(d.correctIndex());
        // A mouse answer marks the chosen correct option lime, where a keyed one used yellow.
        QCOMPARE(d.option(d.correctIndex())->backColor(), kLime);
        QCOMPARE(d.option(d.correctIndex())->foreColor(), kBlue);
        QCOMPARE(d.label("lblMessage")->caption(),
                 QString("Mashallah! you have learned 2 words which occurs in the Quran atleast "
                         "%1 places in the Quran.")
                     .arg(score));
        QCOMPARE(d.label("lblCorrectAnswers")->caption(),
                 QString("No. of Question(s) answered correct = 2"));
        d.click("cmdNext");

        // 5: wrong after two correct answers, by key.
        wrongWords << d.run().intWord;
        // The wrong option is chosen by its digit key this time.
        d.type(char('1' + d.wrongIndex()));
        QCOMPARE(d.label("lblMessage")->caption(),
                 QString("Mashallah! till now you have learned 2 words which occurs in the Quran "
                         "atleast %1 places in the Quran.")
                     .arg(score));
        d.type('n');

        // 6 to 11 correct with the clue, 12 left unanswered.
        for (int q = 6; q <= 11; ++q) {
            d.click("cmdClue2");
            score = qint32(std::nearbyint(score + d.points() / 2.0));
            d.clickOption(d.correctIndex());
            QCOMPARE(d.run().lngScore, score);
            d.click("cmdNext");
        }
        QCOMPARE(d.run().intQuestionNo, qint16(12));
        // Question 12 ends the set, so Next there opens the summary even without an answer.
        d.click("cmdNext");
        QCOMPARE(boxes.count(), 1);  // no complaint about the unanswered last question

        qint32 max = 0;
        // The set's maximum is the sum of the counts of the words at positions 1 to 12.
        for (int i = 1; i <= 12; ++i) max += Module1::intCount(Module1::intOrder(i));
        // The test's clock gives the same words every run.
        QCOMPARE(score, 1238);
        // 1238 of 3352 is 36.93 %; the right answers are questions 2, 4 and 6 to 11, which makes
        // 8.
        QCOMPARE(max, 3352);
        QCOMPARE(d.label("lblSetFinish")->caption(),
                 QString("Mashallah!, you have completed Set # 1\r\n"
                         "Your current score is 1238 out of 3352 (36.93 %)\r\n"
                         "Number of question(s) answered correct: 8\r\n"
                         "Total number of questions attempted: 12"));
        // The wrong answers at questions 1, 3 and 5 make the review button appear, and the run's
        // wrong list holds those words in that order.
        QVERIFY(d.shown("cmdWrongAnswers"));
        QCOMPARE(QList<qint16>(d.run().intWrongWords.begin(), d.run().intWrongWords.end()),
                 wrongWords);

        // Set 2 starts at position 13 as its question 1.
        d.click("Command1");
        QCOMPARE(d.label("lblSetNo")->caption(), QString("SET # 2"));
        QCOMPARE(d.run().lngQuestionIndex, 13);
        checkQuestionOnScreen(d, 1);
        d.clickOption(d.correctIndex());
        d.click("cmdNext");
        // intSetDone is 0 again once play inside set 2 has moved past a question.
        QCOMPARE(d.run().intSetDone, qint16(0));
        QCOMPARE(d.run().lngQuestionIndex, 14);
    }

    void nextWithoutAnAnswerInsideASetKeepsTheQuestion() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        const QString question = d.label("lblQuestion")->caption();
        const QString first = d.option(0)->caption();
        d.type('n');
        d.click("cmdNext");
        // Both the n key and the Next click without an answer raise the select-an-answer box, an
        // information box with OK, after the first box that explained the keys.
        QCOMPARE(boxes.prompts(),
                 QStringList({boxes.prompts().first(), msg::kSelectAnswer, msg::kSelectAnswer}));
        QCOMPARE(boxes.icons().last(), QMessageBox::Information);
        QCOMPARE(boxes.buttonSets().last(), QMessageBox::StandardButtons(QMessageBox::Ok));
        // The question, its options and the position all stay as they were.
        QCOMPARE(d.run().lngQuestionIndex, 1);
        QCOMPARE(d.label("lblQuestion")->caption(), question);
        QCOMPARE(d.option(0)->caption(), first);
        QVERIFY(d.option(0)->isEnabled());
        QVERIFY(!d.shown("frSetChange"));
    }

    void keysOnNext_data() {
        QTest::addColumn<char>("key");
        QTest::addColumn<int>("option");
        QTest::newRow("1") << '1' << 0;
        QTest::newRow("2") << '2' << 1;
        QTest::newRow("3") << '3' << 2;
        QTest::newRow("4") << '4' << 3;
        // Only digits 1 to 4 choose; 0, 5, other letters and a capital N are ignored, and unlike a
        // lowercase n none of them raises a box.
        QTest::newRow("0 does nothing") << '0' << -1;
        QTest::newRow("5 does nothing") << '5' << -1;
        QTest::newRow("capital N does nothing") << 'N' << -1;
        QTest::newRow("a letter does nothing") << 'x' << -1;
    }
    void keysOnNext() {
        QFETCH(char, key);
        QFETCH(int, option);
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        // Keys are typed with the focus on Next.
        QCOMPARE(d.form().focusWidget(), d.button("cmdNext"));
        d.type(key);
        QCOMPARE(boxes.count(), 1);
        if (option < 0) {
            QCOMPARE(int(d.run().blnAnswered), 0);
            for (int i = 0; i < 4; ++i) QVERIFY(d.option(i)->isEnabled());
            return;
        }
        // A keyed answer selects the option, marks it yellow on blue with an opaque back and
        // counts a right answer.
        QCOMPARE(int(d.run().blnAnswered), -1);
        QVERIFY(d.option(option)->value());
        QCOMPARE(d.option(option)->backColor(), kYellow);
        QCOMPARE(d.option(option)->foreColor(), kBlue);
        QCOMPARE(d.option(option)->backStyle(), tk::BackStyle::Opaque);
        const bool right = option == d.correctIndex();
        QVERIFY(d.option(option)->caption().endsWith(right ? " (Correct)" : " (Wrong)"));
        QCOMPARE(d.run().intCorrectCount, qint16(right ? 1 : 0));
    }

    void accessKeyOfNextMovesOn() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        d.clickOption(d.correctIndex());
        d.type(Qt::Key_N, Qt::AltModifier);
        // An access key presses the button visibly, so the click comes a moment later.
        QTRY_COMPARE(d.run().lngQuestionIndex, 2);
    }

    void hoverHighlightsAndTheBackgroundClearsUntilAnswered() {
        QuizDriver d;
        frmMainQuiz2& form = d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        tk::OptionButton* second = d.option(1);
        QTest::mouseMove(second, QPoint(10, second->height() / 2));
        // Hover takes effect only once events are processed, hence the retried compare; the option
        // turns opaque yellow with blue text.
        QTRY_COMPARE(second->backStyle(), tk::BackStyle::Opaque);
        QCOMPARE(second->backColor(), kYellow);
        QCOMPARE(second->foreColor(), kBlue);

        // A bare spot of the window: left of the options, below the question.
        const QPoint bare(10, form.height() - 10);
        // The spot must have no widget under it, or the mouse would not leave the options.
        QVERIFY(!form.childAt(bare));
        QTest::mouseMove(&form, bare);
        QTRY_COMPARE(second->backStyle(), tk::BackStyle::Transparent);
        QCOMPARE(second->foreColor(), kWhite);

        // After an answer the marks stay, whatever the mouse does.
        d.clickOption(d.wrongIndex());
        const int correct = d.correctIndex();
        QTest::mouseMove(&form, bare + QPoint(0, -3));
        // A short wait lets any hover handling run before the marks are checked.
        QTest::qWait(20);
        QCOMPARE(d.option(correct)->backStyle(), tk::BackStyle::Opaque);
        QVERIFY(d.option(correct)->caption().endsWith(" (Correct)"));
    }

    void answeringAtASetEndIsNotRequired() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        for (int q = 1; q < 12; ++q) {
            d.clickOption(d.correctIndex());
            d.click("cmdNext");
        }
        qint32 score = d.run().lngScore;
        d.click("cmdNext");  // question 12 unanswered
        QVERIFY(d.shown("frSetChange"));
        // The summary counts 11 right out of 12 attempted: a skipped question counts as attempted.
        QVERIFY(d.label("lblSetFinish")
                    ->caption()
                    .contains(QString("Your current score is %1 out of ").arg(score)));
        QVERIFY(d.label("lblSetFinish")
                    ->caption()
                    .endsWith("Number of question(s) answered correct: 11\r\nTotal number of "
                              "questions attempted: "
                              "12"));
        QVERIFY(!d.shown("cmdWrongAnswers"));  // skipped is not wrong
        // Next again at the set end shows the panel again and never moves on.
        d.click("cmdNext");
        // The position stays at 12 and no box appears.
        QCOMPARE(d.run().lngQuestionIndex, 12);
        QCOMPARE(boxes.count(), 1);
    }

    void restartBeginsAnIndependentRun() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        // A first run: set 1 right but for its first question, the rest wrong.
        for (int set = 1; set <= 10; ++set) {
            for (;;) {
                const qint32 position = d.run().lngQuestionIndex;
                // In the first run only positions 2 to 12 are answered right, so the score is
                // above 0 and the review button shows.
                d.clickOption(set == 1 && position > 1 ? d.correctIndex() : d.wrongIndex());
                d.click("cmdNext");
                if (quiz::IsSetEnd(position)) break;
            }
            if (set < 10) d.click("Command1");
        }
        QVERIFY(d.run().lngScore > 0);
        QList<qint16> firstOrder;
        // The first run's order is kept to show that Re-start draws a new one.
        for (int i = 1; i <= 123; ++i) firstOrder << Module1::intOrder(i);
        QCOMPARE(d.button("Command1")->caption(), QString("Re-start"));
        QVERIFY(d.shown("cmdWrongAnswers"));

        d.click("Command1");
        QVERIFY(!d.shown("frSetChange"));
        const quiz::RunState& run = d.run();
        QCOMPARE(run.lngScore, 0);
        QCOMPARE(run.intCorrectCount, qint16(0));
        QCOMPARE(run.lngQuestionIndex, 1);
        QVERIFY(run.intWrongWords.empty());
        QCOMPARE(d.label("lblSetNo")->caption(), QString("SET # 1"));
        checkQuestionOnScreen(d, 1);
        QList<qint16> secondOrder;
        for (int i = 1; i <= 123; ++i) secondOrder << Module1::intOrder(i);
        // Re-start reorders the words, so at least one position must differ.
        QVERIFY(secondOrder != firstOrder);
        QVERIFY(!Module1::strMeaning(1).isEmpty());  // Re-start loads the meanings
        // Nothing of the first run is left on screen.
        QCOMPARE(d.label("lblCurrentScore")->caption(), QString("Your current score=0"));
        QVERIFY(d.shown("lblCurrentScore"));
        // The progress bar is both hidden and reset to 0.
        QVERIFY(!d.shown("pbCurrentScore"));
        QCOMPARE(d.c<tk::ProgressBar>("pbCurrentScore")->value(), 0);
        QVERIFY(!d.shown("lblCorrectAnswers"));
        QVERIFY(!d.shown("lblMessage"));

        // The second run goes the whole way on its own.
        qint32 score = 0;
        for (int set = 1; set <= 10; ++set) {
            score += playSetPerfectly(d, set);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(d.run().lngScore, score);
            if (set < 10) d.click("Command1");
        }
        QCOMPARE(score, 41684);
        QVERIFY(d.label("lblSetFinish")->caption().contains("41684 out of 41684 (100 %)"));
        QVERIFY(!d.shown("cmdWrongAnswers"));
        QCOMPARE(boxes.count(), 1);
    }

    void reviewListsTheWrongWordsInOrderAndReturnsToThePanel() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        // Wrong at questions 2, 3, 5, 8 and 11 of set 1.
        QList<qint16> wrong;
        QStringList chosen;
        for (int q = 1; q <= 12; ++q) {
            if (q == 2 || q == 3 || q == 5 || q == 8 || q == 11) {
                wrong << d.run().intWord;
                // mid(3) drops the "n. " prefix of the caption, leaving the meaning the player
                // chose.
                chosen << d.option(d.wrongIndex())->caption().mid(3);
                d.clickOption(d.wrongIndex());
            } else {
                d.clickOption(d.correctIndex());
            }
            d.click("cmdNext");
        }
        QVERIFY(d.shown("cmdWrongAnswers"));
        QCOMPARE(d.button("cmdWrongAnswers")->caption(), QString("Show Wrong Answers"));
        const QString result = d.label("lblSetFinish")->caption();
        const QString tip = d.label("lblBooster")->caption();

        d.click("cmdWrongAnswers");
        QVERIFY(d.shown("frWrongAnswers"));
        QVERIFY(!d.shown("frSetChange"));

        // Page through and collect what is listed.
        QList<QImage> pictures;
        QStringList answers, choices, examples;
        QStringList pageLines;
        for (;;) {
            pageLines << d.label("lblWrongPage")->caption();
            // Review rows that the page does not fill are hidden, answer and example with them.
            for (int k = 0; k < quiz::WrongAnswerReview::kRowsPerPage; ++k) {
                const QString n = QString::number(k);
                if (!d.shown("imgWrongWord_" + n)) {
                    QVERIFY(!d.shown("lblWrongAnswer_" + n) && !d.shown("lblWrongExample_" + n));
                    continue;
                }
                pictures << d.c<tk::Image>("imgWrongWord_" + n)->picture().toImage();
                answers << d.label("lblWrongAnswer_" + n)->caption();
                choices << d.label("lblWrongChoice_" + n)->caption();
                examples << d.label("lblWrongExample_" + n)->caption();
                // The choice sits between the answer and the example.
                QVERIFY(d.label("lblWrongAnswer_" + n)->y() < d.label("lblWrongChoice_" + n)->y());
                QVERIFY(d.label("lblWrongChoice_" + n)->y() < d.label("lblWrongExample_" + n)->y());
                // Rows do not overlap and stay above the buttons.
                auto* example = d.label("lblWrongExample_" + n);
                QVERIFY(example->y() + example->height() < d.button("cmdWrongBack")->y());
            }
            // Next is disabled on the last page, which ends the paging.
            if (!d.button("cmdWrongNext")->isEnabled()) break;
            d.click("cmdWrongNext");
        }
        // Three rows per page: five wrong words fill page 1 and leave two for page 2.
        QCOMPARE(pageLines,
                 QStringList({"Words 1 to 3 of 5, page 1 of 2", "Words 4 to 5 of 5, page 2 of 2"}));
        QCOMPARE(answers.size(), wrong.size());
        for (int i = 0; i < wrong.size(); ++i) {
            QCOMPARE(pictures[i], d.form().imgWords().ListImages(wrong[i]).toImage());
            // The review gives the correct meaning, the first of the choices, and the chosen
            // meaning without its " (Wrong)" mark.
            QCOMPARE(answers[i], "Correct answer: " + choicesOf(wrong[i]).value(0));
            QCOMPARE(choices[i], "You chose: " + chosen[i]);
            QVERIFY(!choices[i].contains(" (Wrong)"));
            QCOMPARE(examples[i], Module1::strExample(wrong[i]));
        }
        // Previous is disabled again on page 1.
        d.click("cmdWrongPrevious");
        QCOMPARE(d.label("lblWrongPage")->caption(), QString("Words 1 to 3 of 5, page 1 of 2"));
        QVERIFY(!d.button("cmdWrongPrevious")->isEnabled());

        // Back restores the same summary and tip, puts focus on the review button and leaves the
        // position at 12 with set 1 done.
        d.click("cmdWrongBack");
        QVERIFY(!d.shown("frWrongAnswers"));
        QVERIFY(d.shown("frSetChange"));
        QCOMPARE(d.label("lblSetFinish")->caption(), result);
        QCOMPARE(d.label("lblBooster")->caption(), tip);
        QVERIFY(d.shown("cmdWrongAnswers") && d.shown("Command1") && d.shown("Command3"));
        QCOMPARE(d.form().focusWidget(), d.button("cmdWrongAnswers"));
        QCOMPARE(d.run().lngQuestionIndex, 12);
        QCOMPARE(int(d.run().intSetDone), 1);

        // The run goes on as if nothing happened; the list keeps growing.
        d.click("Command1");
        QCOMPARE(d.run().lngQuestionIndex, 13);
        wrong << d.run().intWord;
        d.clickOption(d.wrongIndex());
        QCOMPARE(QList<qint16>(d.run().intWrongWords.begin(), d.run().intWrongWords.end()), wrong);
    }

    // A page that holds one word names it alone.
    void reviewPageLinesCountTheWordsOnEachPage_data() {
        QTest::addColumn<int>("wrongAnswers");
        QTest::addColumn<QStringList>("pageLines");
        // A single page leaves out the "page x of y" part; a page with one word says "Word n"
        // instead of "Words n to m".
        QTest::newRow("one word") << 1 << QStringList{"Word 1 of 1"};
        QTest::newRow("one full page") << 3 << QStringList{"Words 1 to 3 of 3"};
        QTest::newRow("one word on the last page")
            << 4 << QStringList{"Words 1 to 3 of 4, page 1 of 2", "Word 4 of 4, page 2 of 2"};
        QTest::newRow("two words on the last page")
            << 8
            << QStringList{"Words 1 to 3 of 8, page 1 of 3", "Words 4 to 6 of 8, page 2 of 3",
                           "Words 7 to 8 of 8, page 3 of 3"};
    }
    void reviewPageLinesCountTheWordsOnEachPage() {
        QFETCH(int, wrongAnswers);
        QFETCH(QStringList, pageLines);
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        // The first wrongAnswers questions of set 1 are answered wrong, the rest right.
        for (int q = 1; q <= 12; ++q) {
            d.clickOption(q <= wrongAnswers ? d.wrongIndex() : d.correctIndex());
            d.click("cmdNext");
        }
        d.click("cmdWrongAnswers");
        QStringList seen{d.label("lblWrongPage")->caption()};
        // The size guard stops the paging even if Next never became disabled.
        while (d.button("cmdWrongNext")->isEnabled() && seen.size() <= wrongAnswers) {
            d.click("cmdWrongNext");
            seen << d.label("lblWrongPage")->caption();
        }
        QCOMPARE(seen, pageLines);
    }

    // The paging keys, typed where the review leaves the focus and on its
    // other buttons, move as the buttons do and stop at both ends.
    void reviewPagesByKeys_data() {
        QTest::addColumn<Qt::Key>("forward");
        QTest::addColumn<Qt::Key>("back");
        QTest::addColumn<QString>("focus");
        QTest::newRow("page keys on Back") << Qt::Key_PageDown << Qt::Key_PageUp << "cmdWrongBack";
        QTest::newRow("down and up on Back") << Qt::Key_Down << Qt::Key_Up << "cmdWrongBack";
        QTest::newRow("right and left on Next") << Qt::Key_Right << Qt::Key_Left << "cmdWrongNext";
        QTest::newRow("page keys on Previous")
            << Qt::Key_PageDown << Qt::Key_PageUp << "cmdWrongPrevious";
    }
    void reviewPagesByKeys() {
        QFETCH(Qt::Key, forward);
        QFETCH(Qt::Key, back);
        QFETCH(QString, focus);
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        for (int q = 1; q <= 12; ++q) {
            d.clickOption(q <= 7 ? d.wrongIndex() : d.correctIndex());
            d.click("cmdNext");
        }
        d.click("cmdWrongAnswers");
        const int boxesBefore = boxes.count();
        // The review opens with focus on Back; the row then moves it to the button under test.
        QCOMPARE(d.form().focusWidget(), d.button("cmdWrongBack"));
        d.button(focus)->setFocus();
        auto page = [&] { return d.label("lblWrongPage")->caption(); };
        QCOMPARE(page(), QString("Words 1 to 3 of 7, page 1 of 3"));
        // Going back on the first page, and forward on the last, leave the page as it is.
        d.type(back, {});
        QCOMPARE(page(), QString("Words 1 to 3 of 7, page 1 of 3"));
        d.type(forward, {});
        QCOMPARE(page(), QString("Words 4 to 6 of 7, page 2 of 3"));
        d.type(forward, {});
        QCOMPARE(page(), QString("Word 7 of 7, page 3 of 3"));
        // Page 3 holds only word 7, so its second row is hidden.
        QVERIFY(!d.shown("imgWrongWord_1"));
        d.type(forward, {});
        QCOMPARE(page(), QString("Word 7 of 7, page 3 of 3"));
        d.type(back, {});
        QCOMPARE(page(), QString("Words 4 to 6 of 7, page 2 of 3"));
        QVERIFY(d.shown("frWrongAnswers"));
        // Paging by keys raises no box and does not move the run.
        QCOMPARE(boxes.count(), boxesBefore);
        QCOMPARE(d.run().lngQuestionIndex, 12);
    }

    // Next lies under the review, and out of reach of its access key too: the
    // review stays, and the run goes on once, from the summary Back returns to.
    void accessKeyOfNextUnderTheReviewDoesNothing() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        for (int q = 1; q <= 12; ++q) {
            d.clickOption(d.wrongIndex());
            d.click("cmdNext");
        }
        d.click("cmdWrongAnswers");
        QVERIFY(d.shown("frWrongAnswers"));

        // The spy counts clicks on Next directly; the 50 ms wait covers the delayed click an
        // access key makes, as in accessKeyOfNextMovesOn.
        QSignalSpy nextClicked(d.button("cmdNext"), &QAbstractButton::clicked);
        d.type(Qt::Key_N, Qt::AltModifier);
        QTest::qWait(50);
        QCOMPARE(nextClicked.count(), 0);
        QVERIFY(d.shown("frWrongAnswers"));
        QVERIFY(!d.shown("frSetChange"));
        QCOMPARE(boxes.count(), 1);  // only the one that explained the keys

        d.click("cmdWrongBack");
        QVERIFY(d.shown("frSetChange"));
        // Leaving the review and continuing moves to set 2 exactly once: position 13, question 1.
        d.click("Command1");
        QCOMPARE(d.run().lngQuestionIndex, 13);
        QCOMPARE(int(d.run().intQuestionNo), 1);
        QVERIFY(!d.shown("frSetChange"));
        QVERIFY(!d.shown("frWrongAnswers"));
    }

    void closeBoxIsRefused() {
        QuizDriver d;
        frmMainQuiz2& form = d.open();
        MessageBoxes boxes;
        // close() returning false means the form did not close; a guard box with the information
        // icon is shown, and the form stays loaded and visible with the game not ended.
        QVERIFY(!form.close());
        QCOMPARE(boxes.prompts(), QStringList(msg::kCloseGuard));
        QCOMPARE(boxes.icons(), QList<QMessageBox::Icon>{QMessageBox::Information});
        QVERIFY(tk::Forms::isLoaded<frmMainQuiz2>());
        QVERIFY(form.isVisible());
        QCOMPARE(d.ends(), 0);
    }

    void cancelOnTheInstructionsUnloadsTheWindow() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        // Command2 on the instructions unloads the form without any box, and the game ends.
        d.click("Command2");
        QVERIFY(!tk::Forms::isLoaded<frmMainQuiz2>());
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(d.ends(), 1);  // it was the only window
    }

    void exitOnThePanelAsksFirst() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        for (int q = 1; q <= 12; ++q) {
            d.clickOption(d.correctIndex());
            d.click("cmdNext");
        }
        const QString result = d.label("lblSetFinish")->caption();
        // The reply is set before the click, since the box appears during it; No keeps the summary
        // as it was, Yes unloads the form and ends the game.
        boxes.answer(QMessageBox::No);
        d.click("Command3");
        QCOMPARE(boxes.last(), msg::kNotContinue);
        QCOMPARE(boxes.buttonSets().last(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(boxes.icons().last(), QMessageBox::NoIcon);
        QVERIFY(tk::Forms::isLoaded<frmMainQuiz2>());
        QVERIFY(d.shown("frSetChange"));
        QCOMPARE(d.label("lblSetFinish")->caption(), result);

        boxes.answer(QMessageBox::Yes);
        d.click("Command3");
        QVERIFY(!tk::Forms::isLoaded<frmMainQuiz2>());
        QCOMPARE(d.ends(), 1);
    }

    // A failure inside any handler, the way Next is reached or not, is shown
    // in a box with OK and ends the game.
    void aFailureInAHandlerIsReportedAndEndsTheProgram_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("action");
        QTest::newRow("Next clicked, no next word") << "order"
                                                    << "click Next";
        QTest::newRow("n typed, no next word") << "order"
                                               << "type n";
        QTest::newRow("a right answer, no count") << "counts"
                                                  << "answer";
    }
    void aFailureInAHandlerIsReportedAndEndsTheProgram() {
        QFETCH(QString, table);
        QFETCH(QString, action);
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        // Tables cut short to the first word: the next one cannot be read.
        const qint16 first = Module1::intOrder(1);
        if (table == "order") {
            // Keeping only position 1 makes the move to position 2 read past the table; the
            // question is answered first so Next is accepted.
            Module1::intOrder = Module1::Table<qint16>(1);
            Module1::intOrder(1) = first;
            d.clickOption(d.correctIndex());
        } else {
            // With a one-entry count table the first word must be other than 1, so reading its
            // count on a right answer goes out of range.
            QVERIFY(first != 1);
            Module1::intCount = Module1::Table<qint16>(1);
        }
        if (action == "click Next") d.click("cmdNext");
        if (action == "type n") d.type('n');
        if (action == "answer") d.clickOption(d.correctIndex());
        // The error text is shown in a box with OK and no icon, after which the game has ended and
        // the form is unloaded.
        QCOMPARE(boxes.last(), QString("Subscript out of range"));
        QCOMPARE(boxes.icons().last(), QMessageBox::NoIcon);
        QCOMPARE(boxes.buttonSets().last(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(d.ends(), 1);
        QVERIFY(tk::Forms::hasEnded());
        QVERIFY(!tk::Forms::isLoaded<frmMainQuiz2>());
    }
};

ZENTHAR_TEST_MAIN(QuizWindowTest)
#include "test_quiz_window.moc"
