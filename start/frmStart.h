#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

// The start window: a menu over the title picture that leads to the game, to
// the word lists, or out of the program.
class frmStart : public tk::Form {
    Q_OBJECT
public:
    frmStart();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void cmdMainQuiz_Click();
    void cmdLessons_Click();
    void cmdExit_Click();

    tk::CommandButton* cmdMainQuiz;
    tk::CommandButton* cmdLessons;
    tk::CommandButton* cmdExit;
    tk::TextBox* Text1;
};
