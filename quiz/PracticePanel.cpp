// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/PracticePanel.h"

#include <QKeyEvent>
#include <QShortcut>
#include <algorithm>
#include <utility>

#include "game/QuizTexts.h"
#include "quiz/frmMainQuiz2Design.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/ImageList.h"
#include "toolkit/Twips.h"
#include "vocabulary/ArabicText.h"
#include "vocabulary/Module1.h"
#include "vocabulary/QuestionOptions.h"
#include "vocabulary/Random.h"

namespace quiz {
namespace {

// Spacing, in the units tk::Top and tk::Height use, between the question and the word picture, and
// between the word picture and the clue picture. It is doubled above the first option.
constexpr int kGapUnderPicture = 120;
// Between one option and the next: 480 twips from top to top.
constexpr int kOptionGap = 150;
// An option that shows a word picture is as tall as the tallest of them.
constexpr int kWordOptionHeight = 900;

// Puts the picture's middle on the panel's middle and takes its top from the caller. For example,
// a panel 8000 wide and a picture 600 wide give a left of 3700.
void centre(tk::Image* picture, const tk::Frame* panel, double top) {
    tk::setLeft(picture, (tk::Width(panel) - tk::Width(picture)) / 2.0);
    tk::setTop(picture, top);
}

}  // namespace

// meaningQuestion_ and optionPlace_ copy the design's caption and first option geometry before any
// question changes them. askForWord overwrites both, and askForMeaning puts them back from these
// copies.
PracticePanel::PracticePanel(const frmMainQuiz2Controls& controls,
                             const tk::ImageList& wordPictures, const tk::ImageList& cluePictures,
                             std::function<void()> back)
    : wordPictures_(wordPictures),
      cluePictures_(cluePictures),
      panel_(controls.frPractice),
      question_(controls.lblPracticeQuestion),
      progress_(controls.lblPracticeLine),
      end_(controls.lblPracticeEnd),
      word_(controls.imgPracticeWord),
      clue_(controls.imgPracticeClue),
      step_(controls.optPractice, {/*numbered=*/true, /*lightChosenByKey=*/false}),
      next_(controls.cmdPracticeNext),
      back_(controls.cmdPracticeBack),
      meaningQuestion_(controls.lblPracticeQuestion->caption()),
      optionPlace_(controls.optPractice[0]->geometry()) {
    // Each option reports its clicks and also sends its key presses through eventFilter, so the
    // quiz keys work whichever option has the focus.
    for (tk::OptionButton* option : step_.options()) {
        connect(option, &tk::OptionButton::Click, this, &PracticePanel::Option_Click);
        option->installEventFilter(this);
    }
    // The panel and both buttons are filtered as well, so the keys reach step_.press from any
    // control on the panel.
    for (QWidget* w : {static_cast<QWidget*>(panel_), static_cast<QWidget*>(next_),
                       static_cast<QWidget*>(back_)})
        w->installEventFilter(this);
    connect(next_, &QAbstractButton::clicked, this, &PracticePanel::Next_Click);
    // Back hides the panel and then calls the window's callback. round_ is kept, so a later Start
    // over the same words can resume it.
    connect(back_, &QAbstractButton::clicked, this, [this, back = std::move(back)] {
        panel_->setVisible(false);
        back();
    });
    // While the focus is inside the panel, Escape clicks Back and takes the same path.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), panel_);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, back_, &QAbstractButton::click);
}

void PracticePanel::Start(const std::vector<qint16>& words) {
    // A player who stepped back to the summary half way comes back where they
    // left off; other words, or a round whose end was shown, start anew.
    const bool resume = round_ && words == words_ && end_->isHidden();
    if (!resume) {
        words_ = words;
        round_.emplace(words);
        // The right option reads as in the quiz; the others are drawn from the meanings.
        Module1::LoadMeanings();
        Random::RandomizeFromTimer();
        // A hidden end_ is what the resume test above reads as "round not yet ended".
        end_->setVisible(false);
    }
    panel_->setVisible(true);
    // An empty word list gives a round that is already finished. A resumed round whose last answer
    // was given before Back, with Next never pressed, also ends here.
    if (round_->finished()) return ShowEnd();
    // On resume the widgets still show the unfinished question, so only the focus moves back.
    if (resume)
        next_->setFocus();
    else
        ShowQuestion();
    // The panel's text, the question too, is read as the focus enters it.
    tk::announce(panel_->window(), spokenWordAndOptions());
}

// Only a question for a meaning shows a word picture, so only then is the word's reading passed on
// to be spoken.
QString PracticePanel::spokenWordAndOptions() const {
    const PracticeRound::Question& q = round_->current();
    const bool showsWord = q.way == PracticeRound::Way::ForMeaning;
    return step_.spokenQuestion({}, showsWord ? vocabulary::wordReading(q.word) : QString());
}

// Each way sets its own caption, pictures and option layout. The shared controls are shown here
// because ShowEnd hides them.
void PracticePanel::ShowQuestion() {
    const PracticeRound::Question& q = round_->current();
    if (q.way == PracticeRound::Way::ForMeaning)
        askForMeaning(q.word);
    else
        askForWord(q.word);
    question_->setVisible(true);
    for (tk::OptionButton* option : step_.options()) option->setVisible(true);
    next_->setVisible(true);
    ShowProgress();
    next_->setFocus();
}

// Each control's top comes from the bottom of the one above it, because picture heights differ.
void PracticePanel::askForMeaning(qint16 w) {
    question_->setCaption(meaningQuestion_);
    word_->setPicture(wordPictures_.ListImages(w), vocabulary::wordReading(w),
                      vocabulary::arabicWord(w));
    centre(word_, panel_, tk::Top(question_) + tk::Height(question_) + kGapUnderPicture);
    clue_->setPicture(cluePictures_.ListImages(w), vocabulary::clueReading(w),
                      vocabulary::cluePhrase(w));
    centre(clue_, panel_, tk::Top(word_) + tk::Height(word_) + kGapUnderPicture);
    word_->setVisible(true);
    clue_->setVisible(true);

    // correct_ keeps the index of the right option for Option_Click to check against.
    const vocabulary::QuestionOptions drawn =
        vocabulary::drawQuestionOptions(w, vocabulary::rightChoice(w));
    correct_ = drawn.correct;
    step_.ask(drawn.texts);
    // The options go back to the design place, undoing the wider geometry askForWord may have
    // left. stack then sets their tops.
    for (tk::OptionButton* option : step_.options()) option->setGeometry(optionPlace_);
    step_.stack(tk::Top(clue_) + tk::Height(clue_) + kGapUnderPicture * 2, kOptionGap);
}

void PracticePanel::askForWord(qint16 w) {
    // No pictures appear above this question, so the options are stacked straight under the
    // question.
    question_->setCaption(game::wordQuestionText(vocabulary::rightChoice(w), Module1::intCount(w)));
    word_->setVisible(false);
    clue_->setVisible(false);

    const vocabulary::WordOptions drawn = vocabulary::drawWordOptions(w);
    correct_ = drawn.correct;
    step_.ask(drawn.words, wordPictures_);

    // The design's left and width where each picture fits beside its mark;
    // else as wide as it needs, up to the panel's lines, about the centre.
    int width = optionPlace_.width();
    // For example, a design width of 300 and a widest hint of 260 plus a 40-wide mark keep 300 and
    // the design's left. A need of 420 with a question 380 wide is cut to 380 and centred at
    // (panel width − 380)/2.
    for (const tk::OptionButton* option : step_.options())
        width = std::max(width, option->sizeHint().width() +
                                    option->fontMetrics().horizontalAdvance(game::rightMark()));
    width = std::min(width, question_->width());
    const int left =
        width == optionPlace_.width() ? optionPlace_.left() : (panel_->width() - width) / 2;
    for (tk::OptionButton* option : step_.options())
        option->setGeometry(left, 0, width, tk::toPixels(kWordOptionHeight));
    step_.stack(tk::Top(question_) + tk::Height(question_) + kGapUnderPicture * 2, kOptionGap);
}

void PracticePanel::Option_Click(int index) {
    // Filled in, as the option under the pointer is in the quiz, so its mark shows.
    step_.option(index)->setBackStyle(tk::BackStyle::Opaque);
    // The result feeds the round, which drops or requeues the question, so the progress shown next
    // already counts this answer.
    const bool right = step_.answer(index, correct_);
    round_->answer(right);
    ShowProgress();
    next_->setFocus();
    // The marked options are spoken first, then the progress line just updated.
    QStringList spoken = step_.spokenAnswer(index, correct_);
    spoken << progress_->caption();
    tk::announce(panel_->window(), tk::sentences(spoken));
}

void PracticePanel::Next_Click() {
    // Next does nothing until step_ reports it can go on.
    if (!step_.readyToGoOn()) return;
    // Once every word has been answered right both ways, the end is shown instead of a question.
    if (round_->finished()) return ShowEnd();
    ShowQuestion();
    tk::announce(panel_->window(), tk::sentences({question_->caption(), spokenWordAndOptions()}));
}

// For example, 3 words, one of them answered right both ways, after 5 answers: "Words left to
// practise: 2 of 3    Tries: 5".
void PracticePanel::ShowProgress() {
    progress_->setCaption(QString("Words left to practise: %1 of %2    Tries: %3")
                              .arg(round_->wordsLeft())
                              .arg(round_->wordCount())
                              .arg(round_->tries()));
}

// The progress line stays visible. The focus goes to Back because Next is hidden.
void PracticePanel::ShowEnd() {
    for (QWidget* w : {static_cast<QWidget*>(question_), static_cast<QWidget*>(word_),
                       static_cast<QWidget*>(clue_), static_cast<QWidget*>(next_)})
        w->setVisible(false);
    for (tk::OptionButton* option : step_.options()) option->setVisible(false);
    const int words = round_->wordCount();
    // For example, one word in 2 tries gives "You practised 1 word in 2 tries."
    end_->setCaption(QString("Mashallah! You practised %1 %2 in %3 tries.")
                         .arg(words)
                         .arg(words == 1 ? "word" : "words")
                         .arg(round_->tries()));
    end_->setVisible(true);
    back_->setFocus();
    tk::announce(panel_->window(), end_->caption());
}

bool PracticePanel::eventFilter(QObject* watched, QEvent* event) {
    // Keys are taken only while the panel and Next are both visible, that is, while a question is
    // up. At the end they pass on to QObject.
    if (event->type() != QEvent::KeyPress || !panel_->isVisible() || !next_->isVisible())
        return QObject::eventFilter(watched, event);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // The key is swallowed only when step_.press reports it handled the key's first character.
    // That may call Next_Click.
    return !text.isEmpty() && step_.press(text.at(0), [this] { Next_Click(); });
}

}  // namespace quiz
