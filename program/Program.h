// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starts the game inside a running QApplication: the start window is the
// first and only thing shown.
void startProgram();
