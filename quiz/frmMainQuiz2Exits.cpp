// The quiz window's ways back to the start window and to the word lists.
#include "quiz/frmMainQuiz2.h"
#include "shell/WindowInReach.h"
#include "shell/frmStart.h"
#include "shell/toolkit/MsgBox.h"
#include "wordlists/frmLessons.h"

namespace {

// The target takes the quiz window's place and size before the quiz goes;
// placed before it is shown, so that the window manager frames it there.
void leaveQuizFor(tk::Form& quiz, tk::Form& target) {
    target.takePlaceOf(quiz, true);
    target.Show();
    tk::Forms::Unload(quiz);
}

}  // namespace

void frmMainQuiz2::cmdExit_Click() {
    const QString question = QStringLiteral(
        "Going back to the start window ends this game, and your score will be lost. Do you want "
        "to go back to the start window?");
    if (tk::MsgBox(question, tk::vbYesNo | tk::vbDefaultButton2) != tk::vbYes) return StayOn();
    leaveQuizFor(*this, tk::Forms::get<frmStart>());
}

void frmMainQuiz2::cmdLessons_Click() {
    const QString question = QStringLiteral(
        "If you are in the middle of the quiz, you will loose your score, you will need to start "
        "the quiz again, do you want to go to lessons?");
    if (tk::MsgBox(question, tk::vbYesNo | tk::vbDefaultButton2) != tk::vbYes) return StayOn();
    leaveQuizFor(*this, tk::Forms::get<frmLessons>());
}

// After No the keys go back to Next, where 1 to 4 and n work, not to the
// button that asked, where Return would ask again.
void frmMainQuiz2::StayOn() {
    if (QuestionInView()) cmdNext->setFocus();
}

void frmMainQuiz2::Form_Unload() {
    keepAWindowInReach(*this);
}
