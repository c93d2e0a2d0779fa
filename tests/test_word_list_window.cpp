// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QtTest>
#include <algorithm>
#include <array>
#include <memory>

#include "quiz/frmMainQuiz2.h"
#include "start/frmStart.h"
#include "support/Distractors.h"
#include "support/GameSession.h"
#include "support/Player.h"
#include "support/Prompts.h"
#include "support/TestMain.h"
#include "toolkit/Controls.h"
#include "toolkit/Twips.h"
#include "vocabulary/ArabicText.h"
#include "vocabulary/Module1.h"
#include "vocabulary/QuestionOptions.h"
#include "vocabulary/Random.h"
#include "wordlists/ListRanges.h"
#include "wordlists/frmLessons.h"

using player::click;
using tk::rgb;

namespace {

// Colours checked on option text and backgrounds: white is the resting text colour, and blue is
// the text colour of a highlighted or correctly chosen option.
constexpr tk::Colour kWhite = rgb(255, 255, 255);
constexpr tk::Colour kBlue = rgb(0, 0, 255);

// Compares pixel data through QImage rather than pixmap identity, so two separately loaded copies
// of one image match. A null first pixmap never matches, so two blank pictures cannot pass as the
// same page.
bool samePicture(const QPixmap& a, const QPixmap& b) {
    return !a.isNull() && a.toImage() == b.toImage();
}

// Builds the exact caption the list quiz must show for question q on word w. A zero count selects
// the part-of-a-word wording, which has no points. Otherwise the count appears twice: for q = 1
// and a count of 1732 the text ends "atleast 1732 times in the Quran? (Points=1732)".
QString questionText(int q, int w) {
    const int count = Module1::intCount(w);
    if (count == 0)
        return QString::number(q) +
               ". What is the meaning of the following part of a word?  The count is already "
               "included as part of other words";
    return QString::number(q) +
           ". What is the basic meaning of the following word which occurs atleast " +
           QString::number(count) + " times in the Quran? (Points=" + QString::number(count) + ")";
}

// Caption for the reverse quiz, which states w's meaning and asks for the word. It uses the same
// zero-count split as questionText, so parts of words are asked about as such.
QString wordQuestionText(int q, int w) {
    const QString meaning = Module1::strMeaning(w);
    if (Module1::intCount(w) == 0)
        return QString::number(q) + ". Which part of a word has the meaning \"" + meaning + "\"?";
    return QString::number(q) + ". Which Arabic word has the basic meaning \"" + meaning + "\"?";
}

}  // namespace

