// SPDX-License-Identifier: GPL-3.0-or-later
// Time from process start to the first window shown, and the resident memory
// then, for the game and for a minimal Qt window program (bare; with one
// button; with one label sized to its text before the window shows), measured
// the same way in one run: the program is spawned under an X server, the clock
// stops when the server maps its first top-level window, and the memory is
// read from /proc once the window has had time to paint. Runs alternate
// between the programs so that drift in the machine's load falls on all alike.
// The processor time each program used in all (every thread, from its start
// until it was stopped after the memory reading) is reported too: on a busy
// machine it varies less than the wall clock; and the part of it used until the
// window was mapped, before anything the program does once it is up. Then the quiz window's
// benchmark runs (its load and one answer-and-Next cycle).
//
// Usage: xvfb-run -a bench_startup [runs] [another build of the game]
// (the other build, e.g. one from before a change, is measured in the same runs)
// The game, and the other build, are measured at scale 1 and at QT_SCALE_FACTOR=2.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for the first frame to be painted, so the memory read after it
// includes the window's backing store.
constexpr auto kSettle = std::chrono::milliseconds(300);

struct Sample {
    double millis;
    double cpuMillis;       // processor time of all its threads until it was stopped
    double shownCpuMillis;  // the same until its window was mapped
    double rssMiB;          // VmRSS
    double hwmMiB;          // VmHWM, the peak so far
};

struct Program {
    const char* label;
    const char* path;
    const char* argument;  // or nullptr
    std::vector<Sample> samples;
    const char* environment = nullptr;  // one more "NAME=value", or nullptr
};

class MapWatcher {
public:
    MapWatcher() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        ok_ = true;
    }
    ~MapWatcher() { xcb_disconnect(connection_); }
    bool ok() const { return ok_; }

    // Waits for the next top-level window to be mapped; the time it happened,
    // or nothing after the timeout.
    std::optional<Clock::time_point> waitForMap(Clock::time_point deadline) {
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped =
                    (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                    !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
                std::free(event);
                if (mapped) return Clock::now();
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            poll(&fd, 1, static_cast<int>(std::max<long>(1, left.count())));
        }
        return std::nullopt;
    }

    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
    }

private:
    xcb_connection_t* connection_;
    bool ok_ = false;
};

// A "Vm...:  1234 kB" line of /proc/<pid>/status, in MiB; 0 if missing.
double statusMiB(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024;
    return 0;
}

std::optional<Sample> timeOneStart(MapWatcher& watcher, const Program& program) {
    watcher.drain();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    char* argv[] = {const_cast<char*>(program.path), const_cast<char*>(program.argument), nullptr};
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    if (program.environment) env.push_back(const_cast<char*>(program.environment));
    env.push_back(nullptr);
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int failed = posix_spawn(&pid, program.path, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return std::nullopt;
    clockid_t cpuClock{};
    const bool hasCpuClock = clock_getcpuclockid(pid, &cpuClock) == 0;
    const auto shown = watcher.waitForMap(start + std::chrono::seconds(30));
    std::optional<Sample> sample;
    if (shown) {
        timespec cpu{};
        if (hasCpuClock) clock_gettime(cpuClock, &cpu);
        std::this_thread::sleep_for(kSettle);
        sample = Sample{std::chrono::duration<double, std::milli>(*shown - start).count(), 0,
                        cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6, statusMiB(pid, "VmRSS"),
                        statusMiB(pid, "VmHWM")};
    }
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (sample) {
        const auto millis = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
        sample->cpuMillis = millis(usage.ru_utime) + millis(usage.ru_stime);
    }
    return sample;
}

struct Spread {
    double median, low, high;  // low and high: the 10th and 90th percentiles
};

Spread spreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const auto at = [&](double q) {
        return v[static_cast<size_t>(q * static_cast<double>(n - 1) + 0.5)];
    };
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, at(0.1), at(0.9)};
}

Spread spreadOf(const Program& p, double Sample::*field) {
    std::vector<double> v;
    for (const Sample& s : p.samples) v.push_back(s.*field);
    return spreadOf(v);
}

