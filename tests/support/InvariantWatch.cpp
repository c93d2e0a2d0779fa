// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/InvariantWatch.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "quiz/frmMainQuiz2.h"
#include "support/Player.h"
#include "toolkit/Controls.h"
#include "vocabulary/Module1.h"
#include "wordlists/ListRanges.h"
#include "wordlists/frmLessons.h"

using player::loaded;

namespace {

// The last question position: checkQuiz holds every position to 1 through kQuestions, and
// afterEvent lets a run start again only from here. Nine sets of twelve and a last set of fifteen
// make 123.
constexpr qint32 kQuestions = 123;

// Object name of the option with index i, counted from 0; for example, option(2) gives
// "OptionButton1_2". Both the quiz window and the word-list window are read through these four
// names.
QString option(int i) {
    return QStringLiteral("OptionButton1_") + QString::number(i);
}

// True only while the form is shown and the named control would be visible inside it, so a control
// within a hidden panel counts as hidden. The result of control() is dereferenced directly, so the
// name must be one that the form has.
bool visibleIn(const tk::Form& form, const char* name) {
    return form.isVisible() && form.control<QWidget>(QString::fromLatin1(name))->isVisibleTo(&form);
}

// The set a position belongs to: twelve questions each, the last set has fifteen.
qint32 setOf(qint32 position) {
    // Worked through: positions 1 to 12 give set 1, position 13 gives set 2, and position 108
    // gives set 9. From 109 the division gives 10, and 121 to 123 would give 11, which the min
    // holds at 10.
    return std::min<qint32>(10, (position - 1) / 12 + 1);
}

// An option that already carries a feedback mark still compares equal to the plain text it shows;
// for example, "x (Wrong)" becomes "x".
QString withoutFeedback(QString caption) {
    for (const char* mark : {" (Correct)", " (Wrong)"}) {
        if (caption.endsWith(QLatin1String(mark))) caption.chop(static_cast<int>(strlen(mark)));
    }
    return caption;
}

// Failure messages name a box by its "prompt" property, cut to 50 characters; a box without that
// property gives an empty string.
QString boxText(const QWidget* box) {
    return box->property("prompt").toString().left(50);
}

// The panel on screen that lies over a button of the window's own surface, if any.
QString panelOver(const QAbstractButton& b) {
    // Only a button placed directly on the window can lie beneath one of the window's panels; a
    // button inside a panel or another container gives no panel.
    if (b.parentWidget() != b.window()) return {};
    // The button and the frames are all direct children of the window, so their geometries share
    // the window's coordinates. The first visible frame that overlaps the button is returned.
    for (const tk::Frame* panel : b.window()->findChildren<tk::Frame*>(Qt::FindDirectChildrenOnly))
        if (panel->isVisible() && panel->geometry().intersects(b.geometry()))
            return panel->objectName();
    return {};
}

}  // namespace

InvariantWatch::InvariantWatch() {
    // A filter on the application sees every event for every object before it is delivered, so
    // message boxes shown and keys pressed anywhere reach eventFilter.
    qApp->installEventFilter(this);
}

// Every box that comes up must be the only one; every digit that reaches the
// quiz window while its question waits for an answer must answer it.
bool InvariantWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
        QStringList open;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<const QMessageBox*>(w) && w->isVisible()) open << boxText(w);
        // Only the first rule broken during an event is kept, so a later report cannot hide the
        // first cause.
        if (open.size() > 1 && brokenDuring_.isEmpty())
            brokenDuring_ = QStringLiteral("%1 message boxes open at once: \"%2\"")
                                .arg(open.size())
                                .arg(open.join("\", \""));
    } else if (event->type() == QEvent::KeyPress && quiz_ && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->window() == quiz_.data()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // A key counts only when it types a single digit from 1 to 4, no modal widget is up, no
        // panel covers the question, and the run marks the question unanswered. afterEvent then
        // requires that the question ended up answered.
        if (text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('4') &&
            !QApplication::activeModalWidget() && questionInView() && quiz_->run().blnAnswered == 0)
            digitToAnswer_ = true;
    }
    // Returning false lets every event through unchanged, so the watch only observes.
    return false;
}

