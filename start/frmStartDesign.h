// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Design.h"

// The start window's controls its code uses, filled from the design.
struct frmStartControls {
    tk::CommandButton* cmdMainQuiz = nullptr;
    tk::CommandButton* cmdLessons = nullptr;
    tk::CommandButton* cmdExit = nullptr;
    tk::TextBox* Text1 = nullptr;
};

// The stored design of the start window.
const tk::FormDesign& frmStartDesign();
