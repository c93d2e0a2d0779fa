// SPDX-License-Identifier: GPL-3.0-or-later
// The list quiz the other way round: each word's meaning is given and the
// word is chosen among four word pictures.
#include <algorithm>

#include "game/QuizTexts.h"
#include "toolkit/Twips.h"
#include "vocabulary/Module1.h"
#include "vocabulary/QuestionOptions.h"
#include "wordlists/frmLessons.h"

namespace {

// With no word picture above them, the question moves up under the heading
// and the options, as tall as a word picture, take the width of a page.
constexpr int kQuestionTop = 1560;
constexpr int kOptionsTop = 2400;
constexpr int kOptionsLeft = 600;
constexpr int kOptionWidth = 8430;
constexpr int kOptionHeight = 900;
constexpr int kOptionGap = 60;
// Pixels of heading colour either side of the heading's text.
constexpr int kHeadingMargin = 16;

}  // namespace

void frmLessons::layOutQuestion() {
    if (!reverse_) {
        lblQuestion->move(questionPlace_.topLeft());
        for (int i = 0; i < 4; ++i) OptionButton1[i]->setGeometry(optionPlaces_[i]);
        return;
    }
    // Its heading is longer than the design's label; widened about its centre.
    const QRect heading = Label1->geometry();
    const int width = std::max(heading.width(), Label1->sizeHint().width() + kHeadingMargin);
    Label1->setGeometry(heading.center().x() - width / 2, heading.top(), width, heading.height());
    tk::setTop(lblQuestion, kQuestionTop);
    for (tk::OptionButton* option : OptionButton1) {
        tk::setLeft(option, kOptionsLeft);
        tk::setWidth(option, kOptionWidth);
        tk::setHeight(option, kOptionHeight);
    }
    step_.stack(kOptionsTop, kOptionGap);
}

void frmLessons::askForWord(qint16 w) {
    lblQuestion->setCaption(QStringLiteral("%1. ").arg(intQuestionNo) +
                            game::wordQuestionText(Module1::strMeaning(w), Module1::intCount(w)));

    const vocabulary::WordOptions options = vocabulary::drawWordOptions(w);
    intCorrectOption = static_cast<qint16>(options.correct);
    step_.ask(options.words, wordPictures_());
}
