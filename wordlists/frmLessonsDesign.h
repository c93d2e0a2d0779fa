// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QStringList>
#include <array>

#include "toolkit/Design.h"

// The word-list window's controls its code uses, filled from the design.
struct frmLessonsControls {
    tk::Label* Label1 = nullptr;
    tk::PictureBox* picLessons = nullptr;
    tk::CommandButton* cmdNextLesson = nullptr;
    tk::CommandButton* cmdPreviousLesson = nullptr;
    tk::CommandButton* cmdLessonQuiz = nullptr;
    tk::CommandButton* cmdFullQuiz = nullptr;
    tk::CommandButton* cmdReverseQuiz = nullptr;
    tk::Label* lblQuestion = nullptr;
    tk::Image* Image1 = nullptr;
    std::array<tk::OptionButton*, 4> OptionButton1{};
    tk::CommandButton* cmdNext = nullptr;
    tk::CommandButton* cmdBackToLessons = nullptr;
};

// The stored design of the word-list window, with its image list of pages.
const tk::FormDesign& frmLessonsDesign();

// imgLessons: page n is word list n.
QStringList imgLessonsPictures();
constexpr QSize kImgLessonsImageSize{578, 415};
constexpr tk::Colour kImgLessonsBackColor = tk::rgb(192, 192, 192);
