// Program block of Quillon.
#include "app/instance_lock.h"
#include "gui/small_dialogs.h"
#include "gui/main_window.h"
#include "platform/filedialog/filedialog.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"
#include "sim/sim.h"

#include <QApplication>
#include <QDir>
#include <QThreadPool>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Nearly all work runs on the GUI thread; the few helper threads (X events,
    // D-Bus, the pool's short image jobs) allocate little. One malloc arena for
    // all of them instead of an arena (and its resident pages) per thread.
    mallopt(M_ARENA_MAX, 1);
#endif
    QApplication app(argc, argv);
    // The raster engine hands large fills to the global thread pool, which would
    // start a thread per core for the few big fills of one small fixed window.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Its thread (smooth scaling of the title pictures, large image conversions)
    // ends as soon as the work is done instead of idling for 30 s with its stack.
    QThreadPool::globalInstance()->setExpiryTimeout(0);
    sim::install_from_env();
    QApplication::setApplicationName(QString::fromUtf8("Torvane-Halden-HID"));
    msg::set_backend(&translated_qt_messages());
    filedialog::set_backend(&translated_qt_file_dialogs());

    // The program shows Chinese; Qt's own buttons and dialogs do too. Their texts
    // are read when first needed: before the first message box or file dialog,
    // or at the first key or mouse button pressed, whichever comes first.
    use_qt_translations_later(2052, QCoreApplication::applicationDirPath());
    settle_qt_translations_on_first_input();

    // One run per program folder; a second start says so and ends, changing nothing.
    const QString folder = QCoreApplication::applicationDirPath();
    static InstanceLock instance(folder.toStdString());
    if (instance.taken()) {
        msg::error(already_running_text(QDir::toNativeSeparators(folder).toStdString()));
        return 1;
    }
    new TfrmMain;
    frmMain->setAttribute(Qt::WA_DeleteOnClose, false);
    frmDownload = new TfrmDownload;  // owned by the main window as it shows (OwnerWindowPolicy)
    static TimerPause timer_pause;
    delay::set_backend(&timer_pause);

    // Shown from inside the message loop, so that an early end of start-up
    // (which asks the loop to quit) is honoured.
    QTimer::singleShot(0, frmMain, [] { frmMain->show(); });
    int rc = app.exec();
    delay::set_backend(nullptr);
    delete frmDownload;
    delete frmMain;
    return rc;
}
