// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

struct frmMainQuiz2Controls;

namespace tk {
class CommandButton;
class Frame;
class Image;
class ImageList;
class Label;
}  // namespace tk

namespace quiz {

// Pages through the words answered wrongly so far, a few to a page: each
// word's picture, its correct answer, what the player chose and its example,
// in the order of the wrong answers. Page Up, Page Down and the arrow keys
// page it while the focus is on the panel. It fills the review panel of the quiz window; showing
// and hiding the panel is the window's business.
class WrongAnswerReview {
public:
    static constexpr int kRowsPerPage = 3;

    WrongAnswerReview(const frmMainQuiz2Controls& controls, const tk::ImageList& wordPictures);

    // Starts the review on its first page; words are word numbers 1 to 123,
    // choices the player's answer to each of them.
    void Start(const std::vector<qint16>& words, const std::vector<QString>& choices);
    void ShowPage(int page);
    int page() const { return page_; }

private:
    struct Row {
        tk::Image* picture;
        tk::Label* answer;
        tk::Label* choice;
        tk::Label* example;
    };

    const tk::ImageList& wordPictures_;
    tk::Frame* panel_;
    tk::Label* pageLine_;
    tk::CommandButton* previous_;
    tk::CommandButton* next_;
    std::array<Row, kRowsPerPage> rows_;
    std::vector<qint16> words_;
    std::vector<QString> choices_;
    int page_ = 0;
};

}  // namespace quiz
