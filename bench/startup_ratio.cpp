// Quillon's start-up against a bare Qt main window with the same kind of Chinese
// texts (bench/reference/reference_window.cpp), both as whole programs on an X
// server (xcb platform): the time from starting the process to the map of its
// first top-level window, and the resident memory once it has gone idle.
//
// The X server is the one in DISPLAY, or, when DISPLAY is not set, an Xvfb
// (1920x1080x24) that the benchmark starts for itself. Quillon runs from the
// build folder against the simulated programmer (QUILLON_HID=sim). Each
// iteration starts the reference and then Quillon; the counters are medians
// over the iterations:
//   quillon_ms, reference_ms, startup_ratio   start to first mapped window (wall clock)
//   quillon_cpu_ms, reference_cpu_ms, cpu_ratio   CPU time the process had used by then
//                                            (steadier than the wall clock on a busy machine)
//   quillon_MB, reference_MB, memory_ratio    resident set (VmRSS) when idle
#include "x_server.h"

#include "bench_main.h"
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string program_folder() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string p(buf, size_t(n));
    return p.substr(0, p.rfind('/'));
}

bench_support::XServer& xserver() {
    static bench_support::XServer x;
    return x;
}

long resident_kb(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

long cpu_ticks(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::atol(field.c_str());
        if (i == 15) stime = std::atol(field.c_str());
    }
    return utime + stime;
}

// CPU time that the process's threads have run so far (scheduler accounting, ns).
double cpu_ms(pid_t pid) {
    namespace fs = std::filesystem;
    double ns = 0;
    std::error_code ec;
    for (const auto& t : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream f(t.path() / "schedstat");
        double run = 0;
        if (f >> run) ns += run;
    }
    return ns / 1e6;
}

struct Run {
    double map_ms = -1;
    double cpu_ms = -1;
    double rss_mb = -1;
    std::string error;
};

std::string window_title(xcb_connection_t* c, xcb_window_t w) {
    xcb_intern_atom_reply_t* name = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 12, "_NET_WM_NAME"), nullptr);
    xcb_intern_atom_reply_t* utf8 = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "UTF8_STRING"), nullptr);
    std::string title;
    if (name && utf8) {
        auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, name->atom, utf8->atom, 0, 256), nullptr);
        if (r) {
            title.assign(static_cast<const char*>(xcb_get_property_value(r)), size_t(xcb_get_property_value_length(r)));
            free(r);
        }
    }
    free(name);
    free(utf8);
    return title;
}

// The title of the window, or, for the frame that a window manager maps around
// it, of the client inside.
std::string client_title(xcb_connection_t* c, xcb_window_t w, int depth = 0) {
    std::string title = window_title(c, w);
    if (!title.empty() || depth == 3) return title;
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!tree) return title;
    const xcb_window_t* kids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && title.empty(); ++i)
        title = client_title(c, kids[i], depth + 1);
    free(tree);
    return title;
}

// Starts the program, waits for its first mapped top-level window, lets it go
// idle, reads its resident set and ends it.
Run run_program(const std::string& program, const char* title) {
    Run run;
    const std::string& display = xserver().display();
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    for (int tries = 0; xcb_connection_has_error(c) && tries < 50; ++tries) {
        xcb_disconnect(c);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        c = xcb_connect(display.c_str(), nullptr);
    }
    if (xcb_connection_has_error(c)) {
        run.error = "no X server at " + display;
        xcb_disconnect(c);
        return run;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    const Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QUILLON_HID", "sim", 1);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    xcb_window_t mapped = 0;
    while (!mapped) {
        xcb_generic_event_t* e;
        while (!mapped && (e = xcb_poll_for_event(c))) {
            if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (!m->override_redirect) {
                    mapped = m->window;
                    run.map_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    run.cpu_ms = cpu_ms(pid);
                }
            }
            free(e);
        }
        if (mapped) break;
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.error = program + " ended before it showed a window";
            pid = -1;
            break;
        }
        if (poll(&p, 1, 100) < 0 ||
            std::chrono::duration<double>(Clock::now() - start).count() > 20) {
            run.error = program + " showed no window within 20 s";
            break;
        }
    }
    if (mapped) {
        std::string t = client_title(c, mapped);
        if (t != title) run.error = "first window of " + program + " is \"" + t + "\"";
        // Idle: no CPU time spent over two 100 ms looks (at most 3 s).
        long last = cpu_ticks(pid);
        int quiet = 0;
        for (int i = 0; i < 30 && quiet < 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            long now = cpu_ticks(pid);
            quiet = now == last ? quiet + 1 : 0;
            last = now;
        }
        run.rss_mb = resident_kb(pid) / 1024.0;
    }
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    xcb_disconnect(c);
    return run;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_StartupAgainstBareWindow(benchmark::State& state) {
    const std::string folder = program_folder();
    const std::string quillon = folder + "/quillon";
    const std::string reference = folder + "/reference_window";
    const char* title = "TorVaneHaldenS_HID";
    // One unmeasured pair: caches warm for both (not in a smoke run).
    for (const std::string* p : {&reference, &quillon}) {
        if (bench_support::smoke()) break;
        Run r = run_program(*p, title);
        if (!r.error.empty()) {
            state.SkipWithError(r.error.c_str());
            return;
        }
    }
    std::vector<double> q_ms, r_ms, t_ratio, q_cpu, r_cpu, c_ratio, q_mb, r_mb, m_ratio;
    for (auto _ : state) {
        Run r = run_program(reference, title);
        Run q = run_program(quillon, title);
        for (const Run* x : {&r, &q})
            if (!x->error.empty()) {
                state.SkipWithError(x->error.c_str());
                return;
            }
        state.SetIterationTime(q.map_ms / 1000.0);
        q_ms.push_back(q.map_ms);
        r_ms.push_back(r.map_ms);
        t_ratio.push_back(q.map_ms / r.map_ms);
        q_cpu.push_back(q.cpu_ms);
        r_cpu.push_back(r.cpu_ms);
        c_ratio.push_back(q.cpu_ms / r.cpu_ms);
        q_mb.push_back(q.rss_mb);
        r_mb.push_back(r.rss_mb);
        m_ratio.push_back(q.rss_mb / r.rss_mb);
    }
    state.counters["quillon_ms"] = median(q_ms);
    state.counters["reference_ms"] = median(r_ms);
    state.counters["startup_ratio"] = median(t_ratio);
    state.counters["quillon_cpu_ms"] = median(q_cpu);
    state.counters["reference_cpu_ms"] = median(r_cpu);
    state.counters["cpu_ratio"] = median(c_ratio);
    state.counters["quillon_MB"] = median(q_mb);
    state.counters["reference_MB"] = median(r_mb);
    state.counters["memory_ratio"] = median(m_ratio);
}
BENCHMARK(BM_StartupAgainstBareWindow)
    ->Iterations(bench_support::iterations(15))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::run_benchmarks(argc, argv); }
