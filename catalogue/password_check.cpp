#include "catalogue/password_check.h"

#include "core/working_state.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <fstream>

namespace lock {
namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool same_ci(const std::string& a, const std::string& b) {
    return QString::compare(QString::fromStdString(a), QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// Constant-time comparison of two equally long texts.
bool same_digest(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

std::string make_record(const std::string& password, const std::string& salt_hex) {
    QByteArray data = QByteArray::fromHex(QByteArray::fromStdString(salt_hex));
    data.append(QByteArray::fromStdString(password));
    QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    return salt_hex + ":" + digest.toStdString();
}

const std::string& default_record() {
    // Salted SHA-256 of the built-in password.
    static const std::string record =
        "5a1c0e93b47d2f68a0c3e5179b2d4f86:36b8aaac493d3a627ab2e7bc767e0c5f331827dfdbb5993e26099f35c3f76cca";
    return record;
}

std::string read_setting(const std::string& section, const std::string& key) {
    std::ifstream in(ws().file_path + "Udate_CM.ini", std::ios::binary);
    if (!in) return {};
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        std::string t = trim(line);
        if (t.empty() || t[0] == ';') continue;
        if (t.front() == '[') {
            size_t close = t.find(']');
            inside = close != std::string::npos && same_ci(trim(t.substr(1, close - 1)), section);
            continue;
        }
        if (!inside) continue;
        size_t eq = t.find('=');
        if (eq == std::string::npos) continue;
        if (same_ci(trim(t.substr(0, eq)), key)) return trim(t.substr(eq + 1));
    }
    return {};
}

std::string password_record() {
    std::string r = QString::fromStdString(read_setting(kSection, kKey)).toLower().toStdString();
    return r.find(':') == std::string::npos ? default_record() : r;
}

bool password_matches(const std::string& typed) {
    const std::string record = password_record();
    const std::string salt = record.substr(0, record.find(':'));
    return same_digest(make_record(typed, salt), record);
}

} // namespace lock
