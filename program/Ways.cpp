// SPDX-License-Identifier: GPL-3.0-or-later
// The ways between the windows: what each window's choices lead to. Windows
// only say what the player chose, so that none of them needs to know another.
#include "program/Ways.h"

#include "program/CloseGuard.h"
#include "program/FreedMemory.h"
#include "program/ProgramIcon.h"
#include "program/WindowInReach.h"
#include "quiz/frmMainQuiz2.h"
#include "start/frmStart.h"
#include "wordlists/frmLessons.h"

namespace {

// The target takes the quiz window's place and size before the quiz goes;
// placed before it is shown, so that the window manager frames it there.
void leaveQuizFor(tk::Form& quiz, tk::Form& target) {
    target.takePlaceOf(quiz, true);
    target.Show();
    tk::Forms::Unload(quiz);
}

// The game stays in one place on the screen: the next window opens in the
// place of the one it was opened from.
void openInPlaceOf(const tk::Form& opener, tk::Form& next) {
    next.takePlaceOf(opener, false);
    next.Show();
}

void connectStart(frmStart& start) {
    QObject::connect(&start, &frmStart::quizChosen, &start, [&start] {
        openInPlaceOf(start, tk::Forms::get<frmMainQuiz2>());
        tk::Forms::Unload(start);
    });
    QObject::connect(&start, &frmStart::wordListsChosen, &start, [&start] {
        openInPlaceOf(start, tk::Forms::get<frmLessons>());
        start.Hide();
    });
    QObject::connect(&start, &frmStart::exitChosen, &start, [] { tk::Forms::End(); });
}

void connectQuiz(frmMainQuiz2& quiz) {
    QObject::connect(&quiz, &frmMainQuiz2::startWindowChosen, &quiz,
                     [&quiz] { leaveQuizFor(quiz, tk::Forms::get<frmStart>()); });
    QObject::connect(&quiz, &frmMainQuiz2::wordListsChosen, &quiz,
                     [&quiz] { leaveQuizFor(quiz, tk::Forms::get<frmLessons>()); });
    QObject::connect(&quiz, &tk::Form::Unloading, &quiz, [&quiz] { keepAWindowInReach(quiz); });
}

void connectWordLists(frmLessons& lessons) {
    QObject::connect(&lessons, &frmLessons::quizChosen, &lessons, [&lessons] {
        openInPlaceOf(lessons, tk::Forms::get<frmMainQuiz2>());
        lessons.Hide();
    });
    // The list quiz shows the quiz window's word pictures, loading it hidden if need be.
    lessons.setWordPictures(
        []() -> tk::ImageList& { return tk::Forms::get<frmMainQuiz2>().imgWords(); });
}

void connectWindow(tk::Form& form) {
    form.setWindowIcon(programIcon());
    QObject::connect(&form, &tk::Form::QueryUnload, &form, &refuseUserClose);
    returnFreedMemoryAfter(form);
    if (auto* start = qobject_cast<frmStart*>(&form)) connectStart(*start);
    if (auto* quiz = qobject_cast<frmMainQuiz2*>(&form)) connectQuiz(*quiz);
    if (auto* lessons = qobject_cast<frmLessons*>(&form)) connectWordLists(*lessons);
}

}  // namespace

void connectWays() {
    tk::Forms::setLoadHook(connectWindow);
}