bool InvariantWatch::questionInView() const {
    // The question counts as in view only while the quiz window is shown and none of its four
    // panels is visible over it.
    return quiz_ && quiz_->isVisible() && !visibleIn(*quiz_, "Frame1") &&
           !visibleIn(*quiz_, "frSetChange") && !visibleIn(*quiz_, "frWrongAnswers") &&
           !visibleIn(*quiz_, "frPractice");
}

// A button that acts while a box waits is caught as it acts: the watch hears
// its click after the window's own handler, with the box still open. A button
// under a panel is caught as it is pressed, before its handler changed anything.
void InvariantWatch::followButtons() {
    for (tk::Form* form : tk::Forms::loaded()) {
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            // The second part of insert is false for a button that is already followed, so no
            // button gets its listeners twice.
            if (!buttonsFollowed_.insert(b).second) continue;
            // A destroyed button is forgotten, so a new button created later at the same address
            // is followed again.
            connect(b, &QObject::destroyed, this, [this, b] { buttonsFollowed_.erase(b); });
            // The check runs on the press, before the click handler has had a chance to hide or
            // move the panel.
            connect(b, &QAbstractButton::pressed, this, [this, b] {
                const QString panel = panelOver(*b);
                if (!panel.isEmpty() && brokenDuring_.isEmpty())
                    brokenDuring_ = QStringLiteral("%1.%2 was pressed under the panel %3")
                                        .arg(b->window()->objectName(), b->objectName(), panel);
            });
            connect(b, &QAbstractButton::clicked, this, [this, b] {
                const QWidget* box = QApplication::activeModalWidget();
                // box->window() equals the button's window only when that window is itself the
                // modal widget. Any other modal widget, such as a message box, counts as an open
                // box.
                if (box && box->window() != b->window() && brokenDuring_.isEmpty())
                    brokenDuring_ =
                        QStringLiteral("%1.%2 acted while the box \"%3\" was open")
                            .arg(b->window()->objectName(), b->objectName(), boxText(box));
            });
        }
    }
}

void InvariantWatch::programStarted() {
    // Windows from an earlier life of the program are dropped, and the word-list window is no
    // longer required to stay loaded.
    quiz_ = nullptr;
    lessons_ = nullptr;
    lessonsLoaded_ = false;
    newRun();
    ++seen_[QStringLiteral("program lives")];
}

void InvariantWatch::newRun() {
    // Only the run worked out from answers is reset; the snapshot taken before each event and the
    // cached pictures stay as they are.
    score_ = 0;
    correct_ = 0;
    wrongWords_.clear();
    answered_.clear();
    pending_.clear();
}

// Every answer reaches the quiz as a Click of one of its options; the watch
// listens after the quiz, so the run has its answer when the watch hears it.
void InvariantWatch::followQuiz() {
    frmMainQuiz2* q = loaded<frmMainQuiz2>();
    // While the same quiz window stays loaded, this returns at once, so each window's options are
    // connected only once. A different or vanished window starts a fresh expected run.
    if (q == quiz_) return;
    quiz_ = q;
    newRun();
    if (!q) return;
    ++seen_[QStringLiteral("quiz window loads")];
    // Each option's listener records the option index, the word and position the run holds at the
    // click, and whether lblClue2 is showing. scoreAnswers judges these records after the event.
    for (int i = 0; i < 4; ++i) {
        connect(q->control<tk::OptionButton>(option(i)), &tk::OptionButton::Click, this,
                [this, q](int index) {
                    const quiz::RunState& run = q->run();
                    pending_.push_back({index, run.intWord, run.lngQuestionIndex,
                                        q->control<QWidget>("lblClue2")->isVisibleTo(q)});
                });
    }
}

