/*
 * Forwards each request to the installed shell backend, which defaults to DesktopShell.
 */
#include "platform/shell/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace shell {
namespace {
DesktopShell g_desktop;
Backend* g_backend = &g_desktop;
} // namespace

void set_backend(Backend* b) { g_backend = b ? b : &g_desktop; }
Backend* backend() { return g_backend; }

bool open_document(const std::string& path) { return g_backend->open_document(path); }
bool open_url(const std::string& url) { return g_backend->open_url(url); }
bool start_program(const std::string& path) { return g_backend->start_program(path); }

bool DesktopShell::open_document(const std::string& path) {
    QString p = QString::fromStdString(path);
    // A path that does not exist gives false before the desktop is asked.
    if (!QFileInfo::exists(p)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(p));
}

bool DesktopShell::open_url(const std::string& url) {
    QUrl u = QUrl::fromUserInput(QString::fromStdString(url));
    // The text is turned into a URL first; if the result is invalid, false is returned without
    // opening anything.
    if (!u.isValid()) return false;
    return QDesktopServices::openUrl(u);
}

bool DesktopShell::start_program(const std::string& path) {
    QFileInfo fi(QString::fromStdString(path));
    // Relative paths, folders and files that cannot be executed are refused. The program starts
    // with no arguments, in its own folder.
    if (!fi.isAbsolute() || !fi.isFile() || !fi.isExecutable()) return false;
    return QProcess::startDetached(fi.absoluteFilePath(), {}, fi.absolutePath());
}

} // namespace shell