// Each test gets a fresh GameSession and opens the lessons window from the start form, so every
// test begins on list 1 in the browse view. game->boxes records each message box the session
// shows.
class WordListWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameSession> game;

    // Every helper looks controls up by name on the one frmLessons form kept by tk::Forms, so each
    // call reads the current state rather than a cached one.
    frmLessons& lessons() { return tk::Forms::get<frmLessons>(); }
    template <class T>
    T* ctl(const QString& name) {
        return lessons().control<T>(name);
    }
    tk::CommandButton* button(const char* name) { return ctl<tk::CommandButton>(name); }
    tk::Label* heading() { return ctl<tk::Label>("Label1"); }
    tk::PictureBox* page() { return ctl<tk::PictureBox>("picLessons"); }
    // The four answer options are named OptionButton1_0 to OptionButton1_3, and callers pass 0 to
    // 3.
    tk::OptionButton* option(int i) {
        return ctl<tk::OptionButton>("OptionButton1_" + QString::number(i));
    }
    QString question() { return ctl<tk::Label>("lblQuestion")->caption(); }
    tk::Image* wordPicture() { return ctl<tk::Image>("Image1"); }

    // Pages forward by clicking Next n-1 times, which assumes the window is on list 1, as it is
    // after init. An n of 1 or less clicks nothing.
    void goToList(int n) {
        for (int i = 1; i < n; ++i) click(button("cmdNextLesson"));
    }

    // The option that reads like the word's meaning; the test fails unless there is exactly one.
    int correctOption(int w) {
        // found stays -1 until a match. qFail marks the test failed without leaving this helper,
        // so when no option matches the caller receives -1.
        int found = -1;
        for (int i = 0; i < 4; ++i) {
            if (!vocabulary::readsLike(option(i)->caption(), Module1::strMeaning(w))) continue;
            if (found >= 0) QTest::qFail("two options read like the meaning", __FILE__, __LINE__);
            found = i;
        }
        if (found < 0) QTest::qFail("no option reads like the meaning", __FILE__, __LINE__);
        return found;
    }

    // The word whose picture the option shows, found among all 123; 0 for none.
    int wordShown(int i) {
        // The quiz form's image list holds one picture per word, indexed 1 to 123.
        const tk::ImageList& pictures = tk::Forms::get<frmMainQuiz2>().imgWords();
        const QImage shown = option(i)->picture().toImage();
        // Linear search by pixel data. A null option picture matches nothing, so an option without
        // a picture yields 0.
        for (int w = 1; w <= 123; ++w)
            if (!shown.isNull() && pictures.ListImages(w).toImage() == shown) return w;
        return 0;
    }

    // A freshly presented question q that gives word w's meaning, as the player
    // sees it: four word pictures, one of them w's, the others from the bands
    // of their places and none like another. The words shown, by option.
    std::array<int, 4> verifyOpenWordQuestion(int list, int q, int w) {
        // Zero-initialised, so places left unfilled after an early failed check read as 0.
        std::array<int, 4> words{};
        // QCOMPARE and QVERIFY return from the enclosing function on failure, which needs a void
        // function. The immediately invoked lambda lets them bail out while this helper still
        // returns the array. Callers check QTest::currentTestFailed() afterwards.
        [&] {
            QCOMPARE(heading()->caption(), "Arabic for Lesson " + QString::number(list));
            // The heading text, measured in pixels with the label's font, must fit inside the
            // label.
            QVERIFY(heading()->fontMetrics().horizontalAdvance(heading()->caption()) <
                    heading()->width());
            QCOMPARE(question(), wordQuestionText(q, w));
            // In the reverse quiz the single word picture stays hidden, because the word pictures
            // sit on the four options instead.
            QVERIFY(wordPicture()->isHidden());
            const QRect room = lessons().rect();
            int right = 0;
            for (int i = 0; i < 4; ++i) {
                QVERIFY(option(i)->isVisible());
                QVERIFY(option(i)->isEnabled());
                QVERIFY(!option(i)->value());
                QCOMPARE(option(i)->foreColor(), kWhite);
                QCOMPARE(option(i)->backStyle(), tk::BackStyle::Transparent);
                // Until answered, a picture option carries no caption text.
                QCOMPARE(option(i)->caption(), QString());
                words[i] = wordShown(i);
                QVERIFY2(words[i] > 0, qPrintable(QString::number(i)));
                // The accessible name gives the shown word's reading, so a picture-only option
                // still has a textual identity.
                QCOMPARE(option(i)->accessibleName(), vocabulary::wordReading(words[i]));
                // Exactly one place may show w. Every other place must show a word inside the band
                // slotBand gives for w at that place.
                if (words[i] == w) {
                    ++right;
                } else {
                    const WordSpan band = slotBand(w, i);
                    QVERIFY2(words[i] >= band.first && words[i] <= band.last,
                             qPrintable(QString::number(words[i])));
                }
                const QRect place = option(i)->geometry();
                QVERIFY(room.contains(place));
                QVERIFY(!place.intersects(ctl<tk::Label>("lblQuestion")->geometry()));
                QVERIFY(!place.intersects(button("cmdNext")->geometry()));
                QVERIFY(!place.intersects(button("cmdBackToLessons")->geometry()));
                // Compares only against earlier places, so each pair is checked once: no overlap,
                // no repeated word number, no identical Arabic text, and no meanings that read
                // alike.
                for (int j = 0; j < i; ++j) {
                    QVERIFY(!place.intersects(option(j)->geometry()));
                    const QString pair = QString("%1 and %2").arg(words[i]).arg(words[j]);
                    QVERIFY2(words[i] != words[j], qPrintable(pair));
                    QVERIFY2(vocabulary::arabicWord(words[i]) != vocabulary::arabicWord(words[j]),
                             qPrintable(pair));
                    QVERIFY2(!vocabulary::readsLike(Module1::strMeaning(words[i]),
                                                    Module1::strMeaning(words[j])),
                             qPrintable(pair));
                }
            }
            // right counts the places showing w, and must be exactly one.
            QCOMPARE(right, 1);
        }();
        return words;
    }

    // The browse buttons on screen, the quiz's controls hidden.
    void verifyBrowseControls() {
        // All five browse buttons must be visible, and every quiz control hidden.
        for (const char* name : {"cmdNextLesson", "cmdPreviousLesson", "cmdLessonQuiz",
                                 "cmdReverseQuiz", "cmdFullQuiz"})
            QVERIFY2(button(name)->isVisible(), name);
        QVERIFY(ctl<tk::Label>("lblQuestion")->isHidden());
        QVERIFY(wordPicture()->isHidden());
        for (int i = 0; i < 4; ++i) QVERIFY(option(i)->isHidden());
        QVERIFY(button("cmdNext")->isHidden());
        QVERIFY(button("cmdBackToLessons")->isHidden());
    }

    // Positions are checked in twips as tk::Left, tk::Top and tk::Width report them, so these
    // fixed values pin the layout independent of the pixel scale.
    void verifyBrowseView(int list, const QString& caption) {
        QVERIFY(lessons().isVisible());
        QCOMPARE(heading()->caption(), caption);
        QCOMPARE(tk::Left(heading()), 3720);
        QCOMPARE(tk::Width(heading()), 2175);
        QVERIFY(page()->isVisible());
        QCOMPARE(tk::Left(page()), 600);
        QCOMPARE(tk::Top(page()), 1320);
        // The page must show the list's own image from the form's image list, indexed by list
        // number.
        QVERIFY(samePicture(page()->picture(), lessons().imgLessons().ListImages(list)));
        verifyBrowseControls();
    }

    // A freshly presented question q on word w, as the player sees it before answering.
    void verifyOpenQuestion(int list, int q, int w) {
        QCOMPARE(question(), questionText(q, w));
        QVERIFY(samePicture(wordPicture()->picture(),
                            tk::Forms::get<frmMainQuiz2>().imgWords().ListImages(w)));
        // Converts the picture's left edge from twips to pixels by dividing by 15, then adds half
        // its pixel width. lessons().Width() is in twips, so dividing by 30 gives half the window
        // width in pixels; a width of 9630 twips expects a centre of 321 px, within 1 px.
        const double centre = tk::Left(wordPicture()) / 15.0 + wordPicture()->width() / 2.0;
        QVERIFY2(qAbs(centre - lessons().Width() / 30.0) <= 1.0, qPrintable(QString::number(w)));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(option(i)->isVisible());
            QVERIFY(option(i)->isEnabled());
            QVERIFY(!option(i)->value());
            QCOMPARE(option(i)->foreColor(), kWhite);
            QCOMPARE(option(i)->backStyle(), tk::BackStyle::Transparent);
            QVERIFY(!option(i)->caption().isEmpty());
            // No two captions may read alike, so a repeated meaning cannot appear as two options.
            for (int j = 0; j < i; ++j)
                QVERIFY2(!vocabulary::readsLike(option(i)->caption(), option(j)->caption()),
                         qPrintable(option(i)->caption()));
        }
        // In a quiz, the heading changes from "Word List # n" to "Quiz for Lesson n".
        QCOMPARE(heading()->caption(), "Quiz for Lesson " + QString::number(list));
    }

