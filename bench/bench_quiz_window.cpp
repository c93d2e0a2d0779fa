// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>

#include "program/Resources.h"
#include "quiz/SetRules.h"
#include "quiz/frmMainQuiz2.h"
#include "toolkit/Controls.h"

// The window is built and driven on the offscreen platform; the clicks go
// through the buttons' own click(), the path a mouse click takes after Qt has
// found the button.

// From nothing to question 1 prepared behind the instructions: the window
// built from its design, the tables loaded, the order shuffled.
static void BM_QuizWindowLoad(benchmark::State& state) {
    for (auto _ : state) {
        frmMainQuiz2& form = tk::Forms::get<frmMainQuiz2>();
        benchmark::DoNotOptimize(form.run().intWord);
        state.PauseTiming();
        tk::Forms::resetForTesting();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuizWindowLoad)->Unit(benchmark::kMillisecond);

// The same, then shown on screen.
static void BM_QuizWindowLoadAndShow(benchmark::State& state) {
    for (auto _ : state) {
        frmMainQuiz2& form = tk::Forms::get<frmMainQuiz2>();
        form.Show();
        QApplication::processEvents();
        state.PauseTiming();
        tk::Forms::resetForTesting();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuizWindowLoadAndShow)->Unit(benchmark::kMillisecond);

// One question: the correct option clicked, then Next, which lays out the next
// question. Set ends are passed with the panel's Continue (or Re-start) outside
// the timing, so every measured cycle is an answer and a plain Next. With the
// argument 1 the window is also repainted, as the event loop would after it.
static void BM_AnswerAndNext(benchmark::State& state) {
    frmMainQuiz2& form = tk::Forms::get<frmMainQuiz2>();
    form.Show();
    QApplication::processEvents();
    tk::CommandButton* next = form.control<tk::CommandButton>("cmdNext");
    tk::CommandButton* continueButton = form.control<tk::CommandButton>("Command1");
    QList<tk::OptionButton*> options;
    for (int i = 0; i < 4; ++i)
        options << form.control<tk::OptionButton>("OptionButton1_" + QString::number(i));

    for (auto _ : state) {
        if (quiz::IsSetEnd(form.run().lngQuestionIndex)) {
            state.PauseTiming();
            next->click();
            continueButton->click();
            state.ResumeTiming();
        }
        options[form.run().intCorrectOption]->click();
        next->click();
        if (state.range(0)) QApplication::processEvents();
    }
    tk::Forms::resetForTesting();
}
BENCHMARK(BM_AnswerAndNext)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