void InvariantWatch::beforeEvent() {
    // followButtons must come first so that buttons of windows loaded since the last event are
    // already followed when this event runs.
    followQuiz();
    followButtons();
    // Answers heard since the last afterEvent are dropped, so only answers made during this event
    // are scored.
    pending_.clear();
    brokenDuring_.clear();
    digitToAnswer_ = false;
    // Whether the question was in view is taken now, because the answer that the event makes may
    // open a panel over it.
    inViewBefore_ = questionInView();
    quizBefore_ = quiz_;
    if (!quiz_) return;
    positionBefore_ = quiz_->run().lngQuestionIndex;
    // True only at the last position with the set summary up; this is the one state from which
    // afterEvent accepts a move back to position 1.
    finalPanelBefore_ = positionBefore_ == kQuestions && visibleIn(*quiz_, "frSetChange");
    // The captions are kept from before the event, so each answer is judged by what the player saw
    // on choosing.
    for (int i = 0; i < 4; ++i)
        captionsBefore_[static_cast<std::size_t>(i)] =
            quiz_->control<tk::OptionButton>(option(i))->caption();
}

QString InvariantWatch::afterEvent() {
    // Checks run in a fixed order and the first failure is returned: what the filter or buttons
    // caught, the answers, the windows, the movement of the position, then the quiz and list-quiz
    // state.
    if (!brokenDuring_.isEmpty()) return brokenDuring_;
    QString broken = scoreAnswers();
    if (broken.isEmpty()) broken = checkWindows();
    if (!broken.isEmpty()) return broken;

    // Movement is judged only while the same quiz window stays loaded; a different window is
    // handled by followQuiz as a new run.
    if (quiz_ && quiz_ == quizBefore_) {
        const qint32 position = quiz_->run().lngQuestionIndex;
        // For example, a move from 123 with the final summary up back to 1 starts the expected run
        // again. A move from 123 to 5, or from 40 to 1, fails.
        if (position < positionBefore_) {
            // Only the last set's summary starts a run again, and at the first question.
            if (!finalPanelBefore_ || position != 1)
                return QStringLiteral("the question position went back from %1 to %2")
                    .arg(positionBefore_)
                    .arg(position);
            newRun();
            ++seen_[QStringLiteral("runs started again")];
        } else if (position > positionBefore_ + 1) {
            return QStringLiteral("the question position jumped from %1 to %2")
                .arg(positionBefore_)
                .arg(position);
        } else if (position > positionBefore_ && !questionInView()) {
            return QStringLiteral("question %1 was passed over unseen").arg(position);
        }
        // This is checked only when the position stayed put, because a digit that moved the quiz
        // on is not held against it.
        if (digitToAnswer_ && position == positionBefore_ && quiz_->run().blnAnswered == 0)
            return QStringLiteral("a digit did not answer question %1 in view").arg(position);
    }
    // The event may have loaded or unloaded the quiz window; following it now lets checkQuiz read
    // the window that is current.
    followQuiz();
    broken = checkQuiz();
    if (broken.isEmpty()) broken = checkListQuiz();
    return broken;
}

QString InvariantWatch::scoreAnswers() {
    for (const Answer& a : pending_) {
        // Without a window before the event, there are no captions to judge the answer by.
        if (!quizBefore_)
            return QStringLiteral("an answer came from a quiz window no longer loaded");
        if (!inViewBefore_)
            return QStringLiteral("the question at position %1 was answered unseen")
                .arg(a.position);
        // answered_ holds each position scored in this run, so a second answer to the same
        // position fails.
        if (!answered_.insert(a.position).second)
            return QStringLiteral("the question at position %1 was scored twice").arg(a.position);
        // The word the run held at the click must be the one that the word order gives for that
        // position.
        if (a.word != Module1::intOrder(a.position))
            return QStringLiteral("the answer at position %1 was to word %2, not to word %3")
                .arg(a.position)
                .arg(a.word)
                .arg(Module1::intOrder(a.position));
        // The right caption is the option's number followed by the first ':'-separated field of
        // the word's choices. For option index 2 and choices "a:b:c", it is "3. a".
        const QString right =
            QStringLiteral("%1. %2")
                .arg(a.option + 1)
                .arg(Module1::strChoices(a.word).split(QLatin1Char(':')).value(0));
        const qint16 points = Module1::intCount(a.word);
        if (captionsBefore_[static_cast<std::size_t>(a.option)] == right) {
            // A right answer counts once and adds its points. In the default rounding mode, 5
            // points with the example shown take a score of 10 to 12 (from 12.5) and a score of 11
            // to 14 (from 13.5).
            ++correct_;
            // Half the points with the example shown, the sum rounded half to even.
            score_ = a.clueShown ? static_cast<qint32>(std::nearbyint(score_ + points / 2.0))
                                 : score_ + points;
            ++seen_[a.clueShown ? QStringLiteral("answers right with the example shown")
                                : QStringLiteral("answers right")];
        } else {
            // Wrong words are kept in answer order, and checkQuiz compares them with the run's
            // list element by element.
            wrongWords_.push_back(a.word);
            ++seen_[QStringLiteral("answers wrong")];
        }
    }
    pending_.clear();
    return {};
}

