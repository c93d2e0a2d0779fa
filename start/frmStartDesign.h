// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Design.h"

// The stored design of the start window.
const tk::FormDesign& frmStartDesign();
