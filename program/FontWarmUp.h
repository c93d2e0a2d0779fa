// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading the system's font configuration and finding the families the start
// window asks for are the largest single cost of putting it up. They begin on a
// thread of their own as the program loads, beside Qt's connection to the
// display; the start window waits for them before it measures its first caption.
void waitForFontWarmUp();