// The first mismatch is returned, so the panel counts at the end are not updated for an event that
// fails here.
QString InvariantWatch::checkQuiz() {
    if (!quiz_) return {};
    frmMainQuiz2& q = *quiz_;
    const quiz::RunState& run = q.run();
    const qint32 position = run.lngQuestionIndex;
    if (position < 1 || position > kQuestions)
        return QStringLiteral("question position %1 outside 1 to 123").arg(position);
    if (run.lngScore > kMaxScore)
        return QStringLiteral("score %1 above %2").arg(run.lngScore).arg(kMaxScore);
    if (run.lngScore != score_)
        return QStringLiteral("score %1, but the answers earned %2").arg(run.lngScore).arg(score_);
    if (run.intCorrectCount != correct_)
        return QStringLiteral("%1 counted right, but %2 answers were right")
            .arg(run.intCorrectCount)
            .arg(correct_);
    // Vector equality compares both the order and the length, not only the count shown in the
    // message.
    if (run.intWrongWords != wrongWords_)
        return QStringLiteral("%1 words kept as wrong, but %2 answers were wrong")
            .arg(run.intWrongWords.size())
            .arg(wrongWords_.size());
    if (run.intWord != Module1::intOrder(position))
        return QStringLiteral("word %1 asked at position %2, whose word is %3")
            .arg(run.intWord)
            .arg(position)
            .arg(Module1::intOrder(position));
    // For example, position 110 falls in set 10, so the label must read "SET # 10" and the
    // question number must be 110 - 108 = 2. Position 123 gives question 15.
    const qint32 set = setOf(position);
    const QString setLabel = q.control<tk::Label>("lblSetNo")->caption();
    if (setLabel != QStringLiteral("SET # ") + QString::number(set))
        return QStringLiteral("position %1 under the set label \"%2\"").arg(position).arg(setLabel);
    if (run.intQuestionNo != position - 12 * (set - 1))
        return QStringLiteral("question number %1 at position %2")
            .arg(run.intQuestionNo)
            .arg(position);
    const QString number = q.control<tk::Label>("lblQuestionNo")->caption();
    // The number label shows the question number followed by a period, for example "15.".
    if (number != QString::number(run.intQuestionNo) + QLatin1Char('.'))
        return QStringLiteral("question number %1 shown as \"%2\"")
            .arg(run.intQuestionNo)
            .arg(number);
    // The run's answered flag and the watch's record of a scored answer must agree for the current
    // position, in both directions.
    if ((run.blnAnswered != 0) != (answered_.count(position) != 0))
        return QStringLiteral("the question at position %1 is %2 but was %3")
            .arg(position)
            .arg(run.blnAnswered ? "answered" : "unanswered")
            .arg(answered_.count(position) ? "scored" : "never scored");
    // The pattern takes the digits after the last '=' at the end of the line. A line that does not
    // end in digits fails, just as a number different from the run's score does.
    static const QRegularExpression shownScore(QStringLiteral("=\\s*(\\d+)$"));
    const QString scoreLine = q.control<tk::Label>("lblCurrentScore")->caption();
    const QRegularExpressionMatch m = shownScore.match(scoreLine);
    if (!m.hasMatch() || m.captured(1).toInt() != run.lngScore)
        return QStringLiteral("score %1 shown as \"%2\"").arg(run.lngScore).arg(scoreLine);

    const bool summary = visibleIn(q, "frSetChange");
    // The review stands in for the summary it came from; both at once leave a
    // summary to come back to after the run has gone on.
    if (summary && visibleIn(q, "frWrongAnswers"))
        return QStringLiteral("the set summary and the review of wrong answers are both open");
    // countShown counts each time a panel comes on screen, not each event during which it stays
    // open.
    countShown(QStringLiteral("quiz window: instructions panel"), visibleIn(q, "Frame1"));
    countShown(QStringLiteral("quiz window: set summary panel"), summary);
    countShown(QStringLiteral("quiz window: wrong answers panel"), visibleIn(q, "frWrongAnswers"));
    countShown(QStringLiteral("quiz window: practice panel"), visibleIn(q, "frPractice"));
    // arg(s, 2) pads the set number to two characters with a space, so the keys " 1" to "10" sort
    // in numeric order.
    for (int s = 1; s <= 10; ++s)
        countShown(QStringLiteral("quiz window: summary of set %1").arg(s, 2),
                   summary && run.intSetDone == s);
    return {};
}

