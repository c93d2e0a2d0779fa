// SPDX-License-Identifier: GPL-3.0-or-later
// How long each window and box of the game takes to open, and each action in
// play to show, measured against yardsticks in the same run under an X server;
// how long a click on "Game" waits while the other windows are prepared; then
// the resident memory over long play.
//
// Every figure runs until painted: the clock stops when the event that painted
// the window has returned (its pixels flushed) and the X server has answered a
// round trip, so the pixels are on the server; of the paints an action causes,
// the last one counts (see PaintClock::drain). Openings are timed the first
// time in a fresh process and again later in the same process, a player's
// pause after the start window. Each yardstick (a plain window of the same
// size holding one label, or a plain message box with the same text, icon and
// buttons) runs in a process of its own, started after a plain first window as
// the game's start window is; so does each yardstick of equal content (plain
// Qt widgets of the same kinds, numbers, places, texts, fonts and pictures as
// the game's window, after such a copy of the start window). They alternate
// with the game's processes so that drift in the machine's load falls on all
// alike.
//
// Usage: xvfb-run -a bench_openings [runs] [cycles]
//   runs: game and yardstick processes of each kind (default 12); 0 prints
//   the children's arguments instead, to count their instructions (see countedWork)
//   cycles: reload cycles after long play whose growth is reported (default 200)
#include <xcb/xcb.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "program/IdlePreparation.h"
#include "program/Program.h"
#include "program/Resources.h"
#include "quiz/SetRules.h"
#include "quiz/frmMainQuiz2.h"
#include "quiz/frmMainQuiz2Design.h"
#include "start/frmStart.h"
#include "start/frmStartDesign.h"
#include "support/BoxAnswerer.h"
#include "toolkit/Controls.h"
#include "toolkit/Picture.h"
#include "wordlists/ListRanges.h"
#include "wordlists/frmLessons.h"
#include "wordlists/frmLessonsDesign.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string f; std::getline(in, f, separator);) out.push_back(f);
    return out;
}

// The fields of a line of a child's output.
std::vector<std::string> fields(const std::string& line) {
    return split(line, '|');
}

// ---------------------------------------------------------------- child side

