/*
 * Paints each tool bar picture with QPainter into a transparent 32 x 32 image rather than loading
 * a file, and wraps it in a QIcon whose engine paints on first request and keeps the result. The
 * open and save pictures take a memory kind, which fixes both their colour and a stroked letter
 * drawn on a grid. The two chip pictures share one chip body with a different overlay.
 * paint_picture chooses the painter for a ToolPicture, and PictureEngine scales its one cached
 * pixmap to other sizes and lets the style derive the disabled and selected looks.
 */
#include "gui/tool_pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {

// The memory a picture serves; it selects both memory_colour and memory_letter.
enum class Memory { Rom, Eeprom, BootLoader };

QColor memory_colour(Memory m) {
    switch (m) {
    case Memory::Rom: return QColor(0x1F, 0x5F, 0xBF);
    case Memory::Eeprom: return QColor(0x1E, 0x8C, 0x4E);
    case Memory::BootLoader: return QColor(0xD0, 0x6A, 0x10);
    }
    // Reached only for a value outside the three enumerators.
    return Qt::black;
}

// The memory's letter as strokes on a 5 x 7 grid (no font needed), placed with
// its top left corner at (x, y), each grid step `unit` pixels.
QPainterPath memory_letter(Memory m, qreal x, qreal y, qreal unit) {
    QPainterPath p;
    // Maps grid coordinates to pixels: with x 14.5, y 8 and unit 1, grid point (5,7) lands at
    // (19.5,15).
    auto at = [&](qreal gx, qreal gy) { return QPointF(x + gx * unit, y + gy * unit); };
    // Each call starts a new subpath at its first point and joins the rest with straight lines, so
    // one letter can be made of separate strokes.
    auto line = [&](std::initializer_list<std::pair<qreal, qreal>> points) {
        bool first = true;
        for (auto [gx, gy] : points) {
            if (first) p.moveTo(at(gx, gy));
            else p.lineTo(at(gx, gy));
            first = false;
        }
    };
    switch (m) {
    case Memory::Rom:
        line({{0, 7}, {0, 0}, {3.5, 0}, {5, 1}, {5, 2.8}, {3.5, 3.8}, {0, 3.8}});
        line({{2.6, 3.8}, {5, 7}});
        break;
    case Memory::Eeprom:
        line({{5, 0}, {0, 0}, {0, 7}, {5, 7}});
        line({{0, 3.5}, {4, 3.5}});
        break;
    case Memory::BootLoader:
        line({{0, 3.5}, {3.6, 3.5}, {4.8, 2.5}, {4.8, 1}, {3.6, 0}, {0, 0}, {0, 7}, {3.8, 7}, {5, 6}, {5, 4.5}, {3.6, 3.5}});
        break;
    }
    return p;
}

void draw_letter(QPainter& g, Memory m, qreal x, qreal y, qreal unit, const QColor& colour) {
    // Without NoBrush, QPainter would fill the open letter paths as if they were closed.
    g.setBrush(Qt::NoBrush);
    // A 1.6 px pen with mitred corners keeps strokes only one grid unit apart solid and distinct.
    g.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    g.drawPath(memory_letter(m, x, y, unit));
}

// A folder with a sheet of the memory's colour coming out of it.
void paint_open(QPainter& g, Memory m) {
    // Drawn back to front: folder back, sheet, letter, then the tilted front, which covers the
    // sheet from y 15.5 down. The letter ends at y 15, so it stays visible.
    const QColor c = memory_colour(m);
    // back of the folder with its tab
    g.setPen(QPen(QColor(0x8A, 0x6A, 0x1E), 1));
    g.setBrush(QColor(0xE8, 0xB9, 0x4A));
    QPainterPath back;
    // The .5 coordinates put 1 px outlines on pixel centres, so antialiasing keeps them sharp.
    back.moveTo(2.5, 7.5);
    back.lineTo(11.5, 7.5);
    back.lineTo(14.5, 10.5);
    back.lineTo(27.5, 10.5);
    back.lineTo(27.5, 28.5);
    back.lineTo(2.5, 28.5);
    back.closeSubpath();
    g.drawPath(back);
    // the sheet
    g.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(9.5, 2.5, 15, 18));
    g.setPen(Qt::NoPen);
    g.setBrush(c);
    // The colour band fills the sheet's top just inside its outline: x 10..24 within the outline's
    // 9.5..24.5.
    g.drawRect(QRectF(10, 3, 14, 3));
    // The letter spans x 14.5..19.5, centred on the sheet's middle at x 17.
    draw_letter(g, m, 14.5, 8, 1.0, c);
    // front of the folder, tilted open
    g.setPen(QPen(QColor(0x8A, 0x6A, 0x1E), 1));
    g.setBrush(QColor(0xF6, 0xD3, 0x6E));
    QPainterPath front;
    front.moveTo(6.5, 15.5);
    front.lineTo(30.5, 15.5);
    front.lineTo(27.5, 28.5);
    front.lineTo(2.5, 28.5);
    front.closeSubpath();
    g.drawPath(front);
}

