// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/WrongAnswerReview.h"

#include <QKeySequence>
#include <QShortcut>
#include <algorithm>

#include "quiz/frmMainQuiz2Design.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Controls.h"
#include "toolkit/ImageList.h"
#include "toolkit/Twips.h"
#include "vocabulary/ArabicText.h"
#include "vocabulary/Module1.h"
#include "vocabulary/QuestionOptions.h"

namespace quiz {
namespace {

constexpr int kGapUnderRowPicture = 45;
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
                    controls.lblWrongChoice[k], controls.lblWrongExample[k]};
    QObject::connect(previous_, &QAbstractButton::clicked, panel_, [this] { ShowPage(page_ - 1); });
    QObject::connect(next_, &QAbstractButton::clicked, panel_, [this] { ShowPage(page_ + 1); });
    // The keys act as the buttons would, so they stop where the buttons are disabled.
    for (const auto& [key, button] : {std::pair{Qt::Key_PageUp, previous_},
                                      {Qt::Key_Up, previous_},
                                      {Qt::Key_Left, previous_},
                                      {Qt::Key_PageDown, next_},
                                      {Qt::Key_Down, next_},
                                      {Qt::Key_Right, next_}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), panel_);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, panel_, [button = button] {
            if (button->isEnabled()) button->click();
        });
    }
}

void WrongAnswerReview::Start(const std::vector<qint16>& words,
                              const std::vector<QString>& choices) {
    words_ = words;
    choices_ = choices;
    ShowPage(0);
}

void WrongAnswerReview::ShowPage(int page) {
    const int count = static_cast<int>(words_.size());
    page_ = page;
    const int first = page * kRowsPerPage;
    const int last = std::min(first + kRowsPerPage, count);

    const int pages = (count + kRowsPerPage - 1) / kRowsPerPage;
    pageLine_->setCaption(
        (last - first == 1 ? QString("Word %1 of %2").arg(first + 1).arg(count)
                           : QString("Words %1 to %2 of %3").arg(first + 1).arg(last).arg(count)) +
        (pages > 1 ? QString(", page %1 of %2").arg(page + 1).arg(pages) : QString()));

    // Pictures differ in height and examples in length, so each row is
    // stacked under the one before it.
    double top = tk::Top(pageLine_) + tk::Height(pageLine_) + kGapBetweenRows / 2;
    QStringList spoken{pageLine_->caption()};
    for (int k = 0; k < kRowsPerPage; ++k) {
        const Row& row = rows_[k];
        const bool used = first + k < last;
        row.picture->setVisible(used);
        row.answer->setVisible(used);
        row.choice->setVisible(used);
        row.example->setVisible(used);
        if (!used) continue;

        const qint16 word = words_[first + k];
        row.picture->setPicture(wordPictures_.ListImages(word), vocabulary::wordReading(word),
                                vocabulary::arabicWord(word));
        tk::setLeft(row.picture, (tk::Width(panel_) - tk::Width(row.picture)) / 2.0);
        tk::setTop(row.picture, top);
        top += tk::Height(row.picture) + kGapUnderRowPicture;

        row.answer->setCaption("Correct answer: " + vocabulary::rightChoice(word));
        // The word's picture says nothing to a screen reader reading the
        // panel's text: its answer names it.
        row.answer->setAccessibleName(
            tk::sentences({vocabulary::wordReading(word), row.answer->caption()}));
        tk::setTop(row.answer, top);
        top += tk::Height(row.answer);

        row.choice->setCaption("You chose: " + choices_.at(first + k));
        tk::setTop(row.choice, top);
        top += tk::Height(row.choice);

        row.example->setCaption(Module1::strExample(word));
        tk::setTop(row.example, top);
        top += tk::Height(row.example) + kGapBetweenRows;
        spoken << row.answer->accessibleName() << row.choice->caption() << row.example->caption();
    }

    // A button disabled while it has the focus would pass the focus on out of
    // the panel, where the paging keys no longer reach; the other one keeps it.
    const bool hasPrevious = page > 0;
    const bool hasNext = last < count;
    if (hasPrevious) previous_->setEnabled(true);
    if (hasNext) next_->setEnabled(true);
    if (!hasPrevious && previous_->hasFocus() && hasNext) next_->setFocus();
    if (!hasNext && next_->hasFocus() && hasPrevious) previous_->setFocus();
    previous_->setEnabled(hasPrevious);
    next_->setEnabled(hasNext);
    // A turn is heard at once; the first page is read with the panel as the
    // focus enters it.
    if (panel_->isVisible()) tk::announce(panel_->window(), tk::sentences(spoken));
}

}  // namespace quiz
