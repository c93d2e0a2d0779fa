// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>
#include <vector>

#include "toolkit/Design.h"

namespace tk {

// The font a design row asks for, or `inherited` when it names no family.
QFont fontFor(const FontSpec& stored, const QFont& inherited);

// Creates the controls of `design` inside `form`, in row order, with their
// names, texts, geometry, fonts, colours, flags and tab order. Returns them
// in row order.
std::vector<QWidget*> buildControls(QWidget* form, const FormDesign& design);

}  // namespace tk
