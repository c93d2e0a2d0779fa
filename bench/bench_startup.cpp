// Time from process start to the first window shown, for the game and for a
// minimal Qt window program (bare, and with one button), measured the same way
// in one run: the program is
// spawned under an X server and the clock stops when the server maps its first
// top-level window. Runs alternate between the two programs so that drift in
// the machine's load falls on both alike.
//
// Usage: xvfb-run -a bench_startup [runs]
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    const char* label;
    const char* path;
    const char* argument;  // or nullptr
    std::vector<double> millis;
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

std::optional<double> timeOneStart(MapWatcher& watcher, const Program& program) {
    watcher.drain();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    char* argv[] = {const_cast<char*>(program.path), const_cast<char*>(program.argument), nullptr};
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int failed = posix_spawn(&pid, program.path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return std::nullopt;
    const auto shown = watcher.waitForMap(start + std::chrono::seconds(30));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!shown) return std::nullopt;
    return std::chrono::duration<double, std::milli>(*shown - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "needs an X server: xvfb-run -a %s [runs]\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    MapWatcher watcher;
    if (!watcher.ok()) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 2;
    }

    Program programs[] = {{"game (start window)", ZENTHAR_GAME, nullptr, {}},
                          {"minimal Qt window", ZENTHAR_MINIMAL_WINDOW, nullptr, {}},
                          {"minimal, with a button", ZENTHAR_MINIMAL_WINDOW, "--button", {}}};
    // One unmeasured start each fills the file cache.
    for (Program& p : programs) timeOneStart(watcher, p);
    for (int i = 0; i < runs; ++i) {
        for (Program& p : programs) {
            const auto ms = timeOneStart(watcher, p);
            if (!ms) {
                std::fprintf(stderr, "%s showed no window\n", p.path);
                return 1;
            }
            p.millis.push_back(*ms);
        }
    }

    std::printf("Process start to first window mapped, %d runs each (milliseconds)\n", runs);
    std::printf("%-22s %8s %8s %8s %8s\n", "program", "median", "mean", "min", "max");
    for (const Program& p : programs) {
        const double mean = std::accumulate(p.millis.begin(), p.millis.end(), 0.0) / runs;
        std::printf("%-22s %8.1f %8.1f %8.1f %8.1f\n", p.label, median(p.millis), mean,
                    *std::min_element(p.millis.begin(), p.millis.end()),
                    *std::max_element(p.millis.begin(), p.millis.end()));
    }
    std::printf("ratio of medians, game / minimal Qt window: %.2f\n",
                median(programs[0].millis) / median(programs[1].millis));
    std::printf("ratio of medians, game / minimal with a button: %.2f\n",
                median(programs[0].millis) / median(programs[2].millis));
    return 0;
}
