// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QtTest>

#include "support/TestMain.h"
#include "toolkit/Controls.h"
#include "toolkit/Picture.h"

using namespace tk;

namespace {

// Black and white pixels side by side: the hardest picture to stretch.
QPixmap stripes() {
    QImage image(4, 1, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x) image.setPixel(x, 0, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return QPixmap::fromImage(image);
}

// The widget as a screen with this scale factor shows it, in device pixels.
QImage rendered(QWidget* w, qreal ratio) {
    QPixmap target(w->size() * ratio);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::transparent);
    w->render(&target);
    return target.toImage();
}

bool hasGrey(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int g = qGray(image.pixel(x, y));
            if (g > 20 && g < 235) return true;
        }
    return false;
}

// A picture of one colour, or a checker board of two, `scale` times 4 x 2.
QImage fixture(int scale, QRgb a, QRgb b) {
    QImage image(4 * scale, 2 * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, (x + y) % 2 ? a : b);
    return image;
}

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    // Unscaled, a picture shows pixel for pixel; scaled, its edges are
    // stretched smoothly instead of as blocks of repeated pixels.
    void picturesStretchSmoothly() {
        Image image;
        image.setPicture(stripes());
        QCOMPARE(image.size(), QSize(4, 1));
        const QImage once = rendered(&image, 1);
        QCOMPARE(once.convertToFormat(QImage::Format_RGB32), stripes().toImage());
        const QImage twice = rendered(&image, 2);
        QCOMPARE(twice.size(), QSize(8, 2));
        QVERIFY(hasGrey(twice, twice.rect()));

        PictureBox box;
        box.setPicture(stripes());
        QCOMPARE(box.size(), QSize(6, 3));
        const QImage boxOnce = rendered(&box, 1);
        QCOMPARE(boxOnce.copy(1, 1, 4, 1).convertToFormat(QImage::Format_RGB32),
                 stripes().toImage());
        const QImage boxTwice = rendered(&box, 2);
        // The border keeps its place: the picture starts one pixel in.
        QVERIFY(hasGrey(boxTwice, QRect(2, 2, 8, 2)));
        QCOMPARE(qGray(boxTwice.pixel(0, 0)), qGray(boxOnce.pixel(0, 0)));
    }

    // A picture loaded by path shows, on a screen of 2 or 3 device pixels to
    // each of ours, the file beside it drawn for that screen, pixel for pixel;
    // between, the next larger shrunk; at 1, its own pixels. The choice is
    // made at every paint, so a window moved to another screen redraws for it.
    void sharperFileForEachRatio() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.png"));
        const QImage plain = fixture(1, qRgb(255, 0, 0), qRgb(255, 0, 0));
        const QImage twice = fixture(2, qRgb(0, 0, 0), qRgb(255, 255, 255));
        const QImage thrice = fixture(3, qRgb(0, 0, 255), qRgb(255, 255, 0));
        QVERIFY(plain.save(path) && twice.save(sourceAtScale(path, 2)) &&
                thrice.save(sourceAtScale(path, 3)));
        QCOMPARE(sourceAtScale(path, 2), dir.filePath(QStringLiteral("p@2x.png")));

        Image image;
        image.setPicture(loadPicture(path));
        QCOMPARE(image.size(), QSize(4, 2));
        const auto shown = [&](qreal ratio) {
            QImage pixels = rendered(&image, ratio).convertToFormat(QImage::Format_RGB32);
            pixels.setDevicePixelRatio(1);
            return pixels;
        };
        QCOMPARE(shown(1), plain);
        QCOMPARE(shown(2), twice);
        QCOMPARE(shown(3), thrice);
        const QImage between = shown(1.5);
        QCOMPARE(between.size(), QSize(6, 3));
        QVERIFY(hasGrey(between, between.rect()));  // the checker board shrunk, not red
        QCOMPARE(qRed(between.pixel(1, 1)), qGreen(between.pixel(1, 1)));
        QCOMPARE(shown(2), twice);  // and back again
        QCOMPARE(shown(1), plain);

        // Without a file of its own for the screen, the picture is stretched.
        const QString alone = dir.filePath(QStringLiteral("q.png"));
        QVERIFY(plain.save(alone) && twice.save(sourceAtScale(alone, 2)));
        image.setPicture(loadPicture(alone));
        QCOMPARE(shown(2), twice);
        QCOMPARE(shown(3), fixture(3, qRgb(255, 0, 0), qRgb(255, 0, 0)));
    }

    // A text box keeps all four sides of its frame at every scale, also
    // where its place falls between two device pixels.
    void textBoxFrameWholeOnEverySide_data() {
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) QTest::addRow("%g", ratio) << ratio;
    }
    void textBoxFrameWholeOnEverySide() {
        QFETCH(qreal, ratio);
        QWidget panel;
        panel.resize(120, 80);
        QPalette green = panel.palette();
        green.setColor(QPalette::Window, QColor(0, 128, 0));
        panel.setPalette(green);
        panel.setAutoFillBackground(true);
        TextBox box(&panel);
        box.setGeometry(35, 11, 60, 50);
        box.setBackColor(rgb(0, 128, 0));
        box.setVerticalScrollBar(true);
        const QImage image = rendered(&panel, ratio);
        const QRect device(QPointF(35 * ratio, 11 * ratio).toPoint(),
                           QPointF(95 * ratio, 61 * ratio).toPoint() - QPoint(1, 1));
        const auto frameIn = [&](QRect strip) {
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                for (int x = strip.left(); x <= strip.right(); ++x)
                    if (image.pixel(x, y) != qRgb(0, 128, 0)) return true;
            return false;
        };
        const int mid = device.center().y();
        QVERIFY2(frameIn(QRect(device.left() - 1, mid, 3, 1)), "left");
        QVERIFY2(frameIn(QRect(device.right() - 1, mid, 3, 1)), "right");
        QVERIFY2(frameIn(QRect(device.center().x() - 8, device.top() - 1, 1, 3)), "top");
        QVERIFY2(frameIn(QRect(device.center().x() - 8, device.bottom() - 1, 1, 3)), "bottom");
    }

    // The outline of a shape is equally thick on all four sides at any scale.
    void shapeOutlineWholeOnEverySide_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }
    void shapeOutlineWholeOnEverySide() {
        QFETCH(qreal, ratio);
        Shape shape;
        shape.setBorderColor(rgb(255, 0, 0));
        shape.resize(20, 10);
        const QImage image = rendered(&shape, ratio);
        const int r = static_cast<int>(ratio);
        const int w = image.width();
        const int h = image.height();
        auto red = [&](int x, int y) { return image.pixel(x, y) == qRgb(255, 0, 0); };
        for (int k = 0; k < r; ++k) {
            for (int x = 0; x < w; ++x) {
                QVERIFY2(red(x, k), qPrintable(QStringLiteral("top %1,%2").arg(x).arg(k)));
                QVERIFY2(red(x, h - 1 - k), qPrintable(QStringLiteral("bottom %1").arg(x)));
            }
            for (int y = 0; y < h; ++y) {
                QVERIFY2(red(k, y), qPrintable(QStringLiteral("left %1,%2").arg(k).arg(y)));
                QVERIFY2(red(w - 1 - k, y), qPrintable(QStringLiteral("right %1").arg(y)));
            }
        }
        QVERIFY(!red(r, h / 2));
        QVERIFY(!red(w - 1 - r, h / 2));
        QVERIFY(!red(w / 2, r));
        QVERIFY(!red(w / 2, h - 1 - r));
    }
};

ZENTHAR_TEST_MAIN(HighDpiTest)
#include "test_high_dpi.moc"
