// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/frmMainQuiz2.h"

#include <QKeyEvent>

#include "game/Colours.h"
#include "game/Failure.h"
#include "game/QuizTexts.h"
#include "quiz/MotivationalTip.h"
#include "quiz/Scoring.h"
#include "quiz/SetPointsChart.h"
#include "quiz/SetRules.h"
#include "quiz/frmMainQuiz2Design.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Controls.h"
#include "toolkit/MsgBox.h"
#include "toolkit/Twips.h"
#include "vocabulary/ArabicText.h"
#include "vocabulary/Module1.h"
#include "vocabulary/QuestionOptions.h"
#include "vocabulary/Random.h"
#include "vocabulary/WordData.h"

using Module1::intCount;
using Module1::intOrder;
using Module1::strExample;
using tk::rgb;

namespace {

constexpr tk::Colour kWhite = rgb(255, 255, 255);
constexpr tk::Colour kYellow = rgb(255, 255, 0);

QStringList picturePaths(const char* folder) {
    QStringList paths;
    for (int k = 1; k <= vocabulary::kWordCount; ++k) {
        paths << QString(":/assets/%1/%2.gif").arg(folder).arg(k, 3, 10, QLatin1Char('0'));
    }
    return paths;
}

// Built once: every quiz window loaded shares them.
const QStringList& wordPicturePaths() {
    static const QStringList paths = picturePaths("words");
    return paths;
}

const QStringList& cluePicturePaths() {
    static const QStringList paths = picturePaths("clues");
    return paths;
}

QString num(qint64 n) {
    return QString::number(n);
}

// "word" for one, "words" for more.
QString wordsWhichOccur(qint16 intCorrectCount) {
    return intCorrectCount == 1 ? " word which occurs in the Quran atleast "
                                : " words which occurs in the Quran atleast ";
}

// The label is visible as far as its own setting goes, whether or not the
// window itself is on screen yet.
bool visible(const QWidget* control) {
    return control->isVisibleTo(control->window());
}

// A centred auto-size label whose text grows at run time would otherwise grow
// to the right only, past the edge of its box; it stays on the centre line of
// its stored place instead.
void setCentredCaption(tk::Label* label, const QString& caption) {
    const tk::ControlDesign* row = frmMainQuiz2Design().find(qPrintable(label->objectName()));
    if (!row) return;
    label->setCaption(caption);
    tk::setLeft(label, row->left + row->width / 2.0 - tk::Width(label) / 2.0);
}

}  // namespace

frmMainQuiz2::frmMainQuiz2()
    : tk::Form(frmMainQuiz2Design()),
      Kept(this),
      imgWords_(wordPicturePaths(), QSize(25, 37), rgb(192, 192, 192)),
      imgClues_(cluePicturePaths(), QSize(123, 39), rgb(192, 192, 192)),
      step_(OptionButton1, {/*numbered=*/true, /*lightChosenByKey=*/true}),
      review_(*this, imgWords_),
      practice_(*this, imgWords_, imgClues_, [this] { practiceBack_Click(); }) {
    // The bar's stored range: the highest score a whole run can reach.
    pbCurrentScore->setRange(0, vocabulary::countTotal());

    connect(cmdContinue, &QAbstractButton::clicked, this, &frmMainQuiz2::cmdContinue_Click);
    connect(Command2, &QAbstractButton::clicked, this, &frmMainQuiz2::Command2_Click);
    connect(cmdClue2, &QAbstractButton::clicked, this, &frmMainQuiz2::cmdClue2_Click);
    for (tk::OptionButton* option : OptionButton1) {
        connect(option, &tk::OptionButton::Click, this, &frmMainQuiz2::OptionButton1_Click);
        connect(option, &tk::OptionButton::MouseMove, this, &frmMainQuiz2::OptionButton1_MouseMove);
    }
    connect(cmdNext, &QAbstractButton::clicked, this, &frmMainQuiz2::cmdNext_Click);
    connect(Command1, &QAbstractButton::clicked, this, &frmMainQuiz2::Command1_Click);
    connect(Command3, &QAbstractButton::clicked, this, &frmMainQuiz2::Command3_Click);
    connect(cmdExit, &QAbstractButton::clicked, this, &frmMainQuiz2::cmdExit_Click);
    connect(cmdLessons, &QAbstractButton::clicked, this, &frmMainQuiz2::cmdLessons_Click);
    connect(cmdWrongAnswers, &QAbstractButton::clicked, this, &frmMainQuiz2::cmdWrongAnswers_Click);
    connect(cmdWrongBack, &QAbstractButton::clicked, this, &frmMainQuiz2::cmdWrongBack_Click);
    connect(cmdWrongPractise, &QAbstractButton::clicked, this,
            &frmMainQuiz2::cmdWrongPractise_Click);
}