QString InvariantWatch::checkListQuiz() {
    frmLessons* l = loaded<frmLessons>();
    // The list quiz is taken to be showing while cmdNext is visible. The view counts are updated
    // whenever the window is loaded, and the detailed checks run only while the quiz is showing.
    const bool quizView = l && visibleIn(*l, "cmdNext");
    if (l) {
        countShown(QStringLiteral("word-list window: list page"), visibleIn(*l, "picLessons"));
        countShown(QStringLiteral("word-list window: list quiz"), quizView);
        countShown(QStringLiteral("word-list window: list quiz asking words"),
                   quizView && l->listQuiz().asksWords);
        for (int n = 1; n <= wordlists::kListCount; ++n)
            countShown(QStringLiteral("word-list window: list quiz of list %1").arg(n, 2),
                       quizView && l->listQuiz().intLessonNo == n);
    }
    if (!quizView) return {};

    const frmLessons::ListQuiz q = l->listQuiz();
    if (q.intLessonNo < 1 || q.intLessonNo > wordlists::kListCount)
        return QStringLiteral("list quiz on list %1").arg(q.intLessonNo);
    // The quiz's first and last words must be exactly the range of its list.
    const wordlists::ListRange range = wordlists::listRange(q.intLessonNo);
    if (q.intFirstWord != range.firstWord || q.intLastWord != range.lastWord)
        return QStringLiteral("list quiz of list %1 over words %2 to %3")
            .arg(q.intLessonNo)
            .arg(q.intFirstWord)
            .arg(q.intLastWord);
    // The word presented is taken as intWordNo - 1, and it must lie within the list's range, both
    // ends included.
    const qint16 w = static_cast<qint16>(q.intWordNo - 1);
    if (w < range.firstWord || w > range.lastWord)
        return QStringLiteral("list quiz of list %1 (words %2 to %3) presents word %4")
            .arg(q.intLessonNo)
            .arg(range.firstWord)
            .arg(range.lastWord)
            .arg(w);

    // What the player sees is that word: its question number, meaning and picture.
    const QString question = l->control<tk::Label>("lblQuestion")->caption();
    // The question starts with the word's place in its list; for a list starting at word 40, word
    // 42 is asked as "3. …".
    if (!question.startsWith(QString::number(w - range.firstWord + 1) + QStringLiteral(". ")))
        return QStringLiteral("list quiz asks word %1 as \"%2\"").arg(w).arg(question);
    if (q.asksWords) return checkWordAsked(*l, w);
    bool meaningOffered = false;
    // At least one option, with any feedback mark removed, must show the word's meaning.
    for (int i = 0; i < 4; ++i)
        meaningOffered |= withoutFeedback(l->control<tk::OptionButton>(option(i))->caption()) ==
                          Module1::strMeaning(w);
    if (!meaningOffered)
        return QStringLiteral("list quiz asks word %1 without its meaning among the options")
            .arg(w);
    const QPixmap picture = l->control<tk::Image>("Image1")->picture();
    // Images are compared only when the picture's cache key or the word changed since the last
    // success.
    if (picture.cacheKey() != checkedPicture_ || w != checkedWord_) {
        // Pictures are resources named by the word number padded to three digits with zeros; word
        // 7 is ":/assets/words/007.gif".
        const QPixmap expected(
            QStringLiteral(":/assets/words/%1.gif").arg(w, 3, 10, QLatin1Char('0')));
        if (picture.toImage() != expected.toImage())
            return QStringLiteral("list quiz asks word %1 under another word's picture").arg(w);
        // Only a match is remembered, so a wrong picture is checked again on every event.
        checkedPicture_ = picture.cacheKey();
        checkedWord_ = w;
    }
    return {};
}

