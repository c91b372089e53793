/*
 * Defines every override that LocalDialog declares, each as a single call to QDialog's
 * implementation with the same arguments, returning its result unchanged. A dialog deriving from
 * LocalDialog therefore behaves exactly like a plain QDialog unless it overrides a member itself,
 * and such an override can call the LocalDialog version to reach QDialog's. The preprocessor
 * guards around the wheel, context-menu, tablet, action and drag-and-drop handlers must stay
 * identical to those in the header: an override declared there but not defined here fails to link,
 * and a definition here without a declaration fails to compile.
 */
#include "platform/widgets/local_dialog.h"

namespace widgets {

// QDialog::setVisible also does the dialog's own show and hide work, so skipping the base call
// here would leave that undone.
void LocalDialog::setVisible(bool visible) { QDialog::setVisible(visible); }
QSize LocalDialog::sizeHint() const { return QDialog::sizeHint(); }
QSize LocalDialog::minimumSizeHint() const { return QDialog::minimumSizeHint(); }
int LocalDialog::heightForWidth(int width) const { return QDialog::heightForWidth(width); }
bool LocalDialog::hasHeightForWidth() const { return QDialog::hasHeightForWidth(); }
QPaintEngine* LocalDialog::paintEngine() const { return QDialog::paintEngine(); }
int LocalDialog::devType() const { return QDialog::devType(); }
QVariant LocalDialog::inputMethodQuery(Qt::InputMethodQuery query) const { return QDialog::inputMethodQuery(query); }
// QDialog::open shows the dialog window-modal and returns at once, while exec below runs a local
// event loop until done() and returns the result code passed to it.
void LocalDialog::open() { QDialog::open(); }
int LocalDialog::exec() { return QDialog::exec(); }
// QDialog::done hides the dialog, stores the result and emits finished plus accepted or rejected.
// An override in a subclass must still reach this call, or exec never returns.
void LocalDialog::done(int result) { QDialog::done(result); }
// QDialog::accept and reject call the virtual done(), so a subclass override of done() also sees
// these two paths.
void LocalDialog::accept() { QDialog::accept(); }
void LocalDialog::reject() { QDialog::reject(); }
// The returned bool tells Qt whether the event was handled, so it is passed back as QDialog gave
// it.
bool LocalDialog::event(QEvent* event) { return QDialog::event(event); }
bool LocalDialog::eventFilter(QObject* watched, QEvent* event) { return QDialog::eventFilter(watched, event); }
void LocalDialog::timerEvent(QTimerEvent* event) { QDialog::timerEvent(event); }
void LocalDialog::childEvent(QChildEvent* event) { QDialog::childEvent(event); }
void LocalDialog::customEvent(QEvent* event) { QDialog::customEvent(event); }
void LocalDialog::connectNotify(const QMetaMethod& signal) { QDialog::connectNotify(signal); }
void LocalDialog::disconnectNotify(const QMetaMethod& signal) { QDialog::disconnectNotify(signal); }
void LocalDialog::mousePressEvent(QMouseEvent* event) { QDialog::mousePressEvent(event); }
void LocalDialog::mouseReleaseEvent(QMouseEvent* event) { QDialog::mouseReleaseEvent(event); }
void LocalDialog::mouseDoubleClickEvent(QMouseEvent* event) { QDialog::mouseDoubleClickEvent(event); }
void LocalDialog::mouseMoveEvent(QMouseEvent* event) { QDialog::mouseMoveEvent(event); }
#if QT_CONFIG(wheelevent)
void LocalDialog::wheelEvent(QWheelEvent* event) { QDialog::wheelEvent(event); }
#endif
// QDialog's key handling is what makes Escape reject the dialog and Enter press the default
// button. A subclass that swallows keys without calling this loses both.
void LocalDialog::keyPressEvent(QKeyEvent* event) { QDialog::keyPressEvent(event); }
void LocalDialog::keyReleaseEvent(QKeyEvent* event) { QDialog::keyReleaseEvent(event); }
void LocalDialog::focusInEvent(QFocusEvent* event) { QDialog::focusInEvent(event); }
void LocalDialog::focusOutEvent(QFocusEvent* event) { QDialog::focusOutEvent(event); }
void LocalDialog::enterEvent(QEnterEvent* event) { QDialog::enterEvent(event); }
void LocalDialog::leaveEvent(QEvent* event) { QDialog::leaveEvent(event); }
void LocalDialog::paintEvent(QPaintEvent* event) { QDialog::paintEvent(event); }
void LocalDialog::moveEvent(QMoveEvent* event) { QDialog::moveEvent(event); }
void LocalDialog::resizeEvent(QResizeEvent* event) { QDialog::resizeEvent(event); }
void LocalDialog::closeEvent(QCloseEvent* event) { QDialog::closeEvent(event); }
#ifndef QT_NO_CONTEXTMENU
void LocalDialog::contextMenuEvent(QContextMenuEvent* event) { QDialog::contextMenuEvent(event); }
#endif
#if QT_CONFIG(tabletevent)
void LocalDialog::tabletEvent(QTabletEvent* event) { QDialog::tabletEvent(event); }
#endif
#ifndef QT_NO_ACTION
void LocalDialog::actionEvent(QActionEvent* event) { QDialog::actionEvent(event); }
#endif
#if QT_CONFIG(draganddrop)
void LocalDialog::dragEnterEvent(QDragEnterEvent* event) { QDialog::dragEnterEvent(event); }
void LocalDialog::dragMoveEvent(QDragMoveEvent* event) { QDialog::dragMoveEvent(event); }
void LocalDialog::dragLeaveEvent(QDragLeaveEvent* event) { QDialog::dragLeaveEvent(event); }
void LocalDialog::dropEvent(QDropEvent* event) { QDialog::dropEvent(event); }
#endif
void LocalDialog::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
void LocalDialog::hideEvent(QHideEvent* event) { QDialog::hideEvent(event); }
// A false result from QDialog lets Qt process the native message itself. The result pointer is
// only written when true is returned.
bool LocalDialog::nativeEvent(const QByteArray& type, void* message, qintptr* result) { return QDialog::nativeEvent(type, message, result); }
void LocalDialog::changeEvent(QEvent* event) { QDialog::changeEvent(event); }
// Metrics such as size and resolution come from QDialog unchanged, so painting on the dialog sees
// the same values as on any QDialog.
int LocalDialog::metric(PaintDeviceMetric metric) const { return QDialog::metric(metric); }
void LocalDialog::initPainter(QPainter* painter) const { QDialog::initPainter(painter); }
QPaintDevice* LocalDialog::redirected(QPoint* offset) const { return QDialog::redirected(offset); }
QPainter* LocalDialog::sharedPainter() const { return QDialog::sharedPainter(); }
void LocalDialog::inputMethodEvent(QInputMethodEvent* event) { QDialog::inputMethodEvent(event); }
bool LocalDialog::focusNextPrevChild(bool next) { return QDialog::focusNextPrevChild(next); }

} // namespace widgets
