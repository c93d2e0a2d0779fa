// SPDX-License-Identifier: GPL-3.0-or-later
#include "start/frmStart.h"

#include <QTextDocument>

#include "game/Colours.h"

// Kept holds the controls filled from the design, which the connections below use.
frmStart::frmStart() : tk::Form(frmStartDesign()), Kept(this) {
    connect(cmdMainQuiz, &QPushButton::clicked, this, &frmStart::cmdMainQuiz_Click);
    connect(cmdLessons, &QPushButton::clicked, this, &frmStart::cmdLessons_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmStart::cmdExit_Click);
    // The two lines of the address text need the box's whole height.
    Text1->document()->setDocumentMargin(0);
}

void frmStart::Form_Load() {
    for (tk::CommandButton* button : {cmdMainQuiz, cmdLessons, cmdExit})
        button->setBackColor(game::kLime);
    Text1->setBackColor(tk::rgb(0, 81, 0));
}

// Each button only emits a signal, and the program decides where the choice leads, so this window
// never opens or closes another itself.
void frmStart::cmdMainQuiz_Click() {
    emit quizChosen();
}

void frmStart::cmdLessons_Click() {
    emit wordListsChosen();
}

void frmStart::cmdExit_Click() {
    emit exitChosen();
}
