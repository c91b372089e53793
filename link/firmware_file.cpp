#include "link/firmware_file.h"

#include "files/firmware_list.h"
#include "files/image_files.h"
#include "platform/ini/savefile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The fault of a line that is no record a firmware file may hold, in the words
// of the update and of Fwpatch.
std::string fault_text(imagefile::SrecFault fault) {
    using imagefile::SrecFault;
    switch (fault) {
    case SrecFault::None: break;
    case SrecFault::NotARecord:
    case SrecFault::Incomplete: return "不是S记录";
    case SrecFault::UnknownType: break;  // named by its type before decoding
    case SrecFault::OddDigits: return "十六进制字符个数为奇数";
    case SrecFault::NotHex: return "含有非十六进制字符";
    case SrecFault::LengthMismatch: return "长度字段与记录长度不符";
    case SrecFault::TooShort: return "记录太短";
    case SrecFault::Checksum: return "校验和错误";
    }
    return {};
}

} // namespace

bool FirmwareFileRules::next_line(std::string_view s, FirmwareLine& out, std::string& fault) {
    out = FirmwareLine{};
    // The line comes as RecordLines gives it: never empty, its blanks (spaces and
    // tabs) taken off; any other character is the line's own and is judged with it.
    // Data of 16 and 24 bit addresses is no firmware of the programmer.
    if (s.size() >= 4 && s[0] == 'S' && (s[1] == '1' || s[1] == '2' || s[1] == '4')) {
        fault = std::string("不支持的记录类型 S") + s[1] + "（只接受 S0、S3、S5、S6、S7、S8、S9）";
        return false;
    }
    imagefile::SRecord rec;
    if (const imagefile::SrecFault f = imagefile::decode_srecord(s, rec); f != imagefile::SrecFault::None) {
        fault = fault_text(f);
        return false;
    }
    const char type = rec.type;
    const uint32_t address = rec.address;
    const size_t ndata = static_cast<size_t>(rec.data_len);

    if (type == '5' || type == '6') {
        if (address != records_) {
            fault = "记录数与数据记录的条数不符";
            return false;
        }
        return true;
    }
    if (type == '7' || type == '8' || type == '9') ended_ = true;
    if (type != '3') return true;

    if (ended_) {
        fault = "结束记录之后还有数据记录";
        return false;
    }
    if (ndata == 0) {
        fault = "数据记录没有数据";
        return false;
    }
    if (ndata > kMaxFirmwareRecordData) {
        fault = "数据记录超过 48 个数据字节";
        return false;
    }
    if (!firmware_span_fits(address, ndata)) {
        fault = "地址或长度超出范围";
        return false;
    }
    // No byte twice: the boot loader refuses a write over flash already written.
    const uint64_t start = address, end = uint64_t{address} + ndata;
    const auto after = spans_.upper_bound(start);
    const auto before = after == spans_.begin() ? spans_.end() : std::prev(after);
    if ((after != spans_.end() && after->first < end) || (before != spans_.end() && before->second > start)) {
        fault = "数据与前面的数据记录重叠";
        return false;
    }
    // Spans that touch are kept as one: a file in address order holds one span.
    auto span = (before != spans_.end() && before->second == start) ? before : spans_.emplace_hint(after, start, end);
    span->second = end;
    if (after != spans_.end() && after->first == end) {
        span->second = after->second;
        spans_.erase(after);
    }

    ++records_;
    out.is_data = true;
    out.record.address = address;
    out.record.data.assign(rec.data, rec.data + ndata);
    return true;
}

bool FirmwareFileRules::finish(std::string& fault) const {
    if (records_ == 0) {
        fault = "文件中没有 S3 数据记录";
        return false;
    }
    // A file cut after any line end still keeps every rule above; only the end
    // record tells that the firmware is whole.
    if (!ended_) {
        fault = kNoEndRecordFault;
        return false;
    }
    return true;
}

bool carries_stand_in_marker(const std::vector<FirmwareRecordAt>& records, const std::vector<uint8_t>& data) {
    // The bytes as they land in the flash: records in address order, those that
    // continue one another searched as one stretch (no two records overlap).
    std::vector<uint32_t> order(records.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return records[a].address < records[b].address; });
    const std::string_view marker = kStandInMarker;
    std::vector<uint8_t> stretch;
    auto holds_marker = [&] {
        return std::search(stretch.begin(), stretch.end(), marker.begin(), marker.end()) != stretch.end();
    };
    uint64_t next = 0;
    for (uint32_t i : order) {
        const FirmwareRecordAt& r = records[i];
        if (!stretch.empty() && r.address != next) {
            if (holds_marker()) return true;
            stretch.clear();
        }
        stretch.insert(stretch.end(), data.begin() + r.offset, data.begin() + r.offset + r.size);
        next = uint64_t{r.address} + r.size;
    }
    return holds_marker();
}