// The application that knows when each window was last painted: a paint
// belongs to the outermost event in which it happened, and that event has
// returned, with the backing store flushed, when the time is taken.
class PaintClock : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint && receiver->isWidgetType())
            painting_.insert(static_cast<QWidget*>(receiver)->window());
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        if (--depth_ == 0 && !painting_.empty()) {
            roundTrip();
            const Clock::time_point now = Clock::now();
            const std::set<QWidget*> painted = std::move(painting_);
            painting_.clear();
            ++paints_;
            for (QWidget* window : painted) {
                lastPaint_[window] = now;
                if (auto* shown = qobject_cast<QMessageBox*>(window)) boxPainted(shown, now);
            }
        }
        return handled;
    }

    // Runs the events until `window` has been painted after `since`; the time
    // it was, or `since` if it never was within a minute (callgrind is slow).
    Clock::time_point waitPainted(QWidget* window, Clock::time_point since) {
        const Clock::time_point deadline = since + std::chrono::seconds(60);
        QTimer wake;
        wake.start(50);
        while (Clock::now() < deadline) {
            auto it = lastPaint_.find(window);
            if (it != lastPaint_.end() && it->second > since) {
                drain();
                return lastPaint_[window];
            }
            runEvents(QEventLoop::WaitForMoreEvents);
        }
        std::fprintf(stderr, "%s was not painted\n", qPrintable(window->objectName()));
        std::exit(3);
    }

    // The next box to be painted is answered with `button` as soon as it is;
    // `painted` is when it was, `answered` when the answer started.
    struct BoxAnswer {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        Clock::time_point painted, answered;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };
    BoxAnswer box;

    // What the event loop does: the pending events, then the objects whose
    // deletion was deferred to the loop (windows unloaded), which a bare
    // processEvents() outside the loop would leave alive.
    static void runEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents) {
        processEvents(flags);
        sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs what is already pending, the X server's replies included, until a
    // pass paints nothing: a paint can leave updates behind that belong to the
    // same action, and those must be neither missed nor charged to the next.
    void drain() {
        for (int pass = 0; pass < 10; ++pass) {
            const size_t paints = paints_;
            roundTrip();
            runEvents();
            if (paints_ == paints) return;
        }
    }

    void settle(int millis) {
        QTimer done;
        done.setSingleShot(true);
        done.start(millis);
        while (done.isActive()) runEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    void roundTrip() {
        auto* x11 = nativeInterface<QNativeInterface::QX11Application>();
        if (!x11) return;
        xcb_connection_t* c = x11->connection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

    void boxPainted(QMessageBox* shown, Clock::time_point now) {
        if (box.button == QMessageBox::NoButton) return;
        box.painted = now;
        box.text = shown->text();
        box.icon = shown->icon();
        box.buttons = shown->standardButtons();
        const QMessageBox::StandardButton answer = std::exchange(box.button, QMessageBox::NoButton);
        QPointer<QMessageBox> target(shown);
        QTimer::singleShot(0, shown, [this, target, answer] {
            box.answered = Clock::now();
            if (target) BoxAnswerer::give(*target, {answer});
        });
    }

    int depth_ = 0;
    size_t paints_ = 0;
    std::set<QWidget*> painting_;
    std::map<QWidget*, Clock::time_point> lastPaint_;
};

PaintClock& clock() {
    return *static_cast<PaintClock*>(QCoreApplication::instance());
}

// "<kind> <name>|<first or again>|<milliseconds>" and, once per name, the
// shape its yardstick needs.
std::set<std::string> reported;
void report(const char* kind, const std::string& name, double millis) {
    const bool first = reported.insert(name).second;
    std::printf("%s|%s|%s|%.3f\n", kind, name.c_str(), first ? "first" : "again", millis);
}

std::string hex(const QString& text) {
    return text.toUtf8().toHex().toStdString();
}

// A window's controls as a plain Qt program would build them, for its yardstick
// of equal content: the window ("window,width,height,background,font") and then
// one record a control ("kind,parent,x,y,width,height,hidden,font,text,picture"),
// joined by ';', free text in hex. Kinds: L label, B button, R option, T text
// box, P progress bar (text: "minimum maximum value"), I picture, S outline,
// F panel, W a plain widget holding controls.
std::string fontFields(const QFont& font) {
    return hex(font.family()) + "," + std::to_string(font.pointSizeF()) + "," +
           (font.bold() ? "1" : "0") + "," + (font.italic() ? "1" : "0");
}

void describeChildren(QWidget* parent, int parentIndex, std::vector<std::string>& records) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        char kind = 0;
        QString text, picture;
        if (auto* label = qobject_cast<tk::Label*>(w))
            kind = 'L', text = label->caption();
        else if (auto* button = qobject_cast<tk::CommandButton*>(w))
            kind = 'B', text = button->caption();
        else if (auto* option = qobject_cast<tk::OptionButton*>(w))
            kind = 'R', text = option->caption();
        else if (auto* box = qobject_cast<tk::TextBox*>(w))
            kind = 'T', text = box->text();
        else if (auto* bar = qobject_cast<tk::ProgressBar*>(w))
            kind = 'P', text = QStringLiteral("%1 %2 %3")
                                   .arg(bar->minimum())
                                   .arg(bar->maximum())
                                   .arg(bar->value());
        else if (auto* image = qobject_cast<tk::Image*>(w))
            kind = 'I', picture = tk::sourceOf(image->picture());
        else if (auto* pictureBox = qobject_cast<tk::PictureBox*>(w))
            kind = 'I', picture = tk::sourceOf(pictureBox->picture());
        else if (qobject_cast<tk::Shape*>(w))
            kind = 'S';
        else if (qobject_cast<tk::Frame*>(w))
            kind = 'F';
        else if (w->findChild<tk::Label*>() || w->findChild<QAbstractButton*>())
            kind = 'W';
        else
            continue;
        const QRect g = w->geometry();
        records.push_back(std::string(1, kind) + "," + std::to_string(parentIndex) + "," +
                          std::to_string(g.x()) + "," + std::to_string(g.y()) + "," +
                          std::to_string(g.width()) + "," + std::to_string(g.height()) + "," +
                          (w->isHidden() ? "1" : "0") + "," + fontFields(w->font()) + "," +
                          hex(text) + "," + hex(picture));
        // Counted among the controls, which follow the window's own record.
        if (kind == 'F' || kind == 'W')
            describeChildren(w, static_cast<int>(records.size()) - 2, records);
    }
}

std::string describe(QWidget* window) {
    const std::map<QString, const tk::FormDesign*> designs = {
        {QStringLiteral("frmStart"), &frmStartDesign()},
        {QStringLiteral("frmMainQuiz2"), &frmMainQuiz2Design()},
        {QStringLiteral("frmLessons"), &frmLessonsDesign()}};
    const auto design = designs.find(window->objectName());
    const char* background = design == designs.end() ? nullptr : design->second->backgroundPicture;
    std::vector<std::string> records{
        "window," + std::to_string(window->width()) + "," + std::to_string(window->height()) + "," +
        hex(QString::fromUtf8(background ? background : "")) + "," + fontFields(window->font())};
    describeChildren(window, -1, records);
    std::string out;
    for (const std::string& record : records) out += (out.empty() ? "" : ";") + record;
    return out;
}

QString unhex(const std::string& text) {
    return QString::fromUtf8(QByteArray::fromHex(QByteArray::fromStdString(text)));
}