void frmMainQuiz2::Form_Load() {
    tk::Move(Frame1, 400, 925, 8835, 6765);
    setSize(9750, 8670);
    for (tk::CommandButton* button : {cmdExit, cmdNext, cmdLessons, cmdContinue, Command2, Command3,
                                      Command1, cmdWrongAnswers}) {
        button->setBackColor(game::kLime);
    }
    lblSetNo->setBackColor(game::kHeadingBack);
    lblSetNo->setForeColor(game::kHeadingText);
    for (tk::Label* label : {Label4, Label2, lblMaxScore}) label->setForeColor(game::kLime);
    lblClue1->setBackColor(kYellow);
    lblClue21->setBackColor(kYellow);

    Module1::ShuffleOrder();
    Module1::LoadChoices();
    Module1::LoadCounts();
    Module1::LoadExamples();

    startRun();

    lblQuestionNo->setForeColor(kWhite);
    lblQuestion->setForeColor(kWhite);

    ShowQuestion(intQuestionNo, intWord);
    ShowClues(intWord);
    ShowChoices(intWord);

    setCentredCaption(lblCurrentScore, "Your current score=" + num(lngScore));
    lblCurrentScore->setVisible(true);
}

void frmMainQuiz2::cmdContinue_Click() {
    Frame1->setVisible(false);
    tk::MsgBox(
        "To answer please click on the option or press corresponding number.\r\n"
        "Press N to go to the next question.\r\n"
        "Warning: Once you choose or click on the answer, you will not be able to undo it, so "
        "please think carefully before choosing or clicking the answer");
    announceQuestion();
}

// The question as a screen reader says it when it appears: what a player
// reads of it, with the word as an English voice can say it.
void frmMainQuiz2::announceQuestion(const QString& before) {
    tk::announce(this, step_.spokenQuestion(
                           {before, lblQuestionNo->caption() + " " + lblQuestion->caption()},
                           vocabulary::wordReading(intWord)));
}

void frmMainQuiz2::ShowQuestion(qint16 questionNo, qint16 word) {
    lblQuestionNo->setCaption(num(questionNo) + ".");
    lblQuestion->setCaption(game::questionText(intCount(word), true));
    Image1->setPicture(imgWords_.ListImages(word), vocabulary::wordReading(word),
                       vocabulary::arabicWord(word));
    tk::setLeft(Image1, float(tk::Left(lblQuestion)) + float(tk::Width(lblQuestion)) / 2.0f -
                            float(tk::Width(Image1)) / 2.0f);
    tk::setTop(Image1, float(tk::Top(lblQuestion)) + float(tk::Height(lblQuestion)));
}

void frmMainQuiz2::ShowChoices(qint16 word) {
    Random::RandomizeFromTimer();
    const vocabulary::QuestionOptions drawn = vocabulary::drawStoredChoices(word);
    intCorrectOption = static_cast<qint16>(drawn.correct);
    step_.ask(drawn.texts);
    blnAnswered = 0;
    for (tk::OptionButton* option : OptionButton1) tk::setLeft(option, 960);
    step_.stack(tk::Top(Image1) + tk::Height(Image1), 75);
}

void frmMainQuiz2::ShowClues(qint16 word) {
    const qint16 n = intCount(word);
    lblClue1->setVisible(false);
    if (n != 0) {
        setCentredCaption(lblClue21, "You will get half points(=" + num(n) + "/ 2)");
        lblClue21->setVisible(true);
    } else {
        lblClue21->setVisible(false);
    }
    Image2->setPicture(imgClues_.ListImages(word), vocabulary::clueReading(word),
                       vocabulary::cluePhrase(word));
    lblClue2->setCaption(strExample(word));
    lblClue2->setVisible(false);
    Image2->setVisible(true);
    tk::setLeft(Image2, float(tk::Left(cmdClue1)) + float(tk::Width(cmdClue1)) / 2.0f -
                            float(tk::Width(Image2)) / 2.0f);
    tk::setTop(Image2, float(tk::Top(lblClue1)) + float(tk::Height(lblClue1)) + 25.0f);
    cmdClue1->setVisible(false);
    shpClue2->setVisible(true);
    cmdClue2->setVisible(true);
    cmdClue2->setEnabled(true);
}

