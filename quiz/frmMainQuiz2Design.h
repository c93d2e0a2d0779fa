// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Design.h"

// The stored design of the quiz window: every control with its place, look and
// stored text, before the window's load step changes anything.
const tk::FormDesign& frmMainQuiz2Design();
