// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/QuestionStep.h"

#include <algorithm>

#include "game/AnswerKeys.h"
#include "game/Colours.h"
#include "game/QuizTexts.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Controls.h"
#include "toolkit/ImageList.h"
#include "toolkit/MsgBox.h"
#include "toolkit/Twips.h"
#include "vocabulary/ArabicText.h"

namespace game {

// Keeps the four option buttons and the style; every later call indexes options_ 0 to 3, top to
// bottom as stack lays them out.
QuestionStep::QuestionStep(const Options& options, Style style)
    : options_(options), style_(style) {}

// A text question clears any picture left from a picture question; numbered styles prefix the
// position, so the third text becomes "3. text".
void QuestionStep::ask(const std::array<QString, 4>& texts) {
    for (int i = 0; i < 4; ++i) {
        tk::OptionButton* option = options_[i];
        option->setPicture(QPixmap(), QString());
        option->setCaption(style_.numbered ? QString::number(i + 1) + ". " + texts[i] : texts[i]);
        open(option);
    }
}

// A picture question empties the caption and takes each word's picture from the image list,
// passing the word's reading with it.
void QuestionStep::ask(const std::array<qint16, 4>& words, const tk::ImageList& pictures) {
    for (int i = 0; i < 4; ++i) {
        tk::OptionButton* option = options_[i];
        option->setCaption(QString());
        option->setPicture(pictures.ListImages(words[i]), vocabulary::wordReading(words[i]));
        open(option);
    }
}

// Undoes what answer and light leave behind: unchecked, enabled again, transparent and in the
// plain text colour.
void QuestionStep::open(tk::OptionButton* option) {
    option->setValue(false);
    option->setEnabled(true);
    option->setBackStyle(tk::BackStyle::Transparent);
    option->setForeColor(kOptionText);
}

// Each option starts gap below the bottom of the one above: top 100, heights 300 and gap 60 give
// tops 100, 460, 820 and 1180.
void QuestionStep::stack(double top, double gap) {
    tk::setTop(options_[0], top);
    for (int i = 1; i < 4; ++i) {
        const tk::OptionButton* above = options_[i - 1];
        tk::setTop(options_[i], tk::Top(above) + tk::Height(above) + gap);
    }
}

// The right option always gets rightMark. A wrong choice also turns red with wrongMark, and the
// right option is made opaque so its revealed colour shows. Disabling all four options is what
// answered() reads.
bool QuestionStep::answer(int chosen, int right) {
    tk::OptionButton* mine = options_[chosen];
    tk::OptionButton* theirs = options_[right];
    const bool isRight = chosen == right;
    if (isRight) {
        theirs->setBackColor(kRightBack);
        theirs->setForeColor(kRightText);
    } else {
        mine->setBackColor(kWrongBack);
        mine->setForeColor(kWrongText);
        mine->setCaption(mine->caption() + wrongMark());
        theirs->setBackStyle(tk::BackStyle::Opaque);
        theirs->setBackColor(kRevealedBack);
    }
    theirs->setCaption(theirs->caption() + rightMark());
    for (tk::OptionButton* option : options_) option->setEnabled(false);
    return isRight;
}

// True once answer has run, since answer disables every option and ask enables them again.
bool QuestionStep::answered() const {
    return std::any_of(options_.begin(), options_.end(),
                       [](const tk::OptionButton* option) { return !option->isEnabled(); });
}

// While nothing is answered, this shows the select-first box and returns false so the caller can
// refuse to go on.
bool QuestionStep::readyToGoOn() const {
    if (answered()) return true;
    tk::MsgBox(selectFirst(), tk::vbOKOnly | tk::vbInformation);
    return false;
}

// Returns whether the key was used. n calls next. Keys 1 to 4 check their option, or do nothing on
// an answered question but still count as handled. Other keys return false.
bool QuestionStep::press(QChar typed, const std::function<void()>& next) {
    if (isNextKey(typed)) {
        next();
        return true;
    }
    const int k = optionForKey(typed);
    if (k < 0) return false;
    if (!options_[k]->isEnabled()) return true;
    options_[k]->setValue(true);
    if (style_.lightChosenByKey) light(k);
    return true;
}

// Opaque, so the lit back colour shows; rest undoes it.
void QuestionStep::light(int index) {
    tk::OptionButton* option = options_[index];
    option->setBackStyle(tk::BackStyle::Opaque);
    option->setBackColor(kLitOptionBack);
    option->setForeColor(kLitOptionText);
}

// Skipped once answered, since going transparent would hide the answer's marks.
void QuestionStep::rest() {
    if (answered()) return;
    for (tk::OptionButton* option : options_) {
        option->setBackStyle(tk::BackStyle::Transparent);
        option->setForeColor(kOptionText);
    }
}

// Numbered text captions already start with their number, so only pictures or unnumbered texts get
// one added: index 2 reads "3. name".
QString QuestionStep::spokenOption(int index) const {
    const tk::OptionButton* option = options_[index];
    // A caption says itself; a picture's reading is the option's name.
    const QString said = option->accessibleName();
    const bool saysNumber = style_.numbered && option->picture().isNull();
    return saysNumber ? said : QStringLiteral("%1. %2").arg(index + 1).arg(said);
}

// The lead lines come first, then the word, then the four options, all joined by tk::sentences.
QString QuestionStep::spokenQuestion(const QStringList& lead, const QString& word) const {
    QStringList spoken = lead;
    spoken << word;
    for (int i = 0; i < 4; ++i) spoken << spokenOption(i);
    return tk::sentences(spoken);
}

// Only the chosen option when it is right; after a wrong choice, the right option follows it.
QStringList QuestionStep::spokenAnswer(int chosen, int right) const {
    QStringList spoken{spokenOption(chosen)};
    if (chosen != right) spoken << spokenOption(right);
    return spoken;
}

}  // namespace game
