#include "catalogue/password_check.h"

#include "platform/ini/ini.h"
#include "platform/msg/msg.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace lock {
namespace {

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

bool password_matches(const std::string& typed) {
    std::string record;
    try {
        record = password_record();
    } catch (const ini::ReadError& e) {
        // A settings file that cannot be read may hold a record of its own: no
        // password is taken on the built-in one in its place.
        msg::error(e.what());
        return false;
    }
    const std::string salt = record.substr(0, record.find(':'));
    return same_digest(make_record(typed, salt), record);
}

} // namespace lock