// The quiz window's load and one answer-and-Next cycle, from its own benchmark.
int runQuizWindowBenchmark() {
    char filter[] = "--benchmark_filter=BM_QuizWindowLoad$|BM_AnswerAndNext/0";
    char* argv[] = {const_cast<char*>(ZENTHAR_QUIZ_WINDOW_BENCH), filter, nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ)) return 1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "needs an X server: xvfb-run -a %s [runs] [other game build]\n",
                     argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    MapWatcher watcher;
    if (!watcher.ok()) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 2;
    }

    std::vector<Program> programs = {
        {"game (start window)", ZENTHAR_GAME, nullptr, {}},
        {"minimal Qt window", ZENTHAR_MINIMAL_WINDOW, nullptr, {}},
        {"minimal, with a button", ZENTHAR_MINIMAL_WINDOW, "--button", {}},
        {"minimal, text measured", ZENTHAR_MINIMAL_WINDOW, "--label", {}}};
    // On a screen of 2 device pixels to each of ours it draws its pictures for that screen.
    programs.push_back({"game at scale 2", ZENTHAR_GAME, nullptr, {}, "QT_SCALE_FACTOR=2"});
    if (argc > 2) programs.push_back({"game, other build", argv[2], nullptr, {}});
    if (argc > 2)
        programs.push_back({"other build at scale 2", argv[2], nullptr, {}, "QT_SCALE_FACTOR=2"});
    // One unmeasured start each fills the file cache.
    for (Program& p : programs) timeOneStart(watcher, p);
    for (int i = 0; i < runs; ++i) {
        for (Program& p : programs) {
            const auto sample = timeOneStart(watcher, p);
            if (!sample) {
                std::fprintf(stderr, "%s showed no window\n", p.path);
                return 1;
            }
            p.samples.push_back(*sample);
        }
    }

    std::printf(
        "Process start to first window mapped, and resident memory %d ms later;\n"
        "%d runs each: median [10th percentile, 90th percentile]\n",
        static_cast<int>(kSettle.count()), runs);
    std::printf("%-24s %24s %24s %24s %24s %12s\n", "program", "start (ms)",
                "processor to shown (ms)", "processor (ms)", "VmRSS (MiB)", "VmHWM (MiB)");
    for (const Program& p : programs) {
        const Spread t = spreadOf(p, &Sample::millis);
        const Spread s = spreadOf(p, &Sample::shownCpuMillis);
        const Spread c = spreadOf(p, &Sample::cpuMillis);
        const Spread r = spreadOf(p, &Sample::rssMiB);
        const Spread h = spreadOf(p, &Sample::hwmMiB);
        std::printf(
            "%-24s %8.1f [%5.1f, %5.1f] %8.1f [%5.1f, %5.1f] %8.1f [%5.1f, %5.1f] %8.1f [%5.1f, "
            "%5.1f] %12.1f\n",
            p.label, t.median, t.low, t.high, s.median, s.low, s.high, c.median, c.low, c.high,
            r.median, r.low, r.high, h.median);
    }
    // The targets are set against the bare window; the others are only compared.
    for (std::size_t i = 1; i < programs.size(); ++i) {
        const Program& game = programs[0];
        const Program& other = programs[i];
        const auto ratio = [&](double Sample::*field) {
            return spreadOf(game, field).median / spreadOf(other, field).median;
        };
        std::printf(i == 1 ? "game / %s: start %.2f (targets 1.5 and 1.2), processor to shown "
                             "%.2f, processor %.2f, VmRSS %.2f (target 1.3)\n"
                           : "game / %s: start %.2f, processor to shown %.2f, processor %.2f, "
                             "VmRSS %.2f\n",
                    other.label, ratio(&Sample::millis), ratio(&Sample::shownCpuMillis),
                    ratio(&Sample::cpuMillis), ratio(&Sample::rssMiB));
        if (std::string(other.label) == "game, other build")
            std::printf(
                "game - %s: VmRSS %+.2f MiB\n", other.label,
                spreadOf(game, &Sample::rssMiB).median - spreadOf(other, &Sample::rssMiB).median);
    }
    std::printf("\nQuiz window (targets: load under 20 ms, answer and Next under 1 ms)\n");
    std::fflush(stdout);
    return runQuizWindowBenchmark();
}
