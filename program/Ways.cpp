// The ways between the windows: what each window's choices lead to. Windows
// only say what the player chose, so that none of them needs to know another.
#include "program/Ways.h"

#include "program/CloseGuard.h"
#include "program/WindowInReach.h"
#include "quiz/frmMainQuiz2.h"
#include "start/frmStart.h"
#include "toolkit/MsgBox.h"
#include "wordlists/frmLessons.h"

namespace {

// The target takes the quiz window's place and size before the quiz goes.
void leaveQuizFor(tk::Form& quiz, tk::Form& target) {
    target.Show();
    target.Move(quiz.Left(), quiz.Top(), quiz.Width(), quiz.Height());
    tk::Forms::Unload(quiz);
}

void leaveQuizForStart(frmMainQuiz2& quiz) {
    const QString question = QStringLiteral(
        "Going back to the start window ends this game, and your score will be lost. Do you want "
        "to go back to the start window?");
    if (tk::MsgBox(question, tk::vbYesNo) != tk::vbYes) return;
    leaveQuizFor(quiz, tk::Forms::get<frmStart>());
}

void leaveQuizForWordLists(frmMainQuiz2& quiz) {
    const QString question = QStringLiteral(
        "If you are in the middle of the quiz, you will loose your score, you will need to start "
        "the quiz again, do you want to go to lessons?");
    if (tk::MsgBox(question, tk::vbYesNo) != tk::vbYes) return;
    leaveQuizFor(quiz, tk::Forms::get<frmLessons>());
}

void connectStart(frmStart& start) {
    QObject::connect(&start, &frmStart::quizChosen, &start, [&start] {
        tk::Forms::get<frmMainQuiz2>().Show();
        tk::Forms::Unload(start);
    });
    QObject::connect(&start, &frmStart::wordListsChosen, &start, [&start] {
        tk::Forms::get<frmLessons>().Show();
        start.Hide();
    });
    QObject::connect(&start, &frmStart::exitChosen, &start, [] { tk::Forms::End(); });
}

void connectQuiz(frmMainQuiz2& quiz) {
    QObject::connect(&quiz, &frmMainQuiz2::startWindowChosen, &quiz,
                     [&quiz] { leaveQuizForStart(quiz); });
    QObject::connect(&quiz, &frmMainQuiz2::wordListsChosen, &quiz,
                     [&quiz] { leaveQuizForWordLists(quiz); });
    QObject::connect(&quiz, &tk::Form::Unloading, &quiz, [&quiz] { keepAWindowInReach(quiz); });
}

void connectWordLists(frmLessons& lessons) {
    QObject::connect(&lessons, &frmLessons::quizChosen, &lessons, [&lessons] {
        tk::Forms::get<frmMainQuiz2>().Show();
        lessons.Hide();
    });
    // The list quiz shows the quiz window's word pictures, loading it hidden if need be.
    lessons.setWordPictures(
        []() -> tk::ImageList& { return tk::Forms::get<frmMainQuiz2>().imgWords(); });
}

void connectWindow(tk::Form& form) {
    QObject::connect(&form, &tk::Form::QueryUnload, &form, &refuseUserClose);
    if (auto* start = qobject_cast<frmStart*>(&form)) connectStart(*start);
    if (auto* quiz = qobject_cast<frmMainQuiz2*>(&form)) connectQuiz(*quiz);
    if (auto* lessons = qobject_cast<frmLessons*>(&form)) connectWordLists(*lessons);
}

}  // namespace

void connectWays() {
    tk::Forms::setLoadHook(connectWindow);
}
