// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "start/frmStartDesign.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

// The start window: a menu over the title picture. It says which of the game,
// the word lists or the way out the player chose; the program leads there.
class frmStart : public tk::Form, private tk::Kept<frmStartControls> {
    Q_OBJECT
public:
    frmStart();

signals:
    void quizChosen();
    void wordListsChosen();
    void exitChosen();

protected:
    void Form_Load() override;

private:
    void cmdMainQuiz_Click();
    void cmdLessons_Click();
    void cmdExit_Click();
};