private slots:
    // Clicking the start form's cmdLessons button opens the lessons window on list 1 for every
    // test.
    void init() {
        game = std::make_unique<GameSession>();
        click(tk::Forms::get<frmStart>().control<tk::CommandButton>("cmdLessons"));
    }
    // Dropping the session after each test keeps one test's forms and recorded boxes from leaking
    // into the next.
    void cleanup() { game.reset(); }

    // Hidden while the game is played from it, the window does not keep its
    // page's picture; shown again, it shows the same page.
    void aHiddenWindowLetsGoOfItsPageAndShowsItAgain_data() {
        // Rows cover the first page, which comes from a stored asset, and a later page reached by
        // paging.
        QTest::addColumn<int>("list");
        QTest::newRow("stored first page") << 1;
        QTest::newRow("list 4") << 4;
    }
    void aHiddenWindowLetsGoOfItsPageAndShowsItAgain() {
        QFETCH(int, list);
        goToList(list);
        // Snapshots the page's picture, name and place before leaving, for comparison once the
        // window returns.
        const QImage shown = page()->picture().toImage();
        const QString name = page()->accessibleName();
        const QRect place = page()->geometry();
        // The full quiz hides the lessons window, and the page's picture must be released to null
        // while it is hidden.
        click(button("cmdFullQuiz"));
        QVERIFY(lessons().isHidden());
        QVERIFY(page()->picture().isNull());
        // Yes is the answer given to the session's message box on the way back from the quiz form.
        game->boxes.answer(QMessageBox::Yes);
        click(tk::Forms::get<frmMainQuiz2>().control<tk::CommandButton>("cmdLessons"));
        QVERIFY(lessons().isVisible());
        // Guards against the later comparison passing only because both images are null.
        QVERIFY(!shown.isNull());
        QCOMPARE(page()->picture().toImage(), shown);
        QCOMPARE(page()->accessibleName(), name);
        QCOMPARE(page()->geometry(), place);
        // After returning from the full quiz, the heading reads "Word List #" again.
        QCOMPARE(heading()->caption(), "Word List # " + QString::number(list));
    }

    void aFreshWindowShowsTheStoredFirstPage() {
        QCOMPARE(lessons().windowTitle(), QString("Lessons"));
        // The size is in pixels. Waiting for the window to become active comes first, because the
        // focus widget is only meaningful in the active window.
        QCOMPARE(lessons().size(), QSize(642, 555));
        QVERIFY(QTest::qWaitForWindowActive(&lessons()));
        QCOMPARE(QApplication::focusWidget(), page());
        QCOMPARE(heading()->caption(), QString("Word List # 1"));
        QCOMPARE(heading()->backColor(), rgb(1, 163, 60));
        QCOMPARE(heading()->foreColor(), rgb(178, 253, 4));
        QVERIFY(samePicture(page()->picture(), QPixmap(":/assets/list01-first.jpg")));
        QCOMPARE(tk::Left(page()), 600);
        QCOMPARE(tk::Top(page()), 1320);
        for (const char* name : {"cmdNextLesson", "cmdPreviousLesson", "cmdLessonQuiz",
                                 "cmdReverseQuiz", "cmdFullQuiz", "cmdNext", "cmdBackToLessons"})
            QCOMPARE(button(name)->backColor(), rgb(204, 255, 0));
        // The bottom row in a line, apart, inside the window.
        QRect before;
        // Checked in left-to-right order. before starts as a null rect, so the first button is not
        // compared, and each later button must start right of the previous one's right edge. All
        // sit at 7800 twips from the top.
        for (const char* name : {"cmdPreviousLesson", "cmdFullQuiz", "cmdLessonQuiz",
                                 "cmdReverseQuiz", "cmdNextLesson"}) {
            const QRect place = button(name)->geometry();
            QVERIFY2(lessons().rect().contains(place), name);
            QCOMPARE(tk::Top(button(name)), 7800);
            QVERIFY2(before.isNull() || place.left() > before.right(), name);
            before = place;
        }
        verifyBrowseControls();
    }

    void pagingRunsThroughTheFifteenListsAndStopsAtBothEnds() {
        // Previous on list 1 shows the first-lesson prompt and leaves the page unchanged.
        click(button("cmdPreviousLesson"));
        QCOMPARE(game->boxes.prompts(), QStringList{"This is the first lesson"});
        QCOMPARE(heading()->caption(), QString("Word List # 1"));
        QVERIFY(samePicture(page()->picture(), QPixmap(":/assets/list01-first.jpg")));

        for (int n = 2; n <= 15; ++n) {
            click(button("cmdNextLesson"));
            verifyBrowseView(n, "Word List # " + QString::number(n));
            // Stops at the first failing page, so one fault does not report again for every later
            // list.
            if (QTest::currentTestFailed()) return;
        }
        // Next past list 15 shows the last-lesson prompt and stays on list 15.
        click(button("cmdNextLesson"));
        QCOMPARE(game->boxes.last(), QString("This is the last lesson"));
        verifyBrowseView(15, "Word List # 15");

        for (int n = 14; n >= 1; --n) {
            click(button("cmdPreviousLesson"));
            verifyBrowseView(n, "Word List # " + QString::number(n));
            if (QTest::currentTestFailed()) return;
        }
        click(button("cmdPreviousLesson"));
        verifyBrowseView(1, "Word List # 1");
        // Exactly three prompts over the run: first lesson at the start, last lesson, and first
        // lesson again. Every one uses the Information icon.
        QCOMPARE(game->boxes.count(), 3);
        QCOMPARE(game->boxes.last(), QString("This is the first lesson"));
        for (QMessageBox::Icon icon : game->boxes.icons()) QCOMPARE(icon, QMessageBox::Information);
    }

    // After leaving a list quiz, the heading reads "Lesson # n" instead of "Word List # n" until
    // the next page turn restores the usual wording.
    void backFromAQuizSaysLessonUntilTheNextPageTurn() {
        goToList(5);
        click(button("cmdLessonQuiz"));
        click(button("cmdBackToLessons"));
        verifyBrowseView(5, "Lesson # 5");
        click(button("cmdNextLesson"));
        verifyBrowseView(6, "Word List # 6");
    }

    void theCloseBoxIsRefusedInBothViews() {
        goToList(2);
        // Closing from the browse view is refused: the window stays, showing the same page.
        player::closeBox(lessons());
        verifyBrowseView(2, "Word List # 2");
        click(button("cmdLessonQuiz"));
        const QString asked = question();
        player::closeBox(lessons());
        QVERIFY(lessons().isVisible());
        QCOMPARE(question(), asked);
        // Both close attempts, from the browse view and from the quiz, show the close guard with
        // the Information icon. ends() staying 0 shows the game was not ended, and the quiz
        // question is left as it was.
        QCOMPARE(game->boxes.prompts(), QStringList(2, msg::kCloseGuard));
        QCOMPARE(game->boxes.icons(), QList<QMessageBox::Icon>(2, QMessageBox::Information));
        QCOMPARE(game->ends(), 0);
    }

    void theListQuizAsksEveryWordOfTheListInOrder_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("firstWord");
        QTest::addColumn<int>("lastWord");
        // Each row gives a list with its first and last word numbers. List 3 covers words 20 to
        // 27, which the word table gives counts of 0, so questionText selects the part-of-a-word
        // wording.
        QTest::newRow("list 1") << 1 << 1 << 12;
        QTest::newRow("list 3, parts of words") << 3 << 20 << 27;
        QTest::newRow("list 15") << 15 << 118 << 123;
    }
    void theListQuizAsksEveryWordOfTheListInOrder() {
        QFETCH(int, list);
        QFETCH(int, firstWord);
        QFETCH(int, lastWord);
        goToList(list);
        click(button("cmdLessonQuiz"));
        QVERIFY(button("cmdBackToLessons")->isVisible());
        QVERIFY(page()->isHidden());
        for (int w = firstWord; w <= lastWord; ++w) {
            // Question numbers restart at 1 within each list; for list 3, word 20 is question 1.
            const int q = w - firstWord + 1;
            verifyOpenQuestion(list, q, w);
            if (QTest::currentTestFailed()) return;
            if (w == lastWord) break;  // the last one stays unanswered
            const int correct = correctOption(w);
            const QString meaning = option(correct)->caption();
            // Odd questions are answered correctly and even ones wrongly, so both kinds of
            // feedback are checked along the list.
            if (q % 2) {
                click(option(correct));
                QCOMPARE(option(correct)->caption(), meaning + " (Correct)");
                QCOMPARE(option(correct)->backColor(), rgb(204, 255, 0));
                QCOMPARE(option(correct)->foreColor(), kBlue);
                QCOMPARE(option(correct)->backStyle(), tk::BackStyle::Transparent);
                for (int i = 0; i < 4; ++i) {
                    if (i == correct) continue;
                    QCOMPARE(option(i)->foreColor(), kWhite);
                    QCOMPARE(option(i)->backStyle(), tk::BackStyle::Transparent);
                }
            } else {
                // The offset 1 + q % 3 is 1, 2 or 3, so the wrong index never equals correct. For
                // q = 2 and correct = 3: (3 + 1 + 2) % 4 = 2.
                const int wrong = (correct + 1 + q % 3) % 4;
                const QString text = option(wrong)->caption();
                click(option(wrong));
                QCOMPARE(option(wrong)->caption(), text + " (Wrong)");
                QCOMPARE(option(wrong)->backColor(), rgb(255, 0, 0));
                QCOMPARE(option(wrong)->foreColor(), kWhite);
                QCOMPARE(option(correct)->caption(), meaning + " (Correct)");
                QCOMPARE(option(correct)->backColor(), rgb(0, 255, 0));
                QCOMPARE(option(correct)->backStyle(), tk::BackStyle::Opaque);
            }
            // Once any answer is given, all four options are disabled, so the choice cannot be
            // changed.
            for (int i = 0; i < 4; ++i) QVERIFY(!option(i)->isEnabled());
            click(button("cmdNext"));
        }
        // No message box may appear while moving through the list.
        QCOMPARE(game->boxes.count(), 0);
        // The last question was presented: Next only reports the end, answered or not.
        const QString last = question();
        // Both clicks report the list's end with no icon, whether the last question is answered or
        // not. The question stays on screen, and its options remain enabled.
        click(button("cmdNext"));
        click(button("cmdNext"));
        QCOMPARE(game->boxes.prompts(), QStringList(2, msg::kListFinished));
        QCOMPARE(game->boxes.icons(), QList<QMessageBox::Icon>(2, QMessageBox::NoIcon));
        QCOMPARE(question(), last);
        QVERIFY(option(0)->isEnabled());
        QVERIFY(button("cmdNext")->isVisible());
    }

    void nextWithoutAnAnswerAsksForOneAndPresentsNothing() {
        click(button("cmdLessonQuiz"));
        QStringList captions;
        for (int i = 0; i < 4; ++i) captions << option(i)->caption();
        click(button("cmdNext"));
        QCOMPARE(game->boxes.prompts(), QStringList{msg::kSelectAnswer});
        QCOMPARE(game->boxes.icons(), QList<QMessageBox::Icon>{QMessageBox::Information});
        // A refused Next leaves question 1 on word 1 with the same four captions, so the options
        // are not drawn again.
        verifyOpenQuestion(1, 1, 1);
        for (int i = 0; i < 4; ++i) QCOMPARE(option(i)->caption(), captions[i]);
    }

    void thePointerHighlightsAnOptionUntilItCrossesTheBareWindow() {
        click(button("cmdLessonQuiz"));
        // Hovering an option makes its ground opaque yellow and its text blue.
        player::pointAt(option(2));
        QCOMPARE(option(2)->backStyle(), tk::BackStyle::Opaque);
        QCOMPARE(option(2)->backColor(), rgb(255, 255, 0));
        QCOMPARE(option(2)->foreColor(), kBlue);
        // Moving onto another option leaves the first one highlighted. Only the pointer on the
        // window's own surface clears the highlight from all four.
        player::pointAt(option(1));
        QCOMPARE(option(2)->backColor(), rgb(255, 255, 0));
        QCOMPARE(option(1)->backColor(), rgb(255, 255, 0));
        player::pointAtSurface(lessons(), QPoint(20, 20));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(option(i)->backStyle(), tk::BackStyle::Transparent);
            QCOMPARE(option(i)->foreColor(), kWhite);
        }

        // Chosen under the pointer, the correct option keeps the highlight's opaque ground,
        // and the feedback stays when the pointer crosses the window.
        const int correct = correctOption(1);
        // Hovers over the correct option before clicking, so the answer is given while the option
        // is highlighted.
        player::pointAt(option(correct));
        click(option(correct));
        player::pointAtSurface(lessons(), QPoint(20, 20));
        QCOMPARE(option(correct)->backStyle(), tk::BackStyle::Opaque);
        QCOMPARE(option(correct)->backColor(), rgb(204, 255, 0));
        QCOMPARE(option(correct)->foreColor(), kBlue);
    }

    // No colour of an earlier quiz is left on a fresh start, and it begins at question 1.
    void backToWordListsThenQuizStartsAfreshAtQuestionOne() {
        // List 2 starts at word 13, so its first two questions are on words 13 and 14.
        goToList(2);
        click(button("cmdLessonQuiz"));
        click(option(correctOption(13)));
        click(button("cmdNext"));
        player::pointAt(option(correctOption(14)));
        click(option(correctOption(14)));
        click(button("cmdBackToLessons"));
        // Back from the quiz shows "Lesson # 2" as the heading.
        verifyBrowseView(2, "Lesson # 2");
        click(button("cmdLessonQuiz"));
        // The new quiz starts again at question 1 on word 13. verifyOpenQuestion's checks for
        // white text and transparent grounds show no colour remains from the earlier answers.
        verifyOpenQuestion(2, 1, 13);
    }

    // Words 9 and 45 both mean "that", and PickDistractor offers the other one's meaning in
    // slot 0 at these clocks: the list quiz must still show "that" once, as the correct option.
    void noOptionOfAListQuestionReadsLikeAnother_data() {
        // Word 9 is in list 1 and word 45 in list 6. Each row quizzes the list holding one of the
        // two words that share the meaning "that".
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("word");
        QTest::newRow("word 9 in list 1") << 1 << 9;
        QTest::newRow("word 45 in list 6") << 6 << 45;
    }
    void noOptionOfAListQuestionReadsLikeAnother() {
        QFETCH(int, list);
        QFETCH(int, word);
        // Loading the meanings lets this test call PickDistractor directly, as a probe of what
        // slot 0 would be offered.
        Module1::LoadMeanings();
        goToList(list);
        const wordlists::ListRange range = wordlists::listRange(list);
        int offeredTwice = 0;  // questions where slot 0 held a wrong option
        // Steps the fake clock by 7 ms at a time. Only clocks at which the probe offers "that" for
        // slot 0 count as runs, and the loop continues until six such runs have been made.
        for (int ms = 0, runs = 0; runs < 6; ms += 7) {
            Random::setClockForTesting([ms] { return QTime::fromMSecsSinceStartOfDay(ms); });
            if (Module1::PickDistractor(word, 0) != "that") continue;
            ++runs;
            click(button("cmdLessonQuiz"));
            for (int w = range.firstWord; w <= range.lastWord; ++w) {
                verifyOpenQuestion(list, w - range.firstWord + 1, w);
                if (QTest::currentTestFailed()) return;
                const int correct = correctOption(w);
                // Counts runs where the correct option landed away from slot 0, meaning slot 0's
                // "that" had to be replaced by another wrong option.
                if (w == word && correct != 0) ++offeredTwice;
                click(option(correct));
                QVERIFY(option(correct)->caption().endsWith(" (Correct)"));
                // The last word gets no Next click; the run leaves straight through
                // cmdBackToLessons.
                if (w < range.lastWord) click(button("cmdNext"));
            }
            click(button("cmdBackToLessons"));
        }
        // At least one run must exercise the replacement, or the test would not have covered the
        // clash.
        QVERIFY(offeredTwice > 0);
        // No prompt may appear across all six runs.
        QCOMPARE(game->boxes.count(), 0);
    }

    // Every word of the list asked by its meaning: odd questions answered
    // rightly by a click and moved on with Next, even ones wrongly by the
    // answer keys and moved on with n.
    void theReverseQuizAsksForEachWordAmongWordPictures_data() {
        // The rows cover a plain list, the parts-of-words list, the list with the widest pictures
        // (which stresses the layout checks), and the last list.
        QTest::addColumn<int>("list");
        QTest::newRow("list 1") << 1;
        QTest::newRow("list 3, parts of words") << 3;
        QTest::newRow("list 8, the widest pictures") << 8;
        QTest::newRow("list 15") << 15;
    }
    void theReverseQuizAsksForEachWordAmongWordPictures() {
        QFETCH(int, list);
        goToList(list);
        // Snapshots the quiz form's run state, to show afterwards that the reverse quiz leaves the
        // score untouched.
        const quiz::RunState run = tk::Forms::get<frmMainQuiz2>().run();
        click(button("cmdReverseQuiz"));
        // Activating the window lets the key presses sent later reach it.
        QVERIFY(player::activate(lessons()));
        QVERIFY(page()->isHidden());
        QVERIFY(button("cmdBackToLessons")->isVisible());
        for (const char* name : {"cmdNextLesson", "cmdPreviousLesson", "cmdLessonQuiz",
                                 "cmdReverseQuiz", "cmdFullQuiz"})
            QVERIFY2(button(name)->isHidden(), name);
        const wordlists::ListRange range = wordlists::listRange(list);
        for (int w = range.firstWord; w <= range.lastWord; ++w) {
            const int q = w - range.firstWord + 1;
            const std::array<int, 4> words = verifyOpenWordQuestion(list, q, w);
            if (QTest::currentTestFailed()) return;
            // Position of w among the shown words; verifyOpenWordQuestion has already ensured it
            // appears exactly once.
            const int correct = int(std::find(words.begin(), words.end(), w) - words.begin());
            if (q % 2) {
                click(option(correct));
                // Picture options have empty captions, so the feedback caption is the suffix
                // alone.
                QCOMPARE(option(correct)->caption(), QString(" (Correct)"));
                QCOMPARE(option(correct)->backColor(), rgb(204, 255, 0));
                QCOMPARE(option(correct)->foreColor(), kBlue);
                for (int i = 0; i < 4; ++i)
                    if (i != correct) QCOMPARE(option(i)->backStyle(), tk::BackStyle::Transparent);
            } else {
                const int wrong = (correct + 1 + q % 3) % 4;
                // Keys 1 to 4 choose options 0 to 3; for wrong = 2 this sends Key_3 with the text
                // "3".
                player::typeKey(Qt::Key(Qt::Key_1 + wrong), Qt::NoModifier,
                                QString::number(wrong + 1));
                QVERIFY(option(wrong)->value());
                QCOMPARE(option(wrong)->caption(), QString(" (Wrong)"));
                QCOMPARE(option(wrong)->backColor(), rgb(255, 0, 0));
                QCOMPARE(option(wrong)->foreColor(), kWhite);
                QCOMPARE(option(correct)->caption(), QString(" (Correct)"));
                QCOMPARE(option(correct)->backColor(), rgb(0, 255, 0));
                QCOMPARE(option(correct)->backStyle(), tk::BackStyle::Opaque);
            }
            for (int i = 0; i < 4; ++i) {
                QVERIFY(!option(i)->isEnabled());
                // Answering leaves each option's picture unchanged. The accessible name may gain
                // text after the reading, hence startsWith.
                QCOMPARE(wordShown(i), words[i]);
                QVERIFY(option(i)->accessibleName().startsWith(vocabulary::wordReading(words[i])));
            }
            // Odd questions move on with the Next button, even ones with the n key, so both ways
            // are covered.
            if (q % 2)
                click(button("cmdNext"));
            else
                player::typeKey(Qt::Key_N, Qt::NoModifier, "n");
        }
        // Only one prompt appears over the whole list: the end-of-list report after the last
        // question.
        QCOMPARE(game->boxes.prompts(), QStringList{msg::kListFinished});
        // Unscored: the game's run is as it was.
        const quiz::RunState after = tk::Forms::get<frmMainQuiz2>().run();
        QCOMPARE(after.lngScore, run.lngScore);
        QCOMPARE(after.intCorrectCount, run.intCorrectCount);
        QCOMPARE(after.intWrongWords, run.intWrongWords);
        QCOMPARE(after.lngQuestionIndex, run.lngQuestionIndex);
    }

    // From the reverse quiz back to the pages and on to the other quiz: the
    // page, the heading and the list quiz's own layout and texts come back.
    void theReverseQuizLeavesThePagesAndTheListQuizAsTheyWere() {
        goToList(4);
        click(button("cmdLessonQuiz"));
        // Records the list quiz's own layout, to show after the reverse quiz that it returns
        // unchanged.
        std::array<QRect, 4> places;
        for (int i = 0; i < 4; ++i) places[i] = option(i)->geometry();
        const QRect questionPlace = ctl<tk::Label>("lblQuestion")->geometry();
        click(button("cmdBackToLessons"));

        click(button("cmdReverseQuiz"));
        // List 4 starts at word 28, so the reverse quiz asks words 28 and 29 first.
        verifyOpenWordQuestion(4, 1, 28);
        // Hover highlighting works on picture options as well.
        player::pointAt(option(3));
        QCOMPARE(option(3)->backColor(), rgb(255, 255, 0));
        click(option(3));
        click(button("cmdNext"));
        verifyOpenWordQuestion(4, 2, 29);
        click(button("cmdBackToLessons"));
        verifyBrowseView(4, "Lesson # 4");

        click(button("cmdLessonQuiz"));
        verifyOpenQuestion(4, 1, 28);
        QCOMPARE(ctl<tk::Label>("lblQuestion")->geometry(), questionPlace);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(option(i)->geometry(), places[i]);
            // Back in the list quiz, options carry no picture, and their accessible name is simply
            // the caption.
            QVERIFY(option(i)->picture().isNull());
            QCOMPARE(option(i)->accessibleName(), option(i)->caption());
        }
        QCOMPARE(game->boxes.count(), 0);
    }

    void nextWithoutAnAnswerInTheReverseQuizAsksForOne() {
        click(button("cmdReverseQuiz"));
        const std::array<int, 4> words = verifyOpenWordQuestion(1, 1, 1);
        click(button("cmdNext"));
        QCOMPARE(game->boxes.prompts(), QStringList{msg::kSelectAnswer});
        // A refused Next must leave the same four words in the same places.
        QCOMPARE(verifyOpenWordQuestion(1, 1, 1), words);
    }

    // Word 45 means "that" as word 9 does, and is drawn for word 9's first
    // place at these clocks; word 9's question must show neither twice.
    void noTwoWordPicturesOfAReverseQuestionAreAlike() {
        // Meanings are loaded so that PickDistractorWord can be probed directly.
        Module1::LoadMeanings();
        int offered = 0;
        // Only clocks at which word 45 is drawn for word 9's first place count, and the loop
        // continues until four such runs have been made.
        for (int ms = 0, runs = 0; runs < 4; ms += 7) {
            Random::setClockForTesting([ms] { return QTime::fromMSecsSinceStartOfDay(ms); });
            if (Module1::PickDistractorWord(9, 0) != 45) continue;
            ++runs;
            click(button("cmdReverseQuiz"));
            // List 1 begins at word 1, so the question number equals the word number up to word 9.
            for (int w = 1; w <= 9; ++w) {
                const std::array<int, 4> words = verifyOpenWordQuestion(1, w, w);
                if (QTest::currentTestFailed()) return;
                // Counts runs where word 9 was not placed first, meaning place 0 had to go to a
                // distractor other than 45.
                if (w == 9 && words[0] != 9) ++offered;
                click(option(int(std::find(words.begin(), words.end(), w) - words.begin())));
                if (w < 9) click(button("cmdNext"));
            }
            click(button("cmdBackToLessons"));
        }
        // At least one run must have reached that replacement for the test to cover the clash.
        QVERIFY(offered > 0);
    }
};

// Supplies the test executable's main for this class. The .moc include is needed because a
// Q_OBJECT class is defined inside a .cpp file.
ZENTHAR_TEST_MAIN(WordListWindowTest)
#include "test_word_list_window.moc"
