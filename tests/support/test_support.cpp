#include "tests/support/test_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace testing_support {

std::string bin_dir() {
    std::string d = QCoreApplication::applicationDirPath().toStdString();
    if (d.empty()) d = std::filesystem::current_path().string();
    if (d.back() != '/') d += '/';
    return d;
}

std::string temp_dir() {
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    return dirs.back()->path().toStdString() + "/";
}

std::string program_dir() {
    namespace fs = std::filesystem;
    const std::string d = temp_dir();
    for (const auto& e : fs::directory_iterator(bin_dir())) {
        const std::string name = e.path().filename().string();
        if (name.empty() || name[0] == '.' || name == "Udate_CM.ini") continue;
        std::error_code ec;
        if (e.is_directory(ec)) {
            fs::create_directory_symlink(e.path(), d + name, ec);
        } else if (e.is_regular_file(ec) && (e.status(ec).permissions() & fs::perms::owner_exec) == fs::perms::none) {
            fs::copy_file(e.path(), d + name, ec);  // data files; the programs stay where they are
        }
    }
    return d;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void fill_default_names() {
    for (int i = 0; i < kModelCount; ++i) ws().chip_names[i] = std::string(kModelNames[i]);
}

void select_model(Model m) {
    ws().chip_message = slot(m);
    ws().pin_message = "20";
}

void StateTest::SetUp() {
    reset_working_state();
    fill_default_names();
    ws().file_path = program_dir();
    prev_msg_ = msg::backend();
    prev_pause_ = delay::backend();
    msg::set_backend(&boxes);
    delay::set_backend(&pauses);
}

void StateTest::TearDown() {
    msg::set_backend(prev_msg_);
    delay::set_backend(prev_pause_);
}

std::string s1_without_last_byte(const std::string& record) {
    auto byte_at = [&record](size_t at) { return unsigned(std::stoul(record.substr(at, 2), nullptr, 16)); };
    const unsigned count = byte_at(2) - 1;
    const std::string body = record.substr(4, 2 * (count - 1));  // address and data, one byte short
    unsigned sum = count;
    for (size_t i = 0; i < body.size(); i += 2) sum += unsigned(std::stoul(body.substr(i, 2), nullptr, 16));
    char head[8], tail[4];
    std::snprintf(head, sizeof head, "S1%02X", count);
    std::snprintf(tail, sizeof tail, "%02X", ~sum & 0xFFu);
    return head + body + tail;
}

std::string srecord(char type, uint32_t address, const std::vector<uint8_t>& data) {
    const int address_bytes = type == '2' || type == '6' || type == '8' ? 3 : type == '3' || type == '7' ? 4 : 2;
    std::vector<uint8_t> body{static_cast<uint8_t>(address_bytes + data.size() + 1)};
    for (int i = address_bytes - 1; i >= 0; --i) body.push_back(static_cast<uint8_t>(address >> (8 * i)));
    body.insert(body.end(), data.begin(), data.end());
    unsigned sum = 0;
    std::string text = {'S', type};
    char b[3];
    for (uint8_t v : body) {
        std::snprintf(b, sizeof b, "%02X", v);
        text += b;
        sum += v;
    }
    std::snprintf(b, sizeof b, "%02X", 0xFF - (sum & 0xFF));
    return text + b;
}

std::string ihex_record(uint16_t address, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> body{static_cast<uint8_t>(data.size()), static_cast<uint8_t>(address >> 8),
                              static_cast<uint8_t>(address), 0x00};
    body.insert(body.end(), data.begin(), data.end());
    unsigned sum = 0;
    std::string text = ":";
    char b[3];
    for (uint8_t v : body) {
        std::snprintf(b, sizeof b, "%02X", v);
        text += b;
        sum += v;
    }
    std::snprintf(b, sizeof b, "%02X", (0x100 - (sum & 0xFF)) & 0xFF);
    return text + b;
}

std::string s3_record(uint32_t address, int count, uint8_t fill) {
    return srecord('3', address, std::vector<uint8_t>(static_cast<size_t>(count), fill)) + "\r\n";
}

} // namespace testing_support