// The other way round: the question gives the word's meaning, and one option
// shows its picture.
QString InvariantWatch::checkWordAsked(frmLessons& l, qint16 w) {
    const QString question = l.control<tk::Label>("lblQuestion")->caption();
    // The question must quote the word's meaning between double quotes.
    if (!question.contains(QLatin1Char('"') + Module1::strMeaning(w) + QLatin1Char('"')))
        return QStringLiteral("list quiz asks for word %1 as \"%2\"").arg(w).arg(question);
    // The four cache keys and the word serve as a fingerprint, so the costly image comparisons run
    // again only when one of them changes.
    std::array<qint64, 4> options;
    for (int i = 0; i < 4; ++i)
        options[i] = l.control<tk::OptionButton>(option(i))->picture().cacheKey();
    if (options == checkedOptions_ && w == checkedWordAsked_) return {};
    const QImage expected =
        QPixmap(QStringLiteral(":/assets/words/%1.gif").arg(w, 3, 10, QLatin1Char('0'))).toImage();
    int offered = 0;
    for (int i = 0; i < 4; ++i)
        offered += l.control<tk::OptionButton>(option(i))->picture().toImage() == expected;
    // Exactly one option may show the word's picture: with none there is no right answer, and with
    // two the answer cannot be told apart.
    if (offered != 1)
        return QStringLiteral("list quiz asks for word %1 with its picture on %2 options")
            .arg(w)
            .arg(offered);
    checkedOptions_ = options;
    checkedWordAsked_ = w;
    return {};
}

QString InvariantWatch::checkWindows() {
    // After an event, no modal widget may remain.
    if (QApplication::activeModalWidget()) return QStringLiteral("a message box is still open");
    const bool ended = tk::Forms::hasEnded();
    QStringList names;
    bool anyShown = false;
    for (const tk::Form* f : tk::Forms::loaded()) {
        // Each loaded form's name must be unique among the loaded forms.
        if (names.contains(f->objectName()))
            return QStringLiteral("%1 is loaded twice").arg(f->objectName());
        names << f->objectName();
        anyShown |= f->isVisible();
    }
    // After the end no window may stay loaded; before the end, at least one loaded window must be
    // visible.
    if (ended && !names.isEmpty())
        return QStringLiteral("the program has ended but %1 is loaded").arg(names.join(", "));
    if (!ended && !anyShown)
        return QStringLiteral("the program runs with no window on screen (%1 loaded)")
            .arg(names.join(", "));
    QStringList onScreen;
    // Every visible top-level form must be loaded, and no name may be on screen twice.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const auto* f = qobject_cast<tk::Form*>(w);
        if (!f || !f->isVisible()) continue;
        if (!tk::Forms::isLoaded(*f))
            return QStringLiteral("%1 is on screen but not loaded").arg(f->objectName());
        if (onScreen.contains(f->objectName()))
            return QStringLiteral("%1 is on screen twice").arg(f->objectName());
        onScreen << f->objectName();
    }

    frmLessons* lessons = loaded<frmLessons>();
    // Once unloaded and deleted the window reads as null here, as does lessons_.
    if (lessonsLoaded_ && !ended && (!lessons || lessons != lessons_))
        return QStringLiteral("the word-list window was unloaded while the program runs");
    if (lessons) {
        lessons_ = lessons;
        lessonsLoaded_ = true;
    }

    for (const char* name : {"frmStart", "frmMainQuiz2", "frmLessons"})
        countShown(QStringLiteral("window %1").arg(QLatin1String(name)),
                   onScreen.contains(QLatin1String(name)));
    // This is added on every afterEvent that finds the program ended, so several events after the
    // end each add one.
    if (ended) ++seen_[QStringLiteral("program ends")];
    return {};
}

void InvariantWatch::countShown(const QString& what, bool shown) {
    // operator[] adds the key with the value false the first time, so a view's first appearance
    // counts. For the sequence false, true, true, false, true, this adds 2.
    bool& before = shown_[what];
    if (shown && !before) ++seen_[what];
    before = shown;
}
