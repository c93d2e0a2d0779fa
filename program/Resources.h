// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers the built-in pictures with Qt's resource system. They are
// compiled into the static program library, whose resources are kept and
// registered only when something calls this before the first picture is read.
void initResources();