// A disk of the memory's colour with its letter on the label.
void paint_save(QPainter& g, Memory m) {
    const QColor c = memory_colour(m);
    // The outline is the memory colour darkened; darker(160) divides its brightness by 1.6.
    g.setPen(QPen(c.darker(160), 1));
    g.setBrush(c);
    QPainterPath body;
    body.moveTo(3.5, 3.5);
    body.lineTo(25.5, 3.5);
    body.lineTo(28.5, 6.5);
    body.lineTo(28.5, 28.5);
    body.lineTo(3.5, 28.5);
    body.closeSubpath();
    g.drawPath(body);
    // shutter
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xD8, 0xDC, 0xE0));
    g.drawRect(QRectF(9, 4, 13, 8));
    g.setBrush(c.darker(140));
    g.drawRect(QRectF(17, 5.5, 3, 5));
    // label
    g.setPen(QPen(c.darker(160), 1));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(7.5, 15.5, 17, 12));
    // The letter spans x 13.5..18.5 and y 18..25, centred across the label's 7.5..24.5 span.
    draw_letter(g, m, 13.5, 18, 1.0, c);
}

// A chip seen from above: body with pins on two sides and the pin-1 notch.
void paint_chip(QPainter& g) {
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xA0, 0xA4, 0xA8));
    // Four pins per side at y 8, 13, 18 and 23. They are drawn before the body so the body hides
    // their inner ends: the left pins end at x 8 and the body starts at 7.5.
    for (int i = 0; i < 4; ++i) {
        g.drawRect(QRectF(3, 8 + i * 5, 5, 2));
        g.drawRect(QRectF(24, 8 + i * 5, 5, 2));
    }
    g.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    g.setBrush(QColor(0x3A, 0x3E, 0x44));
    g.drawRoundedRect(QRectF(7.5, 4.5, 17, 23), 1.5, 1.5);
    g.setBrush(QColor(0x60, 0x66, 0x6E));
    // This dot at the body's top left is the pin-1 notch.
    g.drawEllipse(QRectF(10, 7, 3, 3));
}

void paint_blank_check(QPainter& g) {
    paint_chip(g);
    // a lens over the chip
    g.setPen(QPen(QColor(0x1F, 0x5F, 0xBF), 2.5, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(21, 21), QPointF(29, 29));
    g.setBrush(QColor(255, 255, 255, 190));
    g.drawEllipse(QRectF(9, 9, 13, 13));
}

void paint_program(QPainter& g) {
    paint_chip(g);
    // an arrow into the chip
    const QColor c = memory_colour(Memory::BootLoader);
    g.setPen(QPen(c.darker(150), 1));
    g.setBrush(c);
    QPainterPath arrow;
    arrow.moveTo(13.5, 2.5);
    arrow.lineTo(18.5, 2.5);
    arrow.lineTo(18.5, 13.5);
    arrow.lineTo(23.5, 13.5);
    arrow.lineTo(16, 22.5);
    arrow.lineTo(8.5, 13.5);
    arrow.lineTo(13.5, 13.5);
    arrow.closeSubpath();
    g.drawPath(arrow);
}

QImage paint_picture(ToolPicture picture) {
    // Premultiplied ARGB filled with transparent, so everything outside the shapes is see-through;
    // antialiasing smooths the diagonal and curved edges.
    QImage image(kToolPictureSize, kToolPictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    // A ToolPicture not listed here yields the empty transparent image.
    switch (picture) {
    case ToolPicture::OpenRom: paint_open(g, Memory::Rom); break;
    case ToolPicture::SaveRom: paint_save(g, Memory::Rom); break;
    case ToolPicture::OpenEeprom: paint_open(g, Memory::Eeprom); break;
    case ToolPicture::SaveEeprom: paint_save(g, Memory::Eeprom); break;
    case ToolPicture::BlankCheck: paint_blank_check(g); break;
    case ToolPicture::Program: paint_program(g); break;
    case ToolPicture::OpenBootLoader: paint_open(g, Memory::BootLoader); break;
    case ToolPicture::SaveBootLoader: paint_save(g, Memory::BootLoader); break;
    }
    return image;
}

// Draws its picture the first time it is asked for (a hidden button never
// asks), then hands out the same pixmap; other sizes are scaled from it.
class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(ToolPicture picture) : picture_(picture) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The cache belongs to each engine. When the requested size matches, the cached pixmap
        // itself is returned without scaling.
        if (pixmap_.isNull()) pixmap_ = QPixmap::fromImage(paint_picture(picture_));
        QPixmap pm = size == pixmap_.size() ? pixmap_
                                            : pixmap_.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Only Disabled and Selected are derived by the style, using the application palette.
        // Normal and Active use the picture unchanged, as does any mode when there is no style.
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (QStyle* style = QApplication::style()) return style->generatedIconPixmap(mode, pm, &option);
        }
        Q_UNUSED(state);
        return pm;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Never reports more than 32: a 48x48 request gives 32x32, and a 16x24 request gives
        // 16x16.
        return QSize(kToolPictureSize, kToolPictureSize).scaled(size, Qt::KeepAspectRatio).boundedTo(
            QSize(kToolPictureSize, kToolPictureSize));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(kToolPictureSize, kToolPictureSize)};
    }
    // The copy carries the same picture and any pixmap already painted.
    QIconEngine* clone() const override { return new PictureEngine(*this); }
    QString key() const override { return QStringLiteral("quillon-tool-picture"); }

private:
    ToolPicture picture_;
    QPixmap pixmap_;
};

} // namespace

// QIcon takes ownership of the engine and deletes it with the last copy of the icon.
QIcon tool_picture(ToolPicture picture) { return QIcon(new PictureEngine(picture)); }
