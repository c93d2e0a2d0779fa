// SPDX-License-Identifier: GPL-3.0-or-later
// The list quiz of the word-list window: one question per word of the list on
// screen, in word-number order, unscored.
#include <QKeyEvent>

#include "game/QuizTexts.h"
#include "toolkit/Accessibility.h"
#include "toolkit/MsgBox.h"
#include "toolkit/Twips.h"
#include "vocabulary/ArabicText.h"
#include "vocabulary/Module1.h"
#include "vocabulary/QuestionOptions.h"
#include "vocabulary/Random.h"
#include "wordlists/ListRanges.h"
#include "wordlists/frmLessons.h"

void frmLessons::cmdLessonQuiz_Click() {
    startQuiz(false);
}

void frmLessons::cmdReverseQuiz_Click() {
    startQuiz(true);
}

void frmLessons::startQuiz(bool reverse) {
    reverse_ = reverse;
    // The quiz window lends its word pictures, and may load now, hidden: a
    // screen reader skims past the rush of changes that makes, and all that
    // comes before the focus moves below.
    wordPictures_();
    lblQuestion->setVisible(true);
    Image1->setVisible(!reverse);
    for (tk::OptionButton* option : OptionButton1) option->setVisible(true);
    cmdNext->setVisible(true);
    picLessons->setVisible(false);
    for (tk::CommandButton* button :
         {cmdPreviousLesson, cmdNextLesson, cmdFullQuiz, cmdLessonQuiz, cmdReverseQuiz})
        button->setVisible(false);
    // On Next, where the keys are at home.
    cmdNext->setFocus();
    Label1->setCaption(
        (reverse ? QStringLiteral("Arabic for Lesson %1") : QStringLiteral("Quiz for Lesson %1"))
            .arg(intLessonNo));
    layOutQuestion();

    const wordlists::ListRange range = wordlists::listRange(intLessonNo);
    intFirstWord = range.firstWord;
    intLastWord = range.lastWord;
    // Loaded at every start, so the list quiz works before the quiz window has filled them.
    Module1::LoadMeanings();
    Module1::LoadCounts();
    intQuestionNo = 1;
    intWordNo = intFirstWord;
    Random::RandomizeFromTimer();
    presentQuestion();
    cmdBackToLessons->setVisible(true);
    announceQuestion(Label1->caption());
}

// The question as a screen reader says it, after what else is new on screen.
void frmLessons::announceQuestion(const QString& before) {
    // presentQuestion has moved intWordNo on past the word it put up; a
    // question that gives the meaning shows no word to say.
    const QString word = reverse_ ? QString() : vocabulary::wordReading(intWordNo - 1);
    tk::announce(this, step_.spokenQuestion({before, lblQuestion->caption()}, word));
}

void frmLessons::presentQuestion() {
    if (reverse_)
        askForWord(intWordNo);
    else
        askForMeaning(intWordNo);
    ++intWordNo;
    ++intQuestionNo;
}

void frmLessons::askForMeaning(qint16 w) {
    lblQuestion->setCaption(QStringLiteral("%1. ").arg(intQuestionNo) +
                            game::questionText(Module1::intCount(w), false));

    const vocabulary::QuestionOptions options = vocabulary::drawQuestionOptions(w);
    intCorrectOption = static_cast<qint16>(options.correct);

    // Centred for every question: a wide picture drawn from a narrow one's left
    // edge would run off the window.
    Image1->setPicture(wordPictures_().ListImages(w), vocabulary::wordReading(w),
                       vocabulary::arabicWord(w));
    tk::setLeft(Image1,
                static_cast<float>(Width()) / 2.0f - static_cast<float>(tk::Width(Image1)) / 2.0f);

    // At rest at the start as well, so no feedback colour of an earlier quiz is left.
    step_.ask(options.texts);
}

void frmLessons::OptionButton1_Click(int index) {
    step_.answer(index, intCorrectOption);
    tk::announce(this, tk::sentences(step_.spokenAnswer(index, intCorrectOption)));
}

void frmLessons::cmdNext_Click() {
    if (intWordNo > intLastWord) {
        tk::MsgBox(QStringLiteral("Finished questions for this lesson"));
        return;
    }
    if (!step_.readyToGoOn()) return;
    presentQuestion();
    announceQuestion({});
}

// The quiz window's keys work here too, from whichever control has the focus:
// a button or an option does not take them, so they come up to the window.
void frmLessons::keyPressEvent(QKeyEvent* e) {
    if (!e->text().isEmpty() && cmdNext->isVisible() &&
        step_.press(e->text().at(0), [this] { cmdNext_Click(); }))
        return;
    tk::Form::keyPressEvent(e);
}
