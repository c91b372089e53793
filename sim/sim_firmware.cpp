/*
 * Simulates the programmer's firmware side. It reads firmware versions from image bytes, from a
 * version text or from the program's startup files. It computes the six finish check values and
 * installs handlers for boot-loader entry and the finish command. Each programmer gets one
 * FirmwareSim, kept in a registry map keyed by the programmer's address; the handlers look it up
 * on every call. Entering the boot loader swaps the programmer into BootLoaderMode and replugs it
 * on the bus. That mode's restart callback takes the new version from what the boot loader was
 * written with, then leaves the mode.
 */
#include "sim/sim_firmware.h"

#include "sim/chip_checks.h"
#include "sim/sim_read.h"
#include "sim/sim_target.h"

#include "core/startup_files.h"
#include "files/firmware_list.h"
#include "platform/ini/ini.h"
#include "platform/ini/savefile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

namespace sim {
namespace {

// This is an owning map: a second install_firmware for the same programmer replaces and destroys
// the earlier FirmwareSim.
std::map<const Programmer*, std::unique_ptr<FirmwareSim>>& registry() {
    static std::map<const Programmer*, std::unique_ptr<FirmwareSim>> r;
    return r;
}

} // namespace

std::optional<std::array<uint8_t, 5>> firmware_version(const std::vector<uint8_t>& image) {
    std::string_view marker = kStandInMarker;
    // The first occurrence of the marker decides; the five bytes after it are the version, and
    // fewer than five remaining bytes give nullopt.
    auto it = std::search(image.begin(), image.end(), marker.begin(), marker.end());
    if (it == image.end()) return std::nullopt;
    it += static_cast<long>(marker.size());
    if (image.end() - it < 5) return std::nullopt;
    std::array<uint8_t, 5> v{};
    std::copy(it, it + 5, v.begin());
    return v;
}

std::optional<std::array<uint8_t, 5>> parse_firmware_version(std::string_view text) {
    const std::string t(text);
    unsigned v[5] = {};
    char sep = 0;
    int used = -1;
    // All six conversions must succeed, %n must reach the end of the text so nothing trails, and
    // the separator before "20" must be '_' or a space. Each field takes at most three digits;
    // e.g. "v2.5_20100.3.4" gives 2, 5, 100, 3, 4.
    if (std::sscanf(t.c_str(), "v%3u.%3u%c20%3u.%3u.%3u%n", &v[0], &v[1], &sep, &v[2], &v[3], &v[4], &used) != 6 ||
        used != int(t.size()) || (sep != '_' && sep != ' '))
        return std::nullopt;
    std::array<uint8_t, 5> out{};
    for (int i = 0; i < 5; ++i) {
        // Three digits allow values up to 999, so anything above 255 is rejected here.
        if (v[i] > 255) return std::nullopt;
        out[size_t(i)] = static_cast<uint8_t>(v[i]);
    }
    return out;
}

std::optional<std::array<uint8_t, 5>> startup_firmware(const std::string& folder) {
    const char* chosen = std::getenv("QUILLON_SIM_FIRMWARE");
    if (chosen && *chosen) {
        if (auto v = parse_firmware_version(chosen)) return v;
        // A mistyped version must not start some other firmware unnoticed.
        std::fprintf(stderr,
                     "QUILLON_SIM_FIRMWARE=\"%s\" is not a firmware version. A version is \"v\" major \".\" minor "
                     "\"_20\" year \".\" month \".\" day, as status panel 0 shows it, e.g. v1.0_200.0.0. The simulated "
                     "programmer starts with the firmware of the chip the program starts with.\n",
                     chosen);
    }
    try {
        // The chip the program starts with: the settings file's last chip when
        // device.name has it, else the default chip.
        std::vector<std::string> names;
        std::string error;
        // A failure to read either file gives nullopt rather than a default version.
        if (!read_bounded_lines(folder + "device.name", "device.name", kModelCount, kMaxChipNameLine, names, error))
            return std::nullopt;
        const std::string last = ini::IniFile(folder + "Udate_CM.ini").ReadString("CHIP", "CHIP_NAME", "");
        Model m = Model::VZ62P53;
        const auto at = std::find(names.begin(), names.end(), last);
        // A chip's position in device.name is its Model value; an empty or unlisted name keeps
        // VZ62P53.
        if (!last.empty() && at != names.end()) m = static_cast<Model>(at - names.begin());

        const savefile::ReadResult list = savefile::read(folder + "firmware.name", 1u << 20);
        if (!list) return std::nullopt;
        // firmware_line is treated as 1-based, and the second tab-separated field holds the
        // version text.
        const auto fields = SplitString(firmware_lines(list.data)[size_t(firmware_line(m) - 1)], "\t");
        if (fields.size() < 2) return std::nullopt;
        return parse_firmware_version(firmware_version_of(fields[1]));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::array<uint8_t, 6> finish_values(const Programmer& p) {
    // The chip in the socket is of the model the programmer was set up for.
    if (auto model = current_model()) return chip::finish_answer(*model, p.rom);
    // No model known: the family is told by the address of the chip information block.
    uint16_t chip_block = 0x7DC0;
    // The last ChipBlock frame decides; with no such frame, the 0x7DC0 family is assumed.
    for (const auto& f : p.frames)
        if (f.command == cmd::ChipBlock) chip_block = f.address;
    const auto& m = p.rom;
    std::array<uint8_t, 6> out{};
    if (chip_block == 0xF800) {
        int start = m[0xF007] << 8 | m[0xF008];
        int end = m[0xF009] << 8 | m[0xF00A];
        uint16_t crc = 0xFFFF;
        // Words run from the start word up to end/2, and the byte at the odd address is fed first.
        // The loop also stops before the byte index passes 0xFFFF. E.g. start 0 and end 3 feed
        // bytes 1, 0, 3, 2.
        for (int w = start; w <= end / 2 && 2 * w + 1 < 65536; ++w) {
            crc = chip::crc_step(m[2 * w + 1], crc);
            crc = chip::crc_step(m[2 * w], crc);
        }
        out[0] = static_cast<uint8_t>(crc >> 8);
        out[1] = static_cast<uint8_t>(crc);
        // The two option CRC bytes are answered swapped: 0xF905 first, then 0xF904.
        out[2] = m[0xF905];
        out[3] = m[0xF904];
        return out;
    }
    // The page is the chip block minus 0xC0, e.g. 0x7DC0 gives 0x7D00, whose bytes 4..7 hold the
    // big-endian start and end.
    const int page = chip_block - 0xC0;
    int start = m[page + 4] << 8 | m[page + 5];
    int end = m[page + 6] << 8 | m[page + 7];
    uint16_t sum = 0;
    // This is a byte sum that wraps at 16 bits; an end below the start leaves the sum at 0.
    for (int a = start; a <= end && a < 65536; ++a) sum = static_cast<uint16_t>(sum + m[a]);
    out[0] = static_cast<uint8_t>(sum >> 8);
    out[1] = static_cast<uint8_t>(sum);
    // The option copy is the second option row that came with the image.
    int copy = page == 0x8D00 ? 0x8120 : 0x2120;
    for (const auto& f : p.frames)
        if (f.command == cmd::ImageRow && f.address == 0x4120) copy = 0x4120;
    for (int i = 0; i < 4; ++i) out[2 + i] = m[copy + i];
    return out;
}

FirmwareSim* firmware_of(const Programmer& programmer) {
    auto it = registry().find(&programmer);
    return it == registry().end() ? nullptr : it->second.get();
}

FirmwareSim& install_firmware(Programmer& programmer, Bus& on_bus) {
    auto& slot = registry()[&programmer];
    slot = std::make_unique<FirmwareSim>();
    slot->bus = &on_bus;
    programmer.set_handler(cmd::EnterBootLoader, [](Programmer& p, const Request&) {
        auto* fw = firmware_of(p);
        // Without a FirmwareSim, or when told to refuse, the reply is the command code + 1 and no
        // mode change happens.
        if (!fw || fw->refuse_enter) {
            p.reply(cmd::EnterBootLoader + 1);
            return;
        }
        ++fw->boot_entries;
        auto mode = std::make_shared<BootLoaderMode>(fw->boot_loader, fw->bus);
        // The version follows the written image only if that image carries the marker; otherwise
        // the old version stays. stay_away changes the product ID to 0x0001 so the programmer
        // reappears as another device.
        mode->on_restart = [](Programmer& prog) {
            auto* f = firmware_of(prog);
            if (f) {
                ++f->restarts;
                if (auto v = firmware_version(f->boot_loader->written())) prog.version = *v;
                if (f->stay_away) prog.set_identity(prog.vendor_id(), 0x0001, "Halden boot failure", prog.serial_number());
            }
            prog.set_mode(nullptr);
        };
        p.set_mode(mode);
        // The programmer restarts as its boot loader: it leaves the bus and comes back.
        auto self = std::static_pointer_cast<Device>(p.shared_from_this());
        // The replug happens before the ready reply is sent.
        if (fw->bus) fw->bus->replug(self);
        p.reply(cmd::BootLoaderReady);
    });
    programmer.set_handler(cmd::Finish, [](Programmer& p, const Request&) {
        auto* fw = firmware_of(p);
        if (fw && fw->finish_error) {
            p.reply(cmd::Error, *fw->finish_error);
            return;
        }
        // Preset values override the computed ones. Either way they are stored in finish_answer,
        // from which ReadSim places the check values.
        auto values = fw && fw->finish_values ? *fw->finish_values : finish_values(p);
        p.finish_answer = values;
        p.reply(cmd::FinishValues, values.data(), values.size());
        // The chip writes the memories that the program-target byte selects.
        const auto reader = read_sim(p);
        // The model of the installed reader is preferred over the current model.
        keep_unselected_memories(p, reader ? reader->chip_model() : current_model());
    });
    return *slot;
}

} // namespace sim
