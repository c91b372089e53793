#pragma once
// A QDialog whose every virtual function is defined in this program, each one
// passing straight on to QDialog's own.
//
// A class's vtable names every virtual function it can reach. For a dialog that
// inherits them from Qt's library, that is about 55 slots the loader fills by
// looking each symbol up, at every start and before main(), and a relocation
// record of 24 bytes per slot that stays mapped. The program has some 150 dialog
// classes, and nearly all of them are never opened in a session. With these
// definitions in between, the dialogs' vtables point into the program only: their
// slots are packed relative relocations, and the symbols are looked up once, on
// first call, through this class.
#include <QDialog>

namespace widgets {

class LocalDialog : public QDialog {
public:
    using QDialog::QDialog;

    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;
    QPaintEngine* paintEngine() const override;
    int devType() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public:
    void open() override;
    int exec() override;
    void done(int result) override;
    void accept() override;
    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void customEvent(QEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent* event) override;
#endif
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
#ifndef QT_NO_CONTEXTMENU
    void contextMenuEvent(QContextMenuEvent* event) override;
#endif
#if QT_CONFIG(tabletevent)
    void tabletEvent(QTabletEvent* event) override;
#endif
#ifndef QT_NO_ACTION
    void actionEvent(QActionEvent* event) override;
#endif
#if QT_CONFIG(draganddrop)
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
#endif
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool nativeEvent(const QByteArray& type, void* message, qintptr* result) override;
    void changeEvent(QEvent* event) override;
    int metric(PaintDeviceMetric metric) const override;
    void initPainter(QPainter* painter) const override;
    QPaintDevice* redirected(QPoint* offset) const override;
    QPainter* sharedPainter() const override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};

} // namespace widgets
