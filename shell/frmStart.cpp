/*
 * The start window's menu. Its constructor looks up each control in the stored design by name and
 * wires each button to a handler, and the load step colours them. Game replaces this window with
 * the quiz window in the same place, Word Lists keeps it hidden behind the word lists, and Exit
 * ends the program.
 */
#include "shell/frmStart.h"

#include <QTextDocument>

#include "quiz/frmMainQuiz2.h"
#include "shell/CloseGuard.h"
#include "shell/designs/frmStartDesign.h"
#include "wordlists/frmLessons.h"

frmStart::frmStart()
    : tk::Form(frmStartDesign()),
      cmdMainQuiz(control<tk::CommandButton>("cmdMainQuiz")),
      cmdLessons(control<tk::CommandButton>("cmdLessons")),
      cmdExit(control<tk::CommandButton>("cmdExit")),
      Text1(control<tk::TextBox>("Text1")) {
    connect(cmdMainQuiz, &QPushButton::clicked, this, &frmStart::cmdMainQuiz_Click);
    connect(cmdLessons, &QPushButton::clicked, this, &frmStart::cmdLessons_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmStart::cmdExit_Click);
    // The two lines of the address text need the box's whole height.
    Text1->document()->setDocumentMargin(0);
}

void frmStart::Form_Load() {
    for (tk::CommandButton* button : {cmdMainQuiz, cmdLessons, cmdExit})
        button->setBackColor(tk::rgb(204, 255, 0));
    Text1->setBackColor(tk::rgb(0, 81, 0));
}

// The game stays in one place on the screen: the next window opens in this one's.
void frmStart::cmdMainQuiz_Click() {
    frmMainQuiz2& quiz = tk::Forms::get<frmMainQuiz2>();
    // The quiz window is placed before it is shown, and this window is unloaded only after it, so
    // the game always has a window on screen.
    quiz.takePlaceOf(*this, false);
    quiz.Show();
    tk::Forms::Unload(*this);
}

void frmStart::cmdLessons_Click() {
    frmLessons& lessons = tk::Forms::get<frmLessons>();
    lessons.takePlaceOf(*this, false);
    lessons.Show();
    // This window is hidden rather than unloaded, so it stays loaded while the word lists are
    // open.
    Hide();
}

void frmStart::cmdExit_Click() {
    tk::Forms::End();
}

// The close request and its mode go to refuseUserClose, which decides through cancel whether the
// window stays.
void frmStart::Form_QueryUnload(bool& cancel, int unloadMode) {
    refuseUserClose(cancel, unloadMode);
}
