// The package pictures that the chip selection dialog shows: each one draws its
// package, with one pin per pin of the package, on the sides where the package
// has them, and pin 1 marked.
#include "catalogue/catalogue.h"
#include "tests/support/test_support.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Pins are drawn in silver, pin 1's mark in red; nothing else has these colours.
constexpr QRgb kPin = qRgb(196, 200, 208);
constexpr QRgb kMark = qRgb(214, 40, 40);

struct Blob {
    QRect box;
    double cx = 0, cy = 0;
};

// The connected areas (4-neighbourhood) of one colour.
std::vector<Blob> blobs(const QImage& img, QRgb colour) {
    const int w = img.width(), h = img.height();
    std::vector<char> seen(size_t(w * h), 0);
    std::vector<Blob> out;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[size_t(y0 * w + x0)] || img.pixel(x0, y0) != colour) continue;
            Blob b;
            long n = 0;
            std::vector<QPoint> todo{{x0, y0}};
            seen[size_t(y0 * w + x0)] = 1;
            while (!todo.empty()) {
                QPoint p = todo.back();
                todo.pop_back();
                b.box |= QRect(p, QSize(1, 1));
                b.cx += p.x();
                b.cy += p.y();
                ++n;
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h) continue;
                    char& s = seen[size_t(q.y() * w + q.x())];
                    if (!s && img.pixel(q) == colour) {
                        s = 1;
                        todo.push_back(q);
                    }
                }
            }
            b.cx /= double(n);
            b.cy /= double(n);
            out.push_back(b);
        }
    return out;
}

QImage picture(const std::string& name) {
    QImage img;
    img.load(QString::fromStdString(testing_support::bin_dir() + "image/" + name), "BMP");
    return img.convertToFormat(QImage::Format_RGB32);
}

TEST(PackagePictures, EachDrawsItsPackage) {
    struct Case {
        const char* name;
        int pins;
        bool four_sides;
    };
    // One picture of each kind, from the smallest package to the largest.
    const Case cases[] = {
        {"k339b.bmp", 6, false},  {"k333.bmp", 8, false},  {"k358.bmp", 8, false}, {"k358t.bmp", 8, false},
        {"k348.bmp", 10, false},  {"k353b.bmp", 14, false}, {"k364.bmp", 16, false}, {"pp.bmp", 20, false},
        {"k858.bmp", 20, false},  {"k604.bmp", 24, false},  {"K887.bmp", 28, false}, {"k374.bmp", 20, true},
        {"k8504.bmp", 32, true},  {"k679.bmp", 32, true},   {"k6888.bmp", 48, true}, {"k305.bmp", 64, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = picture(c.name);
        ASSERT_FALSE(img.isNull());
        const auto pins = blobs(img, kPin);
        EXPECT_EQ(int(pins.size()), c.pins);
        // A pin of the upper or lower side stands upright, one of the left or right side lies.
        const auto lying = std::count_if(pins.begin(), pins.end(), [](const Blob& b) { return b.box.width() > b.box.height(); });
        EXPECT_EQ(int(lying), c.four_sides ? c.pins / 2 : 0);
        if (pins.empty()) continue;

        // Pin 1, seen from above: the leftmost of the lower row of a two-sided
        // package, the top one of the left side of a four-sided one.
        const Blob* first = &pins.front();
        for (const Blob& b : pins) {
            if (c.four_sides) {
                if (b.cx < first->cx - 1 || (b.cx < first->cx + 1 && b.cy < first->cy)) first = &b;
            } else if (b.cy > first->cy + 1 || (b.cy > first->cy - 1 && b.cx < first->cx)) {
                first = &b;
            }
        }
        // The red marks lie at pin 1: no other pin is as near to them.
        const auto marks = blobs(img, kMark);
        ASSERT_FALSE(marks.empty());
        for (const Blob& m : marks) {
            const auto dist = [&](const Blob& b) { return std::hypot(b.cx - m.cx, b.cy - m.cy); };
            const Blob* nearest = &*std::min_element(pins.begin(), pins.end(),
                                                     [&](const Blob& a, const Blob& b) { return dist(a) < dist(b); });
            EXPECT_EQ(nearest, first) << "mark at " << m.cx << "," << m.cy;
        }
    }
}

TEST(PackagePictures, EveryPictureOfTheCatalogueFillsThePictureBoxAndNoTwoAreAlike) {
    std::map<std::string, QImage> seen;
    for (std::string_view full : catalogue::all_picture_names()) {
        const std::string name(full.substr(full.rfind('\\') + 1));
        SCOPED_TRACE(name);
        const QImage img = picture(name);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(369, 329));
        for (const auto& [other, o] : seen) EXPECT_NE(img, o) << other;
        seen.emplace(name, img);
    }
    EXPECT_GE(seen.size(), 20u);
}

} // namespace
