// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/WrongAnswerReview.h"

#include <algorithm>

#include "quiz/frmMainQuiz2Design.h"
#include "toolkit/Controls.h"
#include "toolkit/ImageList.h"
#include "toolkit/Twips.h"
#include "vocabulary/ArabicText.h"
#include "vocabulary/Module1.h"

namespace quiz {
namespace {

constexpr int kGapUnderPicture = 45;
constexpr int kGapBetweenRows = 240;

}  // namespace

WrongAnswerReview::WrongAnswerReview(const frmMainQuiz2Controls& controls,
                                     const tk::ImageList& wordPictures)
    : wordPictures_(wordPictures),
      panel_(controls.frWrongAnswers),
      pageLine_(controls.lblWrongPage),
      previous_(controls.cmdWrongPrevious),
      next_(controls.cmdWrongNext) {
    static_assert(std::tuple_size_v<decltype(controls.imgWrongWord)> == kRowsPerPage);
    for (int k = 0; k < kRowsPerPage; ++k)
        rows_[k] = {controls.imgWrongWord[k], controls.lblWrongAnswer[k],
                    controls.lblWrongExample[k]};
    QObject::connect(previous_, &QAbstractButton::clicked, panel_, [this] { ShowPage(page_ - 1); });
    QObject::connect(next_, &QAbstractButton::clicked, panel_, [this] { ShowPage(page_ + 1); });
}

void WrongAnswerReview::Start(const std::vector<qint16>& words) {
    words_ = words;
    ShowPage(0);
}

void WrongAnswerReview::ShowPage(int page) {
    const int count = static_cast<int>(words_.size());
    page_ = page;
    const int first = page * kRowsPerPage;
    const int last = std::min(first + kRowsPerPage, count);

    pageLine_->setCaption(
        last - first == 1 ? QString("Word %1 of %2").arg(first + 1).arg(count)
                          : QString("Words %1 to %2 of %3").arg(first + 1).arg(last).arg(count));

    // Pictures differ in height and examples in length, so each row is
    // stacked under the one before it.
    double top = tk::Top(pageLine_) + tk::Height(pageLine_) + kGapBetweenRows / 2;
    for (int k = 0; k < kRowsPerPage; ++k) {
        const Row& row = rows_[k];
        const bool used = first + k < last;
        row.picture->setVisible(used);
        row.answer->setVisible(used);
        row.example->setVisible(used);
        if (!used) continue;

        const qint16 word = words_[first + k];
        row.picture->setPicture(wordPictures_.ListImages(word), vocabulary::arabicWord(word));
        tk::setLeft(row.picture, (tk::Width(panel_) - tk::Width(row.picture)) / 2.0);
        tk::setTop(row.picture, top);
        top += tk::Height(row.picture) + kGapUnderPicture;

        row.answer->setCaption("Correct answer: " +
                               Module1::strChoices(word).split(QLatin1Char(':')).value(0));
        tk::setTop(row.answer, top);
        top += tk::Height(row.answer);

        row.example->setCaption(Module1::strExample(word));
        tk::setTop(row.example, top);
        top += tk::Height(row.example) + kGapBetweenRows;
    }

    previous_->setEnabled(page > 0);
    next_->setEnabled(last < count);
}

}  // namespace quiz