void frmMainQuiz2::OptionButton1_Click(int Index) {
    game::guarded([&] {
        blnAnswered = -1;
        // The caption before its mark, without the key number in front.
        const QString chosen = OptionButton1[Index]->caption().section(QLatin1String(". "), 1, -1);
        if (step_.answer(Index, intCorrectOption)) {
            intCorrectCount += 1;
            const qint16 n = intCount(intWord);
            lngScore = visible(lblClue2) ? quiz::HalfPointsScore(lngScore, n) : lngScore + n;
            setCentredCaption(lblCurrentScore, "Your current score= " + num(lngScore));
            pbCurrentScore->setVisible(true);
            pbCurrentScore->setValueF(static_cast<float>(lngScore));
            lblMessage->setCaption("Mashallah! you have learned " + num(intCorrectCount) +
                                   wordsWhichOccur(intCorrectCount) + num(lngScore) +
                                   " places in the Quran.");
        } else {
            if (intCorrectCount == 0) {
                lblMessage->setCaption(
                    "You have not answered any question correct, Please think carefully before "
                    "answering the question");
            } else {
                lblMessage->setCaption("Mashallah! till now you have learned " +
                                       num(intCorrectCount) + wordsWhichOccur(intCorrectCount) +
                                       num(lngScore) + " places in the Quran.");
            }
            intWrongWords.push_back(intWord);
            strWrongChoices.push_back(chosen);
        }
        setCentredCaption(lblCorrectAnswers,
                          "No. of Question(s) answered correct = " + num(intCorrectCount));
        lblCorrectAnswers->setVisible(true);
        lblMessage->setVisible(true);
        cmdNext->setFocus();
        // The marked options, then the score where it changed, then the message.
        QStringList spoken = step_.spokenAnswer(Index, intCorrectOption);
        if (Index == intCorrectOption) spoken << lblCurrentScore->caption();
        spoken << lblMessage->caption();
        tk::announce(this, tk::sentences(spoken));
    });
}

// The answer keys and n reach Next from wherever the focus is while the
// question is in view: a button the player tabbed to, or one a box left the
// focus on, does not take them, so they come up to the window.
void frmMainQuiz2::keyPressEvent(QKeyEvent* e) {
    if (!e->text().isEmpty() && questionInView()) {
        cmdNext_KeyPress(e->text().at(0));
        return;
    }
    tk::Form::keyPressEvent(e);
}

void frmMainQuiz2::cmdNext_KeyPress(QChar KeyAscii) {
    step_.press(KeyAscii, [this] { cmdNext_Click(); });
}

void frmMainQuiz2::OptionButton1_MouseMove(int Index) {
    step_.light(Index);
}

void frmMainQuiz2::Form_MouseMove() {
    step_.rest();
}

void frmMainQuiz2::cmdClue2_Click() {
    cmdClue2->setVisible(false);
    lblClue2->setVisible(true);
    cmdNext->setFocus();
    tk::announce(this, lblClue2->caption());
}

void frmMainQuiz2::cmdNext_Click() {
    game::guarded([&] {
        intSetDone = quiz::SetEndNumber(lngQuestionIndex);
        if (quiz::IsSetEnd(lngQuestionIndex)) {
            showSetResult();
            return;
        }
        if (!step_.readyToGoOn()) return;
        lngQuestionIndex += 1;
        intQuestionNo += 1;
        intWord = intOrder(lngQuestionIndex);
        ShowQuestion(intQuestionNo, intWord);
        ShowChoices(intWord);
        ShowClues(intWord);
        announceQuestion();
    });
}

void frmMainQuiz2::showSetResult() {
    tk::Move(frSetChange, 400, 925, 8835, 6765);
    frSetChange->setVisible(true);
    const bool last = intSetDone == 10;
    const qint32 m = quiz::SetMaxScore(intSetDone);
    const QString heading = last ? QString("Mashallah!, you have completed all sets ")
                                 : "Mashallah!, you have completed Set # " + num(intSetDone);
    const QString scoreStart = last ? "Your final score is " : "Your current score is ";
    lblSetFinish->setCaption(heading + "\r\n" + scoreStart + num(lngScore) + " out of " + num(m) +
                             " (" + quiz::PercentText(lngScore, m) + " %)\r\n" +
                             "Number of question(s) answered correct: " + num(intCorrectCount) +
                             "\r\n" +
                             "Total number of questions attempted: " + num(lngQuestionIndex));
    Command1->setCaption(last ? "Re-start" : "Continue");
    lblBooster->setCaption(quiz::MotivationalTip(intSetDone));
    cmdWrongAnswers->setVisible(!intWrongWords.empty());
    lngSetScores.resize(std::size_t(intSetDone));
    lngSetScores.back() = lngScore;
    quiz::showSetPoints(chtSetPoints, lngSetScores);
    // A screen reader reads the panel's text as the focus enters it.
    Command1->setFocus();
}