QFont fontFrom(const std::vector<std::string>& f, size_t at) {
    QFont font(unhex(f.at(at)));
    font.setPointSizeF(std::stod(f.at(at + 1)));
    font.setBold(f.at(at + 2) == "1");
    font.setItalic(f.at(at + 3) == "1");
    return font;
}

// The window `describe` gave, built of plain Qt widgets as a plain program
// would: its pictures decoded by Qt from the same files as it is built.
QWidget* buildEqual(const std::string& content) {
    const std::vector<std::string> records = split(content, ';');
    const std::vector<std::string> head = split(records.at(0), ',');
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("Yardstick"));
    window->resize(std::stoi(head.at(1)), std::stoi(head.at(2)));
    window->setFont(fontFrom(head, 4));
    if (const QString background = unhex(head.at(3)); !background.isEmpty()) {
        QPalette palette = window->palette();
        palette.setBrush(QPalette::Window, QPixmap(background));
        window->setPalette(palette);
    }
    std::vector<QWidget*> built;
    for (size_t i = 1; i < records.size(); ++i) {
        const std::vector<std::string> f = split(records[i], ',');
        const int parentIndex = std::stoi(f.at(1));
        QWidget* parent = parentIndex < 0 ? window : built.at(static_cast<size_t>(parentIndex));
        const QString text = f.size() > 11 ? unhex(f[11]) : QString();
        const QString picture = f.size() > 12 ? unhex(f[12]) : QString();
        QWidget* w = nullptr;
        switch (f.at(0).at(0)) {
            case 'L':
                w = new QLabel(text, parent);
                break;
            case 'B':
                w = new QPushButton(text, parent);
                break;
            case 'R':
                w = new QRadioButton(text, parent);
                break;
            case 'T': {
                auto* box = new QTextEdit(parent);
                box->setPlainText(text);
                w = box;
                break;
            }
            case 'P': {
                auto* bar = new QProgressBar(parent);
                const std::vector<std::string> v = split(text.toStdString(), ' ');
                bar->setRange(std::stoi(v.at(0)), std::stoi(v.at(1)));
                bar->setValue(std::stoi(v.at(2)));
                w = bar;
                break;
            }
            case 'I': {
                auto* label = new QLabel(parent);
                if (!picture.isEmpty()) label->setPixmap(QPixmap(picture));
                w = label;
                break;
            }
            case 'S': {
                auto* outline = new QFrame(parent);
                outline->setFrameShape(QFrame::Box);
                w = outline;
                break;
            }
            case 'F':
                w = new QFrame(parent);
                break;
            default:
                w = new QWidget(parent);
                break;
        }
        w->setGeometry(std::stoi(f.at(2)), std::stoi(f.at(3)), std::stoi(f.at(4)),
                       std::stoi(f.at(5)));
        w->setFont(fontFrom(f, 7));
        if (f.at(6) == "1") w->hide();
        built.push_back(w);
    }
    return window;
}

template <class F>
F& form() {
    return tk::Forms::get<F>();
}

template <class T = tk::CommandButton, class F>
T* control(F& window, const char* name) {
    T* c = window.template control<T>(QString::fromUtf8(name));
    if (!c) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(3);
    }
    return c;
}

// What each timed action runs, counted apart when the program runs under
// callgrind: one dump an action, named after it, in the order they are timed
//   valgrind --tool=callgrind --collect-atstart=no bench_openings --child <arguments>
void countedWork(const std::string& name, const std::function<void()>& work) {
#ifdef CALLGRIND_TOGGLE_COLLECT
    CALLGRIND_TOGGLE_COLLECT;
    work();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name.c_str());
#else
    (void)name;
    work();
#endif
}

// An action whose result shows in `window` (found after the action, as it may
// create it); with `kind` "window" the yardstick is a window of its size.
void timeAction(const char* kind, const std::string& name, const std::function<void()>& act,
                const std::function<QWidget*()>& window) {
    clock().drain();
    const Clock::time_point start = Clock::now();
    QWidget* shown = nullptr;
    Clock::time_point painted;
    countedWork(name, [&] {
        act();
        shown = window();
        painted = clock().waitPainted(shown, start);
    });
    const double millis = millisBetween(start, painted);
    if (std::strcmp(kind, "window") == 0 && !reported.count(name)) {
        std::printf("shape|%s|window|%d|%d\n", name.c_str(), shown->width(), shown->height());
        std::printf("content|%s|%s\n", name.c_str(), describe(shown).c_str());
    }
    report(kind, name, millis);
}

