#include "files/file_commands.h"

#include "chip/chip.h"
#include "files/program_end.h"
#include "files/image_files.h"
#include "files/sn8_import.h"
#include "files/wrt_project.h"
#include "core/check_values.h"
#include "core/program_reach.h"
#include "core/special_area.h"
#include "options/programming_target.h"
#include "options/option_dispatch.h"
#include "platform/filedialog/filedialog.h"
#include "platform/msg/msg.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <filesystem>
#include <memory>
#include <random>

namespace fs = std::filesystem;

namespace filecmd {
namespace {

constexpr int32_t kLast = static_cast<int32_t>(kImageSize) - 1;

bool chip_in_flash() {
    auto m = current_model();
    return m && is_flash_model(*m);
}

std::string upper_extension(const std::string& name) {
    std::string ext = fs::u8path(name).extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

void fill(Image& buf, int64_t from, int64_t to, uint8_t value) {
    from = std::max<int64_t>(from, 0);
    to = std::min<int64_t>(to, kLast);
    for (int64_t a = from; a <= to; ++a) buf[static_cast<size_t>(a)] = value;
}

uint8_t image_byte(int64_t addr) {
    return addr >= 0 && addr <= kLast ? ws().file_buf[static_cast<size_t>(addr)] : 0;
}
void put_word_le(int64_t addr, int32_t value) {
    auto& b = ws().file_buf;
    if (addr >= 0 && addr <= kLast) b[static_cast<size_t>(addr)] = static_cast<uint8_t>(value & 0xFF);
    if (addr + 1 >= 0 && addr + 1 <= kLast) b[static_cast<size_t>(addr + 1)] = static_cast<uint8_t>((value >> 8) & 0xFF);
}
uint32_t word_le(int64_t addr) { return image_byte(addr) | image_byte(addr + 1) << 8; }
uint32_t word_be(int64_t addr) { return image_byte(addr) << 8 | image_byte(addr + 1); }

// The working state as it was when a command began; put back when the file is
// refused. What the command does not own survives the restore: the password
// verdict, the chip-selection flag, the outcome of an import, and the link's
// state and replies (a modal dialog of the command lets the event loop run).
class Snapshot {
public:
    Snapshot() : saved_(std::make_unique<WorkingState>(ws())) {}
    void restore() {
        auto& s = ws();
        auto live = std::make_unique<WorkingState>(s);
        restore_working_state(*saved_);
        s.frmEncry_flag = live->frmEncry_flag;
        s.frmDevsel_flag = live->frmDevsel_flag;
        s.flag_1T = live->flag_1T;
        s.com_opened = live->com_opened;
        s.tx_flag = live->tx_flag;
        s.WriteorRead_ERR_Flag = live->WriteorRead_ERR_Flag;
        s.sVersion = live->sVersion;
        s.header = live->header;
        s.data_lth = live->data_lth;
        s.command = live->command;
        s.check_s = live->check_s;
        s.data_eof = live->data_eof;
        s.data_buf = live->data_buf;
        s.rbuf = live->rbuf;
        s.rbuf_length = live->rbuf_length;
    }
private:
    std::unique_ptr<WorkingState> saved_;
};

// A private folder for the outputs of an SN8 import, removed with everything in it.
class WorkDir {
public:
    ~WorkDir() {
        if (path_.empty()) return;
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // Creates the folder on first use; empty on failure.
    std::string path() {
        if (!path_.empty()) return path_.string();
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec) return {};
        std::random_device rd;
        for (int i = 0; i < 16; ++i) {
            fs::path p = base / ("quillon-sn8-" + std::to_string(rd()));
            if (fs::create_directory(p, ec) && !ec) {
                fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace, ec);
                path_ = p;
                return path_.string();
            }
        }
        return {};
    }
private:
    fs::path path_;
};

// Visual changes of an accepted open, applied at its very end.
struct Pending {
    std::optional<std::string> rolling_caption;
};

// The EEPROM and boot-loader views loaded from their images, over what the
// selected model shows of them.
void show_eeprom_image(View& view) { view.load_eeprom_view(ws().file_eeprom_buf.data(), eeprom_view_length()); }
void show_bootloader_image(View& view) {
    view.load_bootloader_view(ws().file_bootloadrom_buf.data(), bootloader_view_length());
}

// The program end that a HEX or plain image gives, from the byte address of its
// last byte: the last program word, as an S-record file gives it, for every model
// that counts its program end in words; the byte address for the 8051-type models.
// So the capacity check compares like with like whatever the file's format.
int32_t program_end_of_last_byte(int32_t last_byte) {
    auto m = current_model();
    if (last_byte < 0 || (m && programend::keeps_byte_address(*m))) return last_byte;
    return last_byte >> 1;
}

bool report(const FileResult& r) {
    if (!r && !r.message.empty()) msg::error(r.message);
    return r.ok;
}

// A model that refuses reserved words discards such a program; the reader has said so.
bool reserved_refusal() {
    auto m = current_model();
    return m && chip(*m).files.reserved_words == ReservedWords::Refused && ws().haveErrorCode7011;
}

// The project's text, read once: the open reads it twice (to select its chip,
// then into the image blanked for that chip), from the same bytes.
bool read_project_file(const std::string& name, std::string& text) {
    try {
        text = read_wrt_file(name);
        return true;
    } catch (const WrtError& e) {
        msg::error(e.what());
        return false;
    }
}

bool read_project(const std::string& text, const std::string& name, S1Spans* records = nullptr) {
    try {
        return read_wrt_bytes(text, name, records);
    } catch (const WrtError& e) {
        msg::error(e.what());
        return false;
    }
}

const char* const kOutsideProgramSpace = "导入文件失败！程序地址超出配置空间，请检查文件程序地址或配置空间！文件：";
const char* const kSaveTooLarge = "保存失败！程序地址超出配置空间，请重新配置空间，或另存为WRT工程文件！";
const char* const kWideRecordsNote = "\n文件中的 S2、S3 记录（24 位、32 位地址，用于 64 KiB 以上的地址）不被读取，"
                                     "请将程序以 S1 记录（16 位地址）保存后再打开。";

// Refuses a program file with text: the S2 and S3 records the file holds, which
// no reader takes, are named after it, whatever the refusal.
bool refuse_program_file(const std::string& text, const ProgramBytes& given) {
    msg::error(text + (given.wide_records > 0 ? kWideRecordsNote : ""));
    return false;
}

// The highest program end that its 16-bit field holds.
constexpr int64_t kLastProgramEnd = 0xFFFF;

// The program end of an opened project: the one it was saved with, where the
// project carries it (its special area) and it is set. Otherwise the end of the
// project's last program record; a project without one holds no program and
// keeps the end the open found (erased, or the parameter file's), so that the
// download refuses it or not as it did before the save; unset then tells that
// the end stayed erased. records are those of the read that placed the project.
void project_program_end(const S1Spans& records, bool& unset) {
    const auto m = current_model();
    const uint16_t saved = programend::stored_end();
    const bool found = calc_s19_addr(records, EndSource::Wrt);
    const bool carried = m && wrt_carries_special_area(*m) && saved != programend::kNoEnd;
    if (carried || !found) programend::store_end(saved);
    unset = !carried && !found && saved == programend::kNoEnd;
}

std::string rolling_caption() {
    return image_byte(ws().chip_addr_start) == 0xFF ? "滚动码设置 已Off" : "滚动码设置 已On";
}

// The steps after the second read of a project. False when the file is refused.
bool project_steps(View& view, Pending& pending) {
    auto& s = ws();
    auto m = current_model();
    if (m && is_page_mode_model(*m)) {
        int page = image_byte(s.config_addr_start) & 0x07;
        if (page == 2 || page == 3) {
            msg::question("PAGE必须选1K字节OTP模式，请重新保存WRT文件！");
            s.file_buf[static_cast<size_t>(s.config_addr_start)] = 0xF5;
            if (s.config_pwaddr_start >= 0 && s.config_pwaddr_start <= kLast)
                s.file_buf[static_cast<size_t>(s.config_pwaddr_start)] = 0xF5;
        }
    }
    pending.rolling_caption = rolling_caption();
    load_FileEEPROMBuf_from_FileBuf();
    if (m && is_in_image_eeprom_model(*m)) s.ProEEOROM_FileName = s.ProgFileName;
    const bool boot = m && has_bootloader_page(*m);
    if (m && (is_target_byte_model(*m) || boot) && has_target_control(*m)) {
        // The project's program-target byte sets the targets; a chip without a
        // boot loader leaves that target as it was. A chip whose dialog offers no
        // target writes its flash alone, whatever the byte says.
        const uint8_t t = image_byte(special_area::address(special_area::kTargetByte));
        set_download_targets(targets_of_byte(t, boot, s.targets));
        if (s.targets.eeprom)
            msg::warning("提示：WRT文件中用户启用了eeprom下载功能，请检查eeprom数据checksum是否正确！若不正确，请手动加载eeprom数据！");
        if (boot && s.targets.bootloader)
            msg::warning("WRT文件中检测到需要加载BOOTLOADER文件，请手动加载BOOTLOADER文件!!!");
    }
    if (m && chip(*m).files.password) {
        view.password_dialog();
        if (!ws().frmEncry_flag) {
            msg::error("导入文件失败！输入密码错误！");
            return false;
        }
    }
    anal_cfg();
    list_target_of_project_byte();
    return true;
}

// The open of a chosen file; false when the file is refused (the caller puts the
// working state back).
bool open_program_file(View& view, const std::string& name, Pending& pending) {
    auto& s = ws();
    const std::string x = upper_extension(name);
    WorkDir work;
    S1Spans records;      // the S1 records of the read that placed the program: its end
    // What a program file gave (a file of no known kind gives nothing); a project
    // (WRT, SN8 import) is not counted.
    const bool program_file = x != ".WRT" && x != ".SN8";
    ProgramBytes given;
    std::string project;  // a project's text, read once
    // The program end a HEX or plain image gives, whole: its field keeps 16 bits.
    int64_t file_end = 0;

    if (x == ".WRT" && !(read_project_file(name, project) && read_project(project, name))) return false;

    // Blank the program image by the (possibly new) model: the whole program
    // space, every ROM the options can give (a program opened for a shorter ROM
    // leaves nothing of the one before it past its end); on the zero-blank models
    // everything below the option area.
    blank_program_space(s.file_buf);
    if (auto m = current_model(); m && imagefile::is_zero_blank_model(*m))
        blank_past_program_space(s.file_buf, static_cast<int64_t>(s.config_addr_start) - 1);
    s.ProgFileName = name;

    if (x == ".S19") {
        if (auto m = current_model(); m && chip(*m).files.s19_blank.count > 0) {
            const ByteRun run = chip(*m).files.s19_blank;
            fill(s.file_buf, run.first, static_cast<int64_t>(run.first) + run.count - 1, 0xFF);
        }
        const FileResult r = read_s19(s.rom_addr_start, s.rom_addr_end, name, 1, nullptr, &records);
        if (!report(r)) return false;
        given = r.bytes;
        if (reserved_refusal()) return false;
    } else if (x == ".HEX" || x == ".BIN") {
        FileResult r = x == ".HEX" ? read_hex(s.rom_addr_start, s.rom_addr_end, name)
                                   : read_bin(s.rom_addr_start, s.rom_addr_end, name);
        if (!report(r)) return false;
        given = r.bytes;
        // An empty plain image (value -1) ends where an empty HEX file does, at 0,
        // so that the capacity check calls it empty instead of too large. An end
        // past the field's reach is kept as its top, never cut to its low bits.
        file_end = program_end_of_last_byte(std::max(r.value, 0));
        put_word_le(special_area::address(special_area::kProgramEnd),
                    static_cast<int32_t>(std::min<int64_t>(file_end, kLastProgramEnd)));
    } else if (x == ".WRT") {
        if (auto m = current_model(); !(m && imagefile::is_zero_blank_model(*m)))
            blank_past_program_space(s.file_buf, kLast);
        // A project without a record of its special area saved it blank: no
        // program end either, whatever an earlier file left there.
        if (auto m = current_model(); m && wrt_carries_special_area(*m))
            put_word_le(special_area::address(special_area::kProgramEnd), programend::kNoEnd);
        if (!read_project(project, name, &records)) return false;
        if (reserved_refusal()) return false;
        if (!project_steps(view, pending)) return false;
    } else if (x == ".SN8") {
        blank_past_program_space(s.file_buf, kLast);
        const std::string dir = work.path();
        if (dir.empty()) {
            msg::error("导入文件失败！无法创建临时文件夹！");
            return false;
        }
        if (!report(load_sn8(name, dir, [&view] { view.show_sn8_notice(); }))) return false;
        if (s.flag_1T) return false;
        // The project lies in the private folder; the program file is named as
        // the project would lie beside the .SN8 file.
        const fs::path src = fs::u8path(name);
        s.ProgFileName = (src.parent_path() / src.stem()).string() + ".wrt";
        const std::string generated = sn8::project_name(name, dir);
        if (!(read_project_file(generated, project) && read_project(project, generated, &records))) return false;
        std::error_code ec;
        fs::remove(fs::u8path(sn8::listing_name(name, dir)), ec);
        pending.rolling_caption = rolling_caption();
        anal_cfg();
    }

    // A program file gives bytes to the chip's program space alone: the ROM, and
    // the MTP area of the chips with one. A byte anywhere else (the 15 bytes past
    // the ROM that the readers take, a program built for a larger chip, a row
    // where the chip keeps its option bytes) would be stored and written, or
    // dropped, without a word: the file is refused on every chip, as the chips
    // that check the program's extent against their capacity refuse it. S2 and S3
    // data, which no reader takes, is not given to the chip either.
    auto m = current_model();
    if (program_file && given.outside > 0) return refuse_program_file(kOutsideProgramSpace + name, given);

    // Follow-up: program end, masks, check values, capacity.
    const bool flash_hex_bin = m && is_flash_model(*m) && (x == ".HEX" || x == ".BIN");
    bool no_program_end = false;  // a project without a program, its end unset
    if (x == ".WRT") {
        if (!(m && skips_program_end(*m))) project_program_end(records, no_program_end);
    } else if (!(m && skips_program_end(*m)) && !flash_hex_bin) {
        // An SN8 import ends as its generated project does; a HEX or plain image
        // of a chip outside the flash models gives no end.
        calc_s19_addr(records, x == ".S19" ? EndSource::S19 : EndSource::Wrt);
    }
    if (m && chip(*m).files.option5_bit6) {
        for (int a : {0x2105, 0x2125}) s.file_buf[static_cast<size_t>(a)] |= 0x40;
    }
    if (m && is_14bit_model(*m)) {
        // The program words; the option bytes above them are a project's own and
        // open as they were saved.
        const int64_t end = std::min<int64_t>(s.pin_addr_start, s.config_addr_start);
        for (int64_t a = std::max<int64_t>(s.rom_addr_start, 0); a < end && a <= kLast; ++a)
            if (a & 1) s.file_buf[static_cast<size_t>(a)] &= 0x3F;
    }
    acount_checksum();
    const std::optional<Capacity> checked = no_program_end ? std::nullopt : capacity();
    const Capacity c = checked.value_or(Capacity{});
    // A HEX or plain image is judged by its whole end, not by what its field
    // keeps; an end past the field's reach lies past every ROM. A project keeps a
    // program that reaches past the ROM its options choose (saved with a shorter
    // ROM chosen): it opens as it was saved, and the download refuses it until a
    // ROM that holds it is chosen again.
    const bool project_past_rom = x == ".WRT" && program_past_rom();
    const bool too_far = flash_hex_bin ? file_end > kLastProgramEnd || (checked && file_end > int64_t{c.capacity})
                                       : checked && c.last > c.capacity && !project_past_rom;
    if (too_far) return refuse_program_file(kOutsideProgramSpace + name, given);
    // A program file must give the chip's program itself at least one byte, on
    // every chip: an empty file (a build that failed, say) would otherwise go to
    // the chip as a blank program. The MTP area holds the program of the MTP chips
    // while they are in MTP mode (bit 0 of option byte 8 clear).
    if (program_file && given.rom + (mtp_mode() ? given.mtp : 0) == 0)
        return refuse_program_file("导入文件失败！程序空间为空：" + name, given);
    if (program_file && given.wide_records > 0) return refuse_program_file(kOutsideProgramSpace + name, given);
    // A project without a program (options, targets and chip page only, as saved
    // before any program was opened) opens as it was saved: its end left unset
    // (not checked above), or 0.
    if (checked && c.last == 0 && x != ".WRT") {
        msg::error("导入文件失败！程序空间为空！文件：" + name);
        return false;
    }
    // A program file gives the ROM alone (a project has said how far it reaches).
    if (program_file) note_program_reach_in_rom();
    return true;
}

void show_tools(View& view) {
    auto m = current_model();
    view.set_eeprom_tools_visible(m && has_eeprom_page(*m));
    view.set_bootloader_tools_visible(m && has_bootloader_page(*m));
}

// Runs a command body; an unexpected failure is shown like a file error.
template <class Body>
bool guarded(Body body) {
    try {
        return body();
    } catch (const std::exception& e) {
        msg::error(e.what());
        return false;
    }
}

} // namespace

// ---- groups

bool is_flash_model(Model m) { return chip(m).memory.flash; }
bool is_target_byte_model(Model m) { return chip(m).files.target_byte; }
bool is_in_image_eeprom_model(Model m) { return chip(m).memory.eeprom_in_image; }
bool is_page_mode_model(Model m) { return chip(m).files.page_mode; }
bool is_14bit_model(Model m) { return chip(m).memory.word14; }
bool skips_program_end(Model m) { return chip(m).memory.no_program_end; }
bool is_page_end_model(Model m) { return chip(m).files.capacity == CapacityForm::PageEnd; }

// ---- texts

const char* const kEepromOpenFilter = "EEPROM烧录文件(*.BIN,*.HEX)|*.BIN;*.HEX";
const char* const kEepromSaveFilter = "hex文件|*.hex|bin文件|*.bin";
const char* const kBootOpenFilter = "BootLoader烧录文件(*.BIN,*.HEX)|*.BIN;*.HEX";
const char* const kBootSaveFilter = "hex文件|*.hex|bin文件|*.bin";

std::string open_filter() {
    auto m = current_model();
    if (m && is_sn8_model(*m)) return "烧录文件(*.S19;*.WRT;*.SN8)|*.S19;*.WRT;*.SN8";
    if (m && is_flash_model(*m)) return "烧录文件(*.S19;*.WRT;*.HEX;*.BIN)|*.S19;*.WRT;*.HEX;*.BIN";
    return "烧录文件(*.S19;*.WRT)|*.S19;*.WRT";
}

std::string save_filter() {
    if (chip_in_flash()) return "WRT文件|*.WRT|S19文件|*.S19|hex文件|*.hex|bin文件|*.bin";
    return "WRT文件|*.WRT|S19文件|*.S19";
}

std::string default_save_name(const std::string& source) {
    const size_t sep = source.find_last_of("/\\");
    const std::string dir = sep == std::string::npos ? std::string() : source.substr(0, sep);
    const std::string file = sep == std::string::npos ? source : source.substr(sep + 1);
    const size_t dot = file.rfind('.');
    if (dot == std::string::npos) return dir;
    return sep == std::string::npos ? file.substr(0, dot) : source.substr(0, sep + 1) + file.substr(0, dot);
}

std::string with_suffix(const std::string& name, const std::string& suffix) {
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return name;
    return name + suffix;
}

// ---- sizes

EepromSize eeprom_size(std::optional<Model> m) {
    const EepromFile e = m ? chip(*m).files.eeprom : EepromFile{};
    return {e.open, e.save, eeprom_fill_byte(m)};
}

int32_t bootloader_open_size(std::optional<Model> m) { return static_cast<int32_t>(bootloader_view_length(m)); }
int32_t bootloader_save_size(std::optional<Model> m) { return m ? chip(*m).files.boot_save : 65535; }

std::optional<Capacity> capacity() {
    const auto& s = ws();
    auto m = current_model();
    if (!m || skips_program_end(*m)) return std::nullopt;
    const FileFacts& f = chip(*m).files;
    if (f.capacity == CapacityForm::None) return std::nullopt;
    const int64_t pin = s.pin_addr_start, special = special_area::address(special_area::kProgramEnd);
    Capacity c;
    if (programend::keeps_byte_address(*m)) {
        c.last = word_le(special);
        c.capacity = word_be(pin + 9);
    } else if (f.capacity == CapacityForm::HalfRomEnd6) {
        c.last = word_le(special);
        c.capacity = word_be(pin + 6) >> 1;
    } else if (f.capacity == CapacityForm::PageEnd) {
        c.last = word_le(pin + 0x80);
        c.capacity = word_be(pin + 6) >> 1;
    } else {
        c.last = word_le(special);
        c.capacity = word_be(pin + 9) >> 1;
    }
    if (f.mtp_capacity != 0 && mtp_mode()) c.capacity = f.mtp_capacity;
    return c;
}

// ---- program image

bool open_program(View& view) {
    auto choice = filedialog::open(open_filter());
    if (!choice) return false;
    Snapshot before;
    Pending pending;
    if (!guarded([&] { return open_program_file(view, choice->file_name, pending); })) {
        before.restore();
        return false;
    }
    const auto& s = ws();
    if (pending.rolling_caption) view.set_rolling_caption(*pending.rolling_caption);
    // A project may bring another model or, for the in-image EEPROM models, the
    // EEPROM image: both views show what the images now hold for the model, and
    // nothing of a former model's larger EEPROM stays hidden past them.
    blank_past_side_views();
    show_eeprom_image(view);
    show_bootloader_image(view);
    show_tools(view);
    refresh_hexeditor();
    view.set_rom_rows((s.rom_addr_start + 0x60) / 16, s.rom_addr_start / 16);
    show_config();
    view.set_active_page(0);
    return true;
}

void save_program() {
    auto choice = filedialog::save(save_filter(), default_save_name(ws().ProgFileName));
    if (!choice) return;
    guarded([&] {
        const auto& s = ws();
        const std::string& n = choice->file_name;
        if (choice->filter_index == 1) {
            load_FileBuf_from_FileEEPROMBuf();
            write_wrt(s.rom_addr_start, s.config_pwaddr_end, with_suffix(n, ".WRT"));
            return true;
        }
        // A program file holds the ROM alone: a program that reaches past the ROM
        // the options now give would be saved cut. The project keeps it whole.
        if (program_past_rom()) {
            msg::error(kSaveTooLarge);
            return false;
        }
        switch (choice->filter_index) {
        case 2: return report(write_s19(s.rom_addr_start, s.rom_addr_end, with_suffix(n, ".S19")));
        case 3: return report(write_hex(s.rom_addr_start, s.rom_addr_end, with_suffix(n, ".hex")));
        case 4: return report(write_bin(s.rom_addr_start, s.rom_addr_end, with_suffix(n, ".bin")));
        }
        return false;
    });
}

// ---- EEPROM and boot-loader images

namespace {

enum class Side { Eeprom, Boot };

// Shared body of the two image opens; false when the file is refused.
bool open_side_file(Side side, const std::string& name, int32_t size, std::optional<uint8_t> blank, int32_t& last) {
    auto& s = ws();
    Image& buf = side == Side::Eeprom ? s.file_eeprom_buf : s.file_bootloadrom_buf;
    (side == Side::Eeprom ? s.ProEEOROM_FileName : s.BootLoader_FileName) = name;
    // The chip's page is blanked, and nothing beyond it: a byte past the page
    // would be saved without being shown.
    if (blank) fill(buf, 0, static_cast<int64_t>(size) - 1, *blank);
    const std::string x = upper_extension(name);
    if (x == ".BIN" || x == ".HEX") {
        FileResult r = side == Side::Eeprom ? (x == ".BIN" ? read_eeprom_bin(size, name) : read_eeprom_hex(size, name))
                                            : (x == ".BIN" ? read_bootloadrom_bin(size, name)
                                                           : read_bootloadrom_hex(size, name));
        if (!report(r)) return false;
        last = r.value;
    } else {
        last = 65535;
    }
    if (last >= size) {
        msg::error("导入文件失败！程序超空间！");
        return false;
    }
    return true;
}

} // namespace

void open_eeprom(View& view) {
    const EepromSize size = eeprom_size(current_model());
    auto choice = filedialog::open(kEepromOpenFilter);
    if (!choice) return;
    Snapshot before;
    int32_t last = -1;
    if (!guarded([&] { return open_side_file(Side::Eeprom, choice->file_name, size.open, size.blank, last); })) {
        before.restore();
        return;
    }
    show_eeprom_image(view);
    load_FileBuf_from_FileEEPROMBuf();
    put_word_le(special_area::address(special_area::kEepromEnd), last);
    view.set_active_page(1);
    show_config();
}

void save_eeprom() {
    const int32_t size = eeprom_size(current_model()).save;
    auto choice = filedialog::save(kEepromSaveFilter, default_save_name(ws().ProEEOROM_FileName));
    if (!choice) return;
    guarded([&] {
        if (choice->filter_index == 1) return report(write_eeprom_hex(0, size - 1, with_suffix(choice->file_name, ".hex")));
        if (choice->filter_index == 2) return report(write_eeprom_bin(0, size - 1, with_suffix(choice->file_name, ".bin")));
        return false;
    });
}

void open_bootloader(View& view) {
    auto m = current_model();
    const int32_t size = bootloader_open_size(m);
    const std::optional<uint8_t> blank = bootloader_fill_byte(m);
    auto choice = filedialog::open(kBootOpenFilter);
    if (!choice) return;
    Snapshot before;
    int32_t last = -1;
    if (!guarded([&] { return open_side_file(Side::Boot, choice->file_name, size, blank, last); })) {
        before.restore();
        return;
    }
    show_bootloader_image(view);
    put_word_le(special_area::address(special_area::kBootEnd), last);
    view.set_active_page(2);
    show_config();
}

void save_bootloader() {
    const int32_t size = bootloader_save_size(current_model());
    auto choice = filedialog::save(kBootSaveFilter, default_save_name(ws().BootLoader_FileName));
    if (!choice) return;
    guarded([&] {
        if (choice->filter_index == 1)
            return report(write_bootloader_hex(0, size - 1, with_suffix(choice->file_name, ".hex")));
        if (choice->filter_index == 2)
            return report(write_bootloader_bin(0, size - 1, with_suffix(choice->file_name, ".bin")));
        return false;
    });
}

} // namespace filecmd
