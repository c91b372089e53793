/*
 * Reads a picture file whole through savefile::read, capped at kMaxPictureBytes, then decodes the
 * bytes with QImage::fromData; a failed read gives a null image.
 */
#include "gui/picture_file.h"

#include "platform/ini/savefile.h"

#include <QByteArray>
#include <QFile>

QImage read_picture(const QString& path, const char* format) {
    const savefile::ReadResult file = savefile::read(QFile::encodeName(path).toStdString(), kMaxPictureBytes);
    if (!file) return {};
    return QImage::fromData(QByteArrayView(file.data.data(), qsizetype(file.data.size())), format);
}
