// ROM view refresh: refresh_hexeditor with the main window's view (64 KiB), and
// painting the visible rows after a scroll.
#include "core/main_hooks.h"
#include "core/working_state.h"
#include "options/option_dispatch.h"
#include "platform/hexview/hexview.h"

#include <QApplication>
#include <QImage>
#include "bench/bench_main.h"
#include <cstdlib>

namespace {

// Creates one QApplication on first call and keeps it for the process, since Qt allows only one.
// The argc and argv are static because QApplication keeps references to them. The offscreen
// platform is set only when QT_QPA_PLATFORM is unset, and before construction, which is when Qt
// picks the platform.
QApplication& app() {
    static int argc = 1;
    static char name[] = "bench_hexview";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication a(argc, argv);
    return a;
}

void BM_RefreshHexeditor(benchmark::State& state) {
    app();
    hexview::HexEditor view;
    view.resize(627, 352);
    view.show();
    // The view is captured by reference, so the hook must be cleared (below) before the view goes
    // out of scope.
    main_hooks().load_rom_view = [&view](const Image& image) { view.setData(image.data(), image.size()); };
    // Fills the image with i mod 256 so every row has distinct bytes to format.
    for (size_t i = 0; i < kImageSize; ++i) ws().file_buf[i] = uint8_t(i);
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        refresh_hexeditor();
        view.render(&canvas);  // the visible rows painted at once
    }
    main_hooks().load_rom_view = nullptr;
}
BENCHMARK(BM_RefreshHexeditor)->Unit(benchmark::kMicrosecond);

void BM_ScrollAndPaint(benchmark::State& state) {
    app();
    hexview::HexEdit view;
    view.resize(627, 352);
    view.show();
    Image image{};
    view.setData(image.data(), image.size());
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
    int top = 0;
    for (auto _ : state) {
        // Moves the top 37 rows per iteration and wraps below 4000, so each paint shows new rows:
        // 3996 + 37 = 4033, and 4033 % 4000 = 33.
        top = (top + 37) % 4000;
        view.setTopRow(top);
        view.render(&canvas);
    }
}
BENCHMARK(BM_ScrollAndPaint)->Unit(benchmark::kMicrosecond);

void BM_HexText(benchmark::State& state) {
    app();
    hexview::HexEditor view;
    Image image{};
    view.setData(image.data(), image.size());
    for (auto _ : state) benchmark::DoNotOptimize(view.asHexText());
}
BENCHMARK(BM_HexText)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::run_benchmarks(argc, argv); }
