// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QStringList>

#include "toolkit/Design.h"

// The stored design of the word-list window, with its image list of pages.
const tk::FormDesign& frmLessonsDesign();

// imgLessons: page n is word list n.
QStringList imgLessonsPictures();
constexpr QSize kImgLessonsImageSize{578, 415};
constexpr tk::Colour kImgLessonsBackColor = tk::rgb(192, 192, 192);
