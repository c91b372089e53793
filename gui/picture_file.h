#pragma once
// The pictures the program reads from its folder (the title pictures, the
// package pictures of the chip selection).
#include <QImage>
#include <QString>
#include <cstddef>

// The most bytes a picture file may hold: well above the bitmaps of the labels
// that show them (the largest label, the package picture's of 369 x 329 pixels,
// takes a bitmap of some 356 KiB at 24 bits a pixel).
inline constexpr size_t kMaxPictureBytes = 1u << 20;

// The picture at path, read whole through the bounded file reader before it is
// decoded (format as QImage::fromData takes it; none: by its content). Only a
// regular file of at most kMaxPictureBytes is read: a named pipe, a device or a
// folder under the name is refused without waiting on it. A null image when the
// file cannot be read or decoded.
QImage read_picture(const QString& path, const char* format = nullptr);