FirmwareFile parse_firmware(std::string_view text) {
    FirmwareFile file;
    FirmwareFileRules rules;
    FirmwareLine fl;
    std::string fault;
    imagefile::RecordLines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        const int number = lines.number();
        if (!rules.next_line(line, fl, fault)) {
            file.fault = fault;
            file.fault_line = number;
            return file;
        }
        if (!fl.is_data) continue;
        const std::vector<uint8_t>& d = fl.record.data;
        file.records.push_back({static_cast<uint32_t>(file.data.size()), fl.record.address, number, static_cast<uint8_t>(d.size())});
        file.data.insert(file.data.end(), d.begin(), d.end());
    }
    file.line_count = imagefile::count_lines(text);
    if (!rules.finish(fault)) {
        file.fault = fault;
        return file;
    }
    file.stand_in = carries_stand_in_marker(file.records, file.data);
    return file;
}

namespace {

// What stands at a path that is no regular file, as the refusal names it.
std::string kind_of_non_file(const std::string& path) {
    std::error_code ec;
    switch (std::filesystem::status(path, ec).type()) {
    case std::filesystem::file_type::directory: return "（是文件夹）";
    case std::filesystem::file_type::fifo: return "（是命名管道）";
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block: return "（是设备）";
    case std::filesystem::file_type::socket: return "（是套接字）";
    default: return "";
    }
}

} // namespace

bool read_firmware_text(const std::string& path, std::string& text, std::string& error, size_t max_bytes) {
    text.clear();
    savefile::ReadResult r = savefile::read(path, max_bytes);
    switch (r.status) {
    case savefile::ReadStatus::Ok:
        text = std::move(r.data);
        return true;
    case savefile::ReadStatus::NotAFile:
        error = "固件文件不是普通文件" + kind_of_non_file(path) + "：" + path;
        return false;
    case savefile::ReadStatus::TooLarge:
        error = "固件文件过大（超过 " + std::to_string(max_bytes >> 20) + " MiB）：" + path;
        return false;
    case savefile::ReadStatus::Missing:
    case savefile::ReadStatus::Failed:
        break;
    }
    error = "固件文件无法读取：" + path;
    return false;
}

bool firmware_file_missing(const std::string& path) {
    std::error_code ec;
    return std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found;
}

FirmwareFile read_firmware_file(const std::string& path) {
    std::string text, error;
    if (!read_firmware_text(path, text, error)) {
        FirmwareFile file;
        file.error = error;
        return file;
    }
    FirmwareFile file = parse_firmware(text);
    if (file.fault.empty()) return file;
    if (file.fault_line > 0)
        file.error = "固件文件第 " + std::to_string(file.fault_line) + " 行" + file.fault + "：" + path;
    else
        file.error = "固件" + file.fault + "：" + path;
    return file;
}

std::vector<IapWrite> group_firmware(const FirmwareFile& file) {
    std::vector<IapWrite> frames;
    const auto& records = file.records;
    auto joins = [](const IapWrite& w, const FirmwareRecordAt& r) {
        // Counted past 32 bits: a record at 0 does not continue one that ends at the top.
        return uint64_t{r.address} == uint64_t{w.address} + w.data.size() &&
               w.data.size() + r.size <= kMaxFirmwareRecordData;
    };
    auto append = [&](IapWrite& w, const FirmwareRecordAt& r) {
        w.data.insert(w.data.end(), file.data.begin() + r.offset, file.data.begin() + r.offset + r.size);
    };
    // `line` counts the lines read; a line that is no S3 record where a group
    // would start is read on its own.
    size_t next = 0;
    int line = 0;
    // Reads the line after `line` as the second or third of a group: true when
    // it is an S3 record that joins the frame. A line that is no S3 record is
    // read and adds nothing; an S3 record that cannot join is left for the next group.
    auto take_next = [&](IapWrite& w) {
        if (line >= file.line_count) return false;
        if (next < records.size() && records[next].line == line + 1) {
            if (!joins(w, records[next])) return false;
            append(w, records[next++]);
            ++line;
            return true;
        }
        ++line;
        return false;
    };
    while (next < records.size()) {
        const FirmwareRecordAt& first = records[next++];
        line = first.line;
        IapWrite w{first.address, {}, 0};
        append(w, first);
        if (take_next(w)) take_next(w);
        w.lines_read = line;
        frames.push_back(std::move(w));
    }
    return frames;
}

int GetFile_line(const std::string& src) {
    std::ifstream in(src, std::ios::binary);
    if (!in) return 0;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return imagefile::count_lines(text);
}
