// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "game/QuestionStep.h"
#include "quiz/PracticeRound.h"

namespace tk {
class CommandButton;
class Frame;
class Image;
class ImageList;
class Label;
class OptionButton;
}  // namespace tk

struct frmMainQuiz2Controls;

namespace quiz {

// Plays a practice round on the practice panel of the quiz window. A question
// for a meaning shows the word's picture, its free clue picture and four
// meanings drawn as the list quiz draws them; a question for a word gives the
// meaning and four word pictures, as the list quiz that asks for words does.
// Answers are marked as in the quiz. The round reads the word table and the
// pictures and writes nothing of the run. Showing the panel is its business;
// what comes after Back is the window's.
class PracticePanel : public QObject {
public:
    PracticePanel(const frmMainQuiz2Controls& controls, const tk::ImageList& wordPictures,
                  const tk::ImageList& cluePictures, std::function<void()> back);

    // Shows the panel with the first question of a round over the words, or
    // the question left unfinished in a round over the same words.
    void Start(const std::vector<qint16>& words);

protected:
    // The quiz keys, from any control of the panel.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowQuestion();
    void askForMeaning(qint16 w);
    void askForWord(qint16 w);
    // The word shown, if any, and the four options, as a screen reader says them.
    QString spokenWordAndOptions() const;
    void Option_Click(int index);
    void Next_Click();
    void ShowEnd();
    void ShowProgress();

    const tk::ImageList& wordPictures_;
    const tk::ImageList& cluePictures_;
    tk::Frame* panel_;
    tk::Label* question_;
    tk::Label* progress_;
    tk::Label* end_;
    tk::Image* word_;
    tk::Image* clue_;
    game::QuestionStep step_;
    tk::CommandButton* next_;
    tk::CommandButton* back_;
    // The design's question and option places, for the questions for a meaning.
    QString meaningQuestion_;
    QRect optionPlace_;
    std::vector<qint16> words_;
    std::optional<PracticeRound> round_;
    int correct_ = 0;
};

}  // namespace quiz