// A click that raises a box, answered with `answer` once painted; then,
// optionally, the window the answer leads to.
void timeBox(const std::string& name, QAbstractButton* button, QMessageBox::StandardButton answer,
             const std::string& thenName = {}, const std::function<QWidget*()>& then = {}) {
    clock().drain();
    PaintClock::BoxAnswer& box = clock().box;
    box.button = answer;
    const Clock::time_point start = Clock::now();
    countedWork(name, [button] { button->click(); });
    if (box.button != QMessageBox::NoButton) {
        std::fprintf(stderr, "%s raised no box\n", name.c_str());
        std::exit(3);
    }
    if (!reported.count(name))
        std::printf("shape|%s|box|%d|%d|%s\n", name.c_str(), int(box.icon), int(box.buttons),
                    hex(box.text).c_str());
    report("box", name, millisBetween(start, box.painted));
    if (then) {
        QWidget* shown = then();
        const Clock::time_point answered = box.answered;
        if (!reported.count(thenName)) {
            std::printf("shape|%s|window|%d|%d\n", thenName.c_str(), shown->width(),
                        shown->height());
            std::printf("content|%s|%s\n", thenName.c_str(), describe(shown).c_str());
        }
        report("window", thenName, millisBetween(answered, clock().waitPainted(shown, answered)));
    }
}

// A player takes longer than this to find a button in a window just shown.
constexpr int kPlayerPauseMillis = 300;

void startGame() {
    const Clock::time_point start = Clock::now();
    startProgram();
    clock().waitPainted(&form<frmStart>(), start);
    std::printf("content|home|%s\n", describe(&form<frmStart>()).c_str());
}

// One whole run of the quiz window, every action timed: a wrong answer now
// and then so that the review has something to show, the clue on some.
void playRun(bool timed) {
    frmMainQuiz2& quiz = form<frmMainQuiz2>();
    auto* next = control(quiz, "cmdNext");
    auto* clue = control(quiz, "cmdClue2");
    auto* setButton = control(quiz, "Command1");
    auto* review = control(quiz, "cmdWrongAnswers");
    auto* reviewBack = control(quiz, "cmdWrongBack");
    const auto inQuiz = [&quiz]() -> QWidget* { return &quiz; };
    const auto act = [&](const char* name, const std::function<void()>& f) {
        if (timed)
            timeAction("action", name, f, inQuiz);
        else {
            f();
            PaintClock::runEvents();
        }
    };
    for (int asked = 1;; ++asked) {
        if (asked == 2 && timed) timeBox("Next without an answer: box", next, QMessageBox::Ok);
        if (asked % 5 == 0) act("Show Clue", [clue] { clue->click(); });
        const int right = quiz.run().intCorrectOption;
        const int chosen = asked % 4 == 0 ? (right + 1) % 4 : right;
        act("answer", [&] {
            control<tk::OptionButton>(quiz, qPrintable("OptionButton1_" + QString::number(chosen)))
                ->click();
        });
        const bool setEnd = quiz::IsSetEnd(quiz.run().lngQuestionIndex);
        act(setEnd ? "set result" : "Next", [next] { next->click(); });
        if (!setEnd) continue;
        const bool last = quiz.run().intSetDone == 10;
        if (review->isVisible() && (quiz.run().intSetDone == 1 || last)) {
            act("review", [review] { review->click(); });
            act("back from the review", [reviewBack] { reviewBack->click(); });
        }
        act(last ? "Re-start" : "next set", [setButton] { setButton->click(); });
        if (last) return;
    }
}

// Start window → quiz window, its boxes, a whole run, and back.
void quizTour() {
    frmStart& start = form<frmStart>();
    timeAction(
        "window", "Game: quiz window", [&] { control(start, "cmdMainQuiz")->click(); },
        [] { return &form<frmMainQuiz2>(); });
    frmMainQuiz2& quiz = form<frmMainQuiz2>();
    timeBox("Continue: instructions box", control(quiz, "cmdContinue"), QMessageBox::Ok);
    playRun(true);
    timeBox("Exit: box", control(quiz, "cmdExit"), QMessageBox::Yes, "Yes: start window",
            [] { return &form<frmStart>(); });
}

