// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace tk {
class ImageList;
class OptionButton;
}  // namespace tk

namespace game {

// A question with four options as every question screen of the game asks it:
// the options put up at rest, lit under the pointer, chosen by a click or by
// the keys 1 to 4, marked once chosen and then locked; going on asks for an
// answer first. The screen keeps which option is right and what is asked.
class QuestionStep {
public:
    using Options = std::array<tk::OptionButton*, 4>;

    struct Style {
        // "1. " before each caption; without it the number is only said.
        bool numbered = true;
        // An option chosen by its key lights up as under the pointer.
        bool lightChosenByKey = false;
    };

    QuestionStep(const Options& options, Style style);

    tk::OptionButton* option(int index) const { return options_[index]; }
    const Options& options() const { return options_; }

    // A new question: the texts as the captions, each option cleared, open and at rest.
    void ask(const std::array<QString, 4>& texts);
    // The same with four words' pictures from `pictures` in place of captions;
    // each is said by the word's reading, with its key number.
    void ask(const std::array<qint16, 4>& words, const tk::ImageList& pictures);
    // Stacks the options down from `top`, `gap` twips between one and the next.
    void stack(double top, double gap);

    // Marks the chosen option and the right one and locks all four; whether
    // the choice is the right one.
    bool answer(int chosen, int right);
    // An answer locks the options.
    bool answered() const;
    // Whether the player may go on; if not, a box asks for an answer first.
    bool readyToGoOn() const;

    // n goes on through `next`; 1 to 4 choose their option while it is open.
    // Whether the key was one of these.
    bool press(QChar typed, const std::function<void()>& next);

    // The option under the pointer lights up; once the pointer leaves them,
    // the options of an open question are at rest again.
    void light(int index);
    void rest();

    // An option as a screen reader says it: what it shows, with the key that chooses it.
    QString spokenOption(int index) const;
    // The question as it appears: `lead`, the word as an English voice can
    // say it, and the options.
    QString spokenQuestion(const QStringList& lead, const QString& word) const;
    // The chosen option, and after a wrong choice the right one.
    QStringList spokenAnswer(int chosen, int right) const;

private:
    void open(tk::OptionButton* option);
    Options options_;
    Style style_;
};

}  // namespace game
