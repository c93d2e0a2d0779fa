// SPDX-License-Identifier: GPL-3.0-or-later
// Plays through the three windows with fixed random choices and saves each
// main state as a PNG for the README:  zenthar_screenshots <out-dir>
#include <QApplication>
#include <QMouseEvent>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "Camera.h"
#include "program/Program.h"
#include "quiz/frmMainQuiz2.h"
#include "start/frmStart.h"
#include "support/BoxAnswerer.h"
#include "toolkit/Controls.h"
#include "vocabulary/Module1.h"
#include "vocabulary/QuestionOptions.h"
#include "vocabulary/Random.h"
#include "wordlists/ListRanges.h"
#include "wordlists/frmLessons.h"

namespace {

void click(tk::Form& window, const QString& button) {
    window.control<tk::CommandButton>(button)->click();
}

tk::OptionButton* option(tk::Form& window, int index) {
    return window.control<tk::OptionButton>(QStringLiteral("OptionButton1_%1").arg(index));
}

// The pointer comes to rest on the option, which lights up, then clicks.
void chooseOption(tk::Form& window, int index) {
    tk::OptionButton* chosen = option(window, index);
    const QPoint centre = chosen->rect().center();
    QMouseEvent move(QEvent::MouseMove, centre, chosen->mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chosen, &move);
    chosen->click();
}

// The quiz from the start window to the end of its first set: a wrong answer,
// the example clue revealed on the next question that earns points, the rest
// answered right.
void playQuiz(Camera& camera) {
    click(tk::Forms::get<frmStart>(), QStringLiteral("cmdMainQuiz"));
    frmMainQuiz2& quiz = tk::Forms::get<frmMainQuiz2>();
    camera.shoot(quiz, QStringLiteral("quiz-instructions"));

    click(quiz, QStringLiteral("cmdContinue"));
    chooseOption(quiz, (quiz.run().intCorrectOption + 1) % 4);
    camera.shoot(quiz, QStringLiteral("quiz-wrong-answer"));

    bool clueShown = false;
    while (quiz.control<tk::Frame>(QStringLiteral("frSetChange"))->isHidden()) {
        click(quiz, QStringLiteral("cmdNext"));
        if (!option(quiz, 0)->isEnabled()) continue;
        if (!clueShown && Module1::intCount(quiz.run().intWord) != 0) {
            click(quiz, QStringLiteral("cmdClue2"));
            camera.shoot(quiz, QStringLiteral("quiz-clue"));
            clueShown = true;
        }
        chooseOption(quiz, quiz.run().intCorrectOption);
    }
    if (!clueShown) throw std::logic_error("no question of the first set earns points");
    camera.shoot(quiz, QStringLiteral("quiz-set-end"));
}

// The review of the set's wrong answer, then a practice round over it: the
// word's meaning answered wrongly, asked again and answered right, then the
// word picked out by its meaning.
void practiseMissedWords(Camera& camera) {
    frmMainQuiz2& quiz = tk::Forms::get<frmMainQuiz2>();
    click(quiz, QStringLiteral("cmdWrongAnswers"));
    camera.shoot(quiz, QStringLiteral("quiz-review"));

    click(quiz, QStringLiteral("cmdWrongPractise"));
    const qint16 word = quiz.run().intWrongWords.at(0);
    const QString answer = vocabulary::rightChoice(word);
    const QImage picture = quiz.imgWords().ListImages(word).toImage();
    auto practiceOption = [&](bool right) {
        for (int i = 0; i < 4; ++i) {
            auto* option = quiz.control<tk::OptionButton>(QStringLiteral("optPractice_%1").arg(i));
            const bool isRight = option->picture().isNull()
                                     ? option->caption().mid(3) == answer
                                     : option->picture().toImage() == picture;
            if (isRight == right) return option;
        }
        throw std::logic_error("no practice option of that kind");
    };
    practiceOption(false)->click();
    camera.shoot(quiz, QStringLiteral("practice-wrong-answer"));
    click(quiz, QStringLiteral("cmdPracticeNext"));
    practiceOption(true)->click();
    click(quiz, QStringLiteral("cmdPracticeNext"));
    practiceOption(true)->click();
    camera.shoot(quiz, QStringLiteral("practice-reverse-question"));
    click(quiz, QStringLiteral("cmdPracticeNext"));
    camera.shoot(quiz, QStringLiteral("practice-end"));
    click(quiz, QStringLiteral("cmdPracticeBack"));
}

// The other nine sets, each with a few answers missed, to the final result.
void playToTheEnd(Camera& camera) {
    frmMainQuiz2& quiz = tk::Forms::get<frmMainQuiz2>();
    constexpr int kMissedInSet[] = {0, 0, 3, 1, 5, 2, 0, 4, 2, 6, 1};
    for (int set = 2; set <= 10; ++set) {
        click(quiz, QStringLiteral("Command1"));
        for (int q = 1; quiz.control<tk::Frame>(QStringLiteral("frSetChange"))->isHidden(); ++q) {
            const int right = quiz.run().intCorrectOption;
            option(quiz, q <= kMissedInSet[set] ? (right + 1) % 4 : right)->click();
            click(quiz, QStringLiteral("cmdNext"));
        }
    }
    camera.shoot(quiz, QStringLiteral("quiz-final-result"));
}

// On from the quiz to the word lists: the second page, then its quiz with
// the first question answered right, and its reverse quiz.
void browseWordLists(Camera& camera) {
    frmMainQuiz2& quiz = tk::Forms::get<frmMainQuiz2>();
    click(quiz, QStringLiteral("Command1"));
    click(quiz, QStringLiteral("cmdLessons"));
    frmLessons& lessons = tk::Forms::get<frmLessons>();
    click(lessons, QStringLiteral("cmdNextLesson"));
    camera.shoot(lessons, QStringLiteral("wordlist-page"));

    click(lessons, QStringLiteral("cmdLessonQuiz"));
    const QString meaning = Module1::strMeaning(wordlists::listRange(2).firstWord);
    for (int i = 0; i < 4; ++i)
        if (option(lessons, i)->caption() == meaning) chooseOption(lessons, i);
    camera.shoot(lessons, QStringLiteral("wordlist-quiz"));

    // The other way round, a wrong word picture chosen: the right one shows too.
    click(lessons, QStringLiteral("cmdBackToLessons"));
    click(lessons, QStringLiteral("cmdReverseQuiz"));
    const QImage right = quiz.imgWords().ListImages(wordlists::listRange(2).firstWord).toImage();
    for (int i = 0; i < 4; ++i) {
        if (option(lessons, i)->picture().toImage() == right) continue;
        chooseOption(lessons, i);
        break;
    }
    camera.shoot(lessons, QStringLiteral("wordlist-reverse-quiz"));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: zenthar_screenshots <out-dir>\n");
        return 2;
    }
    // Every reseed reads this clock, so each run deals the same questions.
    Random::setClockForTesting(Random::steppingClock(10 * 3600 * 1000, 1370));
    tk::Forms::setEndHandler([] {});
    try {
        Camera camera(app.arguments().at(1));
        // Yes to everything; a box that could end the run has No as its default.
        BoxAnswerer boxes(BoxAnswerer::agree);
        startProgram();
        camera.shoot(tk::Forms::get<frmStart>(), QStringLiteral("start"));
        playQuiz(camera);
        practiseMissedWords(camera);
        playToTheEnd(camera);
        browseWordLists(camera);
        std::printf("%d screenshots\n", camera.count());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zenthar_screenshots: %s\n", e.what());
        return 1;
    }
    tk::Forms::resetForTesting();
    return 0;
}