void frmMainQuiz2::Command1_Click() {
    if (intSetDone <= 9) {
        lblSetNo->setCaption("SET # " + num(intSetDone + 1));
        intQuestionNo = 1;
        lngQuestionIndex += 1;
        intWord = intOrder(lngQuestionIndex);
    } else {
        Module1::ShuffleOrder();
        Module1::LoadMeanings();
        Module1::LoadCounts();
        Module1::LoadExamples();
        startRun();
        lblSetNo->setCaption("SET # 1");
        resetScoreDisplay();
    }
    ShowQuestion(intQuestionNo, intWord);
    ShowChoices(intWord);
    ShowClues(intWord);
    frSetChange->setVisible(false);
    announceQuestion(lblSetNo->caption());
}

// The run fields at question 1 of a fresh order, as the load and Re-start leave them.
void frmMainQuiz2::startRun() {
    lngQuestionIndex = 1;
    intWord = intOrder(1);
    lngScore = 0;
    intCorrectCount = 0;
    intQuestionNo = 1;
    intWrongWords.clear();
    strWrongChoices.clear();
    lngSetScores.clear();
}

// A new run starts with nothing of the last one on screen, as after the load.
void frmMainQuiz2::resetScoreDisplay() {
    setCentredCaption(lblCurrentScore, "Your current score=" + num(lngScore));
    lblCurrentScore->setVisible(true);
    pbCurrentScore->setValueF(0);
    pbCurrentScore->setVisible(false);
    lblCorrectAnswers->setVisible(false);
    lblMessage->setVisible(false);
}

void frmMainQuiz2::Command2_Click() {
    tk::Forms::Unload(*this);
}

void frmMainQuiz2::Command3_Click() {
    if (tk::MsgBox("Are you sure you do not want to continue?",
                   tk::vbYesNo | tk::vbDefaultButton2) == tk::vbYes) {
        tk::Forms::Unload(*this);
    }
}

void frmMainQuiz2::cmdExit_Click() {
    const QString question = QStringLiteral(
        "Going back to the start window ends this game, and your score will be lost. Do you want "
        "to go back to the start window?");
    if (tk::MsgBox(question, tk::vbYesNo | tk::vbDefaultButton2) != tk::vbYes) return stayOn();
    emit startWindowChosen();
}

void frmMainQuiz2::cmdLessons_Click() {
    const QString question = QStringLiteral(
        "If you are in the middle of the quiz, you will loose your score, you will need to start "
        "the quiz again, do you want to go to lessons?");
    if (tk::MsgBox(question, tk::vbYesNo | tk::vbDefaultButton2) != tk::vbYes) return stayOn();
    emit wordListsChosen();
}

// After No the keys go back to Next, where 1 to 4 and n work, not to the
// button that asked, where Return would ask again. A panel that covers Exit
// and Word Lists covers Next too, so Next is always there to take them.
void frmMainQuiz2::stayOn() {
    cmdNext->setFocus();
}

// No panel covers the question; every panel covers it together with Next.
bool frmMainQuiz2::questionInView() const {
    return !tk::Frame::isCovered(cmdNext);
}

void frmMainQuiz2::cmdWrongAnswers_Click() {
    review_.Start(intWrongWords, strWrongChoices);
    frSetChange->setVisible(false);
    frWrongAnswers->setVisible(true);
    cmdWrongBack->setFocus();
}

void frmMainQuiz2::cmdWrongBack_Click() {
    frWrongAnswers->setVisible(false);
    frSetChange->setVisible(true);
    cmdWrongAnswers->setFocus();
}

// The round reads the wrong answers and changes nothing of the run.
void frmMainQuiz2::cmdWrongPractise_Click() {
    frWrongAnswers->setVisible(false);
    practice_.Start(intWrongWords);
}

void frmMainQuiz2::practiceBack_Click() {
    frSetChange->setVisible(true);
    cmdWrongAnswers->setFocus();
}