// Start window → word lists, every page, a list quiz (the quiz window not
// loaded), then the game from there and back to the start window.
void listTour() {
    frmStart& start = form<frmStart>();
    timeAction(
        "window", "Word Lists: word-list window", [&] { control(start, "cmdLessons")->click(); },
        [] { return &form<frmLessons>(); });
    frmLessons& lists = form<frmLessons>();
    const auto inLists = [&lists]() -> QWidget* { return &lists; };
    for (int page = 2; page <= wordlists::kListCount; ++page)
        timeAction(
            "action", "page turn", [&] { control(lists, "cmdNextLesson")->click(); }, inLists);
    timeBox("Next List on the last: box", control(lists, "cmdNextLesson"), QMessageBox::Ok);
    for (int page = wordlists::kListCount; page > 1; --page)
        control(lists, "cmdPreviousLesson")->click();
    PaintClock::runEvents();
    timeAction(
        "window", "Quiz for this List: list quiz",
        [&] { control(lists, "cmdLessonQuiz")->click(); }, inLists);
    auto* next = control(lists, "cmdNext");
    for (;;) {
        timeAction(
            "action", "list-quiz answer",
            [&] { control<tk::OptionButton>(lists, "OptionButton1_0")->click(); }, inLists);
        if (lists.listQuiz().intWordNo > lists.listQuiz().intLastWord) break;
        timeAction(
            "action", "list-quiz Next", [next] { next->click(); }, inLists);
    }
    timeBox("Next after the last: box", next, QMessageBox::Ok);
    timeAction(
        "action", "Back to Word Lists", [&] { control(lists, "cmdBackToLessons")->click(); },
        inLists);
    timeAction(
        "window", "Game: quiz window from the word lists",
        [&] { control(lists, "cmdFullQuiz")->click(); }, [] { return &form<frmMainQuiz2>(); });
    frmMainQuiz2& quiz = form<frmMainQuiz2>();
    control(quiz, "cmdContinue");
    timeBox("Exit: box", control(quiz, "cmdExit"), QMessageBox::Yes, "Yes: start window",
            [] { return &form<frmStart>(); });
}

double residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6);
    return 0;
}

// Quiz window opened from the start window and closed again.
void quizWindowOnce(bool wholeRun) {
    const Clock::time_point start = Clock::now();
    control(form<frmStart>(), "cmdMainQuiz")->click();
    frmMainQuiz2& quiz = form<frmMainQuiz2>();
    clock().waitPainted(&quiz, start);
    PaintClock::BoxAnswer& box = clock().box;
    box.button = QMessageBox::Ok;
    control(quiz, "cmdContinue")->click();
    if (wholeRun) playRun(false);
    box.button = QMessageBox::Yes;
    control(quiz, "cmdExit")->click();
    PaintClock::runEvents();
}

// Word lists opened, every page turned there and back, a list quiz, back to start
// through the quiz window.
void wordListRound() {
    control(form<frmStart>(), "cmdLessons")->click();
    frmLessons& lists = form<frmLessons>();
    PaintClock::runEvents();
    for (int page = 2; page <= wordlists::kListCount; ++page) {
        control(lists, "cmdNextLesson")->click();
        PaintClock::runEvents();
    }
    for (int page = wordlists::kListCount; page > 1; --page) {
        control(lists, "cmdPreviousLesson")->click();
        PaintClock::runEvents();
    }
    control(lists, "cmdLessonQuiz")->click();
    PaintClock::runEvents();
    control(lists, "cmdBackToLessons")->click();
    control(lists, "cmdFullQuiz")->click();
    PaintClock::runEvents();
    clock().box.button = QMessageBox::Yes;
    control(form<frmMainQuiz2>(), "cmdExit")->click();
    PaintClock::runEvents();
}

void memoryChild(int cycles) {
    startGame();
    clock().settle(500);
    const double atStart = residentKiB();
    for (int i = 0; i < 25; ++i) {
        quizWindowOnce(i < 20);
        if (i < 15) wordListRound();
    }
    clock().settle(500);
    const double afterPlay = residentKiB();
    const auto cycle = [] {
        quizWindowOnce(false);
        wordListRound();
    };
    for (int i = 0; i < 20; ++i) cycle();
    clock().settle(500);
    const double warm = residentKiB();
    for (int i = 0; i < cycles; ++i) cycle();
    clock().settle(500);
    const double after = residentKiB();
    std::printf("memory|%.0f|%.0f|%.0f|%.0f|%d\n", atStart, afterPlay, warm, after, cycles);
}

// A click on "Game" that arrives `delayMicros` after the start window painted,
// while the other windows are being prepared: how long it waits for its
// handler. The click is posted from another thread, as the display's events
// are read on one; it waits for whatever the event loop is doing then.
// Prints "click|<wait ms>|<when>", when being before, during or after the
// preparation, and "prepared|<ms the preparation took>".
void clickChild(int delayMicros) {
    startGame();
    frmStart& start = form<frmStart>();
    // Gone with the start window once the click has been handled.
    QPointer<IdlePreparation> preparation = start.findChild<IdlePreparation*>();
    auto* button = control(start, "cmdMainQuiz");
    QElapsedTimer sinceStart;
    sinceStart.start();
    // When the preparation began and ended, seen between its steps.
    qint64 began = -1, ended = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!preparation) return;
        if (began < 0 && preparation->stepsDone() > 0) began = sinceStart.nsecsElapsed();
        if (ended < 0 && began >= 0 && !preparation->running()) ended = sinceStart.nsecsElapsed();
    });
    watch.start(0);
    qint64 postedAt = -1;
    qint64 handledAt = -1;
    struct Handler : QObject {
        std::function<void()> onRelease;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonRelease) onRelease();
            return false;
        }
    } handler;
    handler.onRelease = [&] { handledAt = sinceStart.nsecsElapsed(); };
    button->installEventFilter(&handler);
    const QPointF centre = QRectF(button->rect()).center();
    std::thread clicker([&] {
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
        postedAt = sinceStart.nsecsElapsed();
        QCoreApplication::postEvent(
            button, new QMouseEvent(QEvent::MouseButtonPress, centre, centre, Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            button, new QMouseEvent(QEvent::MouseButtonRelease, centre, centre, Qt::LeftButton,
                                    Qt::NoButton, Qt::NoModifier));
    });
    while (handledAt < 0) PaintClock::runEvents(QEventLoop::WaitForMoreEvents);
    clicker.join();
    const char* when = began < 0 || postedAt < began     ? "before"
                       : ended >= 0 && ended <= postedAt ? "after"
                                                         : "during";
    std::printf("click|%.3f|%s\n", double(handledAt - postedAt) / 1e6, when);
    if (began >= 0 && ended >= 0) std::printf("prepared|%.3f\n", double(ended - began) / 1e6);
}

