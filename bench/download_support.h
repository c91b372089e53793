#pragma once
// Set-up shared by the download benchmarks: a flash model with a 32 KiB program
// image, and a simulated programmer that already runs the firmware the download
// expects (so no firmware update is sent).
#include "bench/bench_support.h"
#include "core/check_values.h"
#include "files/firmware_list.h"
#include "options/option_dispatch.h"
#include "sim/sim_firmware.h"
#include "tests/support/memory_map.h"

#include <cstdio>
#include <string>

namespace bench_support {

// QX63F0573 with ROM 0..0x7FFF filled, a program end the capacity check takes,
// and the check values of the image (as a file open leaves them), which the
// programmer's answer is compared with.
inline void prepare_32k_image() {
    prepare_state(Model::QX63F0573);
    auto& s = ws();
    s.file_buf[0xF007] = 0x00; s.file_buf[0xF008] = 0x00;
    s.file_buf[0xF009] = 0x7F; s.file_buf[0xF00A] = 0xFF;
    s.file_buf[0xF900] = 0x00; s.file_buf[0xF901] = 0x00;
    testing_support::lay_out_memory_map();
    for (int a = 0; a <= 0x7FFF; ++a) s.file_buf[a] = static_cast<uint8_t>(a * 31);
    acount_checksum();
    show_config();
}

// Plugs the programmer in with the simulator's firmware and the version that
// firmware.name gives for the selected model.
inline void start_with_current_firmware(SimLink& sim) {
    sim::install_firmware(*sim.programmer, sim.bus);
    sim.start();
    GetSrec_tmp();
    int a = 0, b = 0, y = 0, mo = 0, d = 0;
    std::sscanf(firmware_version_of(ws().str.at(1)).c_str(), "v%d.%d_20%d.%d.%d", &a, &b, &y, &mo, &d);
    sim.programmer->version = {uint8_t(a), uint8_t(b), uint8_t(y), uint8_t(mo), uint8_t(d)};
}

// Why a download that showed these boxes did not end well (an error box, or no
// answer box "程序下载完毕…" at its end); empty when it did.
inline std::string download_failure(const YesToAll& boxes) {
    if (std::string why = boxes.first_error(); !why.empty()) return why;
    if (boxes.shown.empty() || boxes.shown.back().kind != msg::Kind::Info ||
        boxes.shown.back().text.rfind("程序下载完毕", 0) != 0)
        return "the download ended without its answer box";
    return {};
}

} // namespace bench_support