// `unprepared`: the first click comes at once, before the other windows have
// been prepared, to count what the preparation saves.
void gameChild(const std::string& tour, int repeats, bool unprepared) {
    startGame();
    if (!unprepared) {
        clock().settle(kPlayerPauseMillis);
        // Slowed down, as under callgrind, the preparation takes longer than the pause.
        const QPointer<IdlePreparation> preparation =
            form<frmStart>().findChild<IdlePreparation*>();
        while (preparation && preparation->running()) PaintClock::runEvents();
    }
    for (int i = 0; i < repeats; ++i) tour == "lists" ? listTour() : quizTour();
}

// The yardstick of one opening: a plain window of its size holding one label
// or, given what the game's window holds, the same built of plain widgets; or a
// plain box with its text, icon and buttons, built on the click as the game
// builds its boxes. `shape` is "name|window|width|height[|content]" or
// "name|box|icon|buttons|text in hex".
void openYardstick(QWidget& home, const std::vector<std::string>& shape) {
    const std::string& name = shape.at(0);
    if (shape.at(1) == "window" && shape.size() > 4) {
        QWidget* window = nullptr;
        timeAction(
            "window", name,
            [&] {
                window = buildEqual(shape[4]);
                window->show();
            },
            [&] { return window; });
        delete window;
        return;
    }
    if (shape.at(1) == "window") {
        QWidget* window = nullptr;
        timeAction(
            "window", name,
            [&] {
                window = new QWidget;
                window->setWindowTitle(QStringLiteral("Yardstick"));
                window->resize(std::stoi(shape.at(2)), std::stoi(shape.at(3)));
                auto* label = new QLabel(QStringLiteral("Yardstick"), window);
                label->move(250, 470);
                window->show();
            },
            [&] { return window; });
        delete window;
        return;
    }
    const QString text =
        QString::fromUtf8(QByteArray::fromHex(QByteArray::fromStdString(shape.at(4))));
    const auto icon = QMessageBox::Icon(std::stoi(shape.at(2)));
    const auto buttons = QMessageBox::StandardButtons(std::stoi(shape.at(3)));
    QPushButton open(&home);
    QObject::connect(&open, &QPushButton::clicked, &home, [&] {
        QMessageBox box(icon, QStringLiteral("Yardstick"), text, buttons, &home);
        box.exec();
    });
    timeBox(name, &open, buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
}

// After a plain first window of the start window's size holding one label, or
// one holding what the start window holds when `homeContent` gives that, the
// yardsticks of `shapes` in the order the game opened them, `repeats` times over.
void yardstickChild(const std::vector<std::string>& shapes, int repeats,
                    const std::string& homeContent = {}) {
    QWidget* home = nullptr;
    if (homeContent.empty()) {
        home = new QWidget;
        home->setWindowTitle(QStringLiteral("Yardstick"));
        home->resize(642, 550);
        (new QLabel(QStringLiteral("Yardstick"), home))->move(250, 470);
    } else {
        home = buildEqual(homeContent);
    }
    const Clock::time_point start = Clock::now();
    home->show();
    clock().waitPainted(home, start);
    clock().settle(kPlayerPauseMillis);
    for (int i = 0; i < repeats; ++i) {
        for (const std::string& shape : shapes) {
            openYardstick(*home, fields(shape));
            PaintClock::runEvents();
        }
    }
}

// ---------------------------------------------------------------- driver side

struct Figures {
    std::vector<double> first, again;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

// Runs this program as a child with `arguments`; its output lines.
std::vector<std::string> runChild(const std::string& self, const std::string& arguments) {
    const std::string command = "'" + self + "' --child " + arguments;
    FILE* out = popen(command.c_str(), "r");
    std::vector<std::string> lines;
    if (!out) return lines;
    char buffer[4096];
    std::string line;
    while (std::fgets(buffer, sizeof buffer, out)) {
        line += buffer;
        if (line.back() != '\n') continue;  // a long line, read on
        line.pop_back();
        lines.push_back(std::move(line));
        line.clear();
    }
    if (pclose(out) != 0) {
        std::fprintf(stderr, "child failed: %s\n", command.c_str());
        std::exit(1);
    }
    return lines;
}

struct Results {
    std::map<std::string, Figures> game, yardstick, equal, actions;
    std::map<std::string, std::string> shapes;              // name → its shape, for its yardstick
    std::map<std::string, std::string> contents;            // name → what the window holds
    std::map<std::string, std::vector<std::string>> tours;  // tour → its openings, in order
    std::vector<std::string> order;                         // openings in the order first seen
};

enum class Source { game, yardstick, equal };

void collect(const std::vector<std::string>& lines, Results& r, Source source,
             const std::string& tour = {}) {
    for (const std::string& line : lines) {
        const std::vector<std::string> f = fields(line);
        if (f.size() < 3) continue;
        if (f[0] == "content") {
            r.contents.emplace(f[1], f[2]);
            continue;
        }
        if (f.size() < 4) continue;
        if (f[0] == "shape") {
            if (source != Source::game || r.shapes.count(f[1])) continue;
            r.shapes[f[1]] = line.substr(std::strlen("shape|"));
            r.tours[tour].push_back(f[1]);
            r.order.push_back(f[1]);
            continue;
        }
        auto& table = f[0] == "action"              ? r.actions
                      : source == Source::yardstick ? r.yardstick
                      : source == Source::equal     ? r.equal
                                                    : r.game;
        Figures& figures = table[f[1]];
        (f[2] == "first" ? figures.first : figures.again).push_back(std::atof(f[3].c_str()));
    }
}

// The arguments of a yardstick child for `tour`: of equal content, or with one label.
std::string yardstickArguments(const Results& r, const std::string& tour, int repeats, bool equal) {
    std::string out = (equal ? "equal " : "yardstick ") + std::to_string(repeats);
    if (equal) out += " '" + r.contents.at("home") + "'";
    for (const std::string& name : r.tours.at(tour)) {
        const std::string& shape = r.shapes.at(name);
        const bool window = fields(shape).at(1) == "window";
        out += " '" + shape + (equal && window ? "|" + r.contents.at(name) : "") + "'";
    }
    return out;
}

double ratio(double a, double b) {
    return b > 0 ? a / b : 0.0;
}

// With `runs` 0, prints the arguments of one child of each kind instead, for
// counting their instructions.
int driver(const std::string& self, int runs, int cycles) {
    Results r;
    constexpr int kTours = 4;
    // One unmeasured run of each tour fills the file cache and finds the shapes.
    for (const std::string tour : {"quiz", "lists"})
        collect(runChild(self, "game " + tour + " 1"), r, Source::game, tour);
    if (runs == 0) {
        for (const std::string tour : {"quiz", "lists"}) {
            std::printf("--child game %s 1\n", tour.c_str());
            for (const bool equal : {false, true})
                std::printf("--child %s\n", yardstickArguments(r, tour, 1, equal).c_str());
        }
        return 0;
    }
    r.game.clear();
    r.actions.clear();
    for (const std::string tour : {"quiz", "lists"})
        for (const bool equal : {false, true})
            runChild(self, yardstickArguments(r, tour, 1, equal));
    for (int run = 0; run < runs; ++run) {
        for (const std::string tour : {"quiz", "lists"}) {
            collect(runChild(self, "game " + tour + " " + std::to_string(kTours)), r, Source::game);
            collect(runChild(self, yardstickArguments(r, tour, kTours, false)), r,
                    Source::yardstick);
            collect(runChild(self, yardstickArguments(r, tour, kTours, true)), r, Source::equal);
        }
        std::fprintf(stderr, "run %d of %d done\n", run + 1, runs);
    }

    std::printf(
        "Until painted, under an X server; %d processes of each, medians in ms.\n"
        "first: the first time in a process; again: later in the same process.\n"
        "yard: a plain window of the same size holding one label, or a plain box;\n"
        "equal: a plain window holding the same widgets, texts, fonts and pictures.\n"
        "target: to yard | to equal.\n\n",
        runs);
    std::printf("%-40s %6s %6s %5s %6s %5s   %6s %6s %5s %6s %5s  %s\n", "opening", "game", "yard",
                "ratio", "equal", "ratio", "again", "yard", "ratio", "equal", "ratio", "target");
    for (const std::string& name : r.order) {
        const Figures& g = r.game[name];
        const Figures& y = r.yardstick[name];
        const Figures& e = r.equal[name];
        const bool box = fields(r.shapes[name]).at(1) == "box";
        const double gf = median(g.first), yf = median(y.first), ef = median(e.first);
        const double ga = median(g.again), ya = median(y.again), ea = median(e.again);
        const char* target = box                                       ? "1.2"
                             : name.rfind("Game: quiz window", 0) == 0 ? "2 first, 1.5 | 1.2"
                                                                       : "1.5 | 1.2";
        if (box)
            std::printf("%-40s %6.2f %6.2f %5.2f %6s %5s   %6.2f %6.2f %5.2f %6s %5s  %s\n",
                        name.c_str(), gf, yf, ratio(gf, yf), "", "", ga, ya, ratio(ga, ya), "", "",
                        target);
        else
            std::printf("%-40s %6.2f %6.2f %5.2f %6.2f %5.2f   %6.2f %6.2f %5.2f %6.2f %5.2f  %s\n",
                        name.c_str(), gf, yf, ratio(gf, yf), ef, ratio(gf, ef), ga, ya,
                        ratio(ga, ya), ea, ratio(ga, ea), target);
    }
    // In play: against a quarter of the plain window's opening in the same process.
    const double quarter = median(r.yardstick["Game: quiz window"].again) / 4;
    std::printf("\n%-44s %8s %8s %8s  %s %.2f ms)\n", "in play", "median", "p99", "ratio",
                "target 1 (a quarter of the yardstick window's opening:", quarter);
    for (const auto& [name, f] : r.actions) {
        std::vector<double> all = f.first;
        all.insert(all.end(), f.again.begin(), f.again.end());
        std::printf("%-44s %8.2f %8.2f %8.2f\n", name.c_str(), median(all), percentile(all, 0.99),
                    median(all) / quarter);
    }
    std::fflush(stdout);

    // Clicks on "Game" spread over the time the preparation takes after the start window painted.
    constexpr int kSpreadMicros = 30000;
    std::map<std::string, std::vector<double>> waits;
    std::vector<double> prepared;
    const int clicks = 3 * runs;
    for (int i = 0; i < clicks; ++i) {
        const int delay = (2 * i + 1) * kSpreadMicros / (2 * clicks);
        for (const std::string& line : runChild(self, "click " + std::to_string(delay))) {
            const std::vector<std::string> f = fields(line);
            if (f.size() == 3 && f[0] == "click") waits[f[2]].push_back(std::atof(f[1].c_str()));
            if (f.size() == 2 && f[0] == "prepared") prepared.push_back(std::atof(f[1].c_str()));
        }
    }
    const std::vector<double>& during = waits["during"];
    std::printf(
        "\nA click on \"Game\" while the other windows are prepared (%zu of %d clicks; "
        "%zu came before, %zu after): waited %.2f ms median, %.2f ms at the 90th percentile, "
        "%.2f ms at most (target 4 ms); "
        "the preparation took %.1f ms (median of %zu)\n",
        during.size(), clicks, waits["before"].size(), waits["after"].size(), median(during),
        percentile(during, 0.9),
        during.empty() ? 0.0 : *std::max_element(during.begin(), during.end()), median(prepared),
        prepared.size());
    std::fflush(stdout);

    const std::vector<std::string> memory = runChild(self, "memory " + std::to_string(cycles));
    for (const std::string& line : memory) {
        const std::vector<std::string> f = fields(line);
        if (f.size() < 6 || f[0] != "memory") continue;
        const double start = std::atof(f[1].c_str()), played = std::atof(f[2].c_str());
        const double warm = std::atof(f[3].c_str()), after = std::atof(f[4].c_str());
        std::printf(
            "\nResident memory (VmRSS): %.1f MiB after start, %.1f MiB after long play (20 whole "
            "runs, every list page turned, 25 quiz windows): ratio %.2f (target 1.15)\n"
            "%s reload cycles after warm-up: %+.0f kB (target under 100 kB)\n",
            start / 1024, played / 1024, played / start, f[5].c_str(), after - warm);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "needs an X server: xvfb-run -a %s [runs] [cycles]\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0) {
        PaintClock app(argc, argv);
        const std::string mode = argv[2];
        std::vector<std::string> rest(argv + 3, argv + argc);
        if (mode == "game")
            gameChild(rest.at(0), std::stoi(rest.at(1)),
                      rest.size() > 2 && rest[2] == "unprepared");
        else if (mode == "yardstick")
            yardstickChild({rest.begin() + 1, rest.end()}, std::stoi(rest.at(0)));
        else if (mode == "equal") {
            initResources();
            yardstickChild({rest.begin() + 2, rest.end()}, std::stoi(rest.at(0)), rest.at(1));
        } else if (mode == "click")
            clickChild(std::stoi(rest.at(0)));
        else if (mode == "memory")
            memoryChild(std::stoi(rest.at(0)));
        std::fflush(stdout);
        // The windows go with the process; nothing is waiting for them.
        std::_Exit(0);
    }
    const int runs = argc > 1 ? std::max(0, std::atoi(argv[1])) : 12;
    const int cycles = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    return driver(argv[0], runs, cycles);
}
