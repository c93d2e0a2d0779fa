// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <unistd.h>

#include <QIcon>
#include <QResource>
#include <QtTest>
#include <algorithm>

#include "program/ProgramIcon.h"
#include "program/Resources.h"
#include "support/TestMain.h"
#include "toolkit/MouseIcon.h"
#include "toolkit/Picture.h"

// The pictures on screen at start are shown from pixels decoded at build time;
// they must be the very pixels the committed pictures decode to.
class DecodedPicturesTest : public QObject {
    Q_OBJECT

    // How many of the whole pages in [from, from + bytes) this process has in
    // memory, as its page table says.
    static int pagesInMemory(const uchar* from, qint64 bytes) {
        const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
        const quintptr first = (quintptr(from) + page - 1) / page;
        const quintptr end = (quintptr(from) + quintptr(bytes)) / page;
        const int map = open("/proc/self/pagemap", O_RDONLY);
        int present = 0;
        for (quintptr p = first; p < end; ++p) {
            quint64 entry = 0;
            if (pread(map, &entry, sizeof entry, off_t(p * sizeof entry)) != sizeof entry) {
                present = -1;
                break;
            }
            if (entry >> 63) ++present;
        }
        close(map);
        return present;
    }

private slots:
    void initTestCase() { initResources(); }

    void shownInPlacePixelForPixel_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QImage::Format>("kept");
        // The start window's picture at one byte a pixel, its colours all
        // fitting a palette; the others as the screen has them.
        QTest::newRow("start background")
            << QStringLiteral(":/assets/start.gif") << QImage::Format_Indexed8;
        QTest::newRow("quiz background")
            << QStringLiteral(":/assets/quiz.gif") << QImage::Format_RGB32;
        QTest::newRow("stored word-list page")
            << QStringLiteral(":/assets/list01-first.jpg") << QImage::Format_RGB32;
        QTest::newRow("word-list page")
            << QStringLiteral(":/assets/lists/02.gif") << QImage::Format_Indexed8;
    }

    void shownInPlacePixelForPixel() {
        QFETCH(QString, path);
        QFETCH(QImage::Format, kept);
        QVERIFY(QResource(QStringLiteral(":/decoded") + path.mid(1)).isValid());
        const QImage decoded = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!decoded.isNull());
        const QImage image = tk::loadImage(path);
        QCOMPARE(image.format(), kept);
        QVERIFY(image.convertToFormat(QImage::Format_RGB32) == decoded);
        QVERIFY(tk::loadPicture(path).toImage().convertToFormat(QImage::Format_RGB32) == decoded);
    }

    // Once no window shows a picture decoded in place, its pages of the
    // program's file leave the process's memory; shown again, it is whole.
    void pagesOfAPictureNoLongerShownAreGivenBack() {
        const QString path = QStringLiteral(":/assets/quiz.gif");
        const QResource raw(QStringLiteral(":/decoded") + path.mid(1));
        const QImage before = QImage(path).convertToFormat(QImage::Format_RGB32);
        const uchar* pixels = nullptr;
        qint64 bytes = 0;
        {
            const QImage shown = tk::loadImage(path);
            pixels = shown.constBits();
            bytes = shown.sizeInBytes();
            QVERIFY(pixels > raw.data() && pixels + bytes <= raw.data() + raw.size());
            QVERIFY(shown.convertToFormat(QImage::Format_RGB32) == before);
            QVERIFY(pagesInMemory(pixels, bytes) > 50);
        }
        QCOMPARE(pagesInMemory(pixels, bytes), 0);
        QVERIFY(tk::loadImage(path).convertToFormat(QImage::Format_RGB32) == before);
    }

    // A picture decoded, or copied from its pixels in place, leaves none of
    // the program file's pages it was read from in memory; read again, it is
    // whole.
    void pagesAPictureWasReadFromAreGivenBack_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("readFrom");
        QTest::newRow("decoded") << QStringLiteral(":/assets/lists/05@2x.gif")
                                 << QStringLiteral(":/assets/lists/05@2x.gif");
        QTest::newRow("copied from its pixels in place")
            << QStringLiteral(":/assets/lists/05.gif")
            << QStringLiteral(":/decoded/assets/lists/05.gif");
    }

    void pagesAPictureWasReadFromAreGivenBack() {
        QFETCH(QString, path);
        QFETCH(QString, readFrom);
        const QResource stored(readFrom);
        QVERIFY(stored.size() > 5 * 4096);
        const QImage once = tk::loadPicture(path).toImage();
        QVERIFY(!once.isNull());
        QCOMPARE(pagesInMemory(stored.data(), stored.size()), 0);
        QCOMPARE(tk::loadPicture(path).toImage(), once);
    }

    // The windows' icon is the menu's, at every size the menus get, each
    // shown in place and pixel for pixel as its file decodes.
    void windowIconIsTheMenuIconAtEverySize() {
        const QIcon icon = programIcon();
        QList<QSize> sizes = icon.availableSizes();
        std::sort(sizes.begin(), sizes.end(),
                  [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
        QList<QSize> expected;
        for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) expected << QSize(n, n);
        QCOMPARE(sizes, expected);
        for (const QSize& size : expected) {
            const QString path = QStringLiteral(":/assets/icons/zenthar-%1.png").arg(size.width());
            QVERIFY2(QResource(QStringLiteral(":/decoded") + path.mid(1)).isValid(),
                     qPrintable(path));
            QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                     QImage(path).convertToFormat(QImage::Format_ARGB32));
        }
    }

    // The hand is drawn from its pixels in place, see-through parts and hot
    // spot as its file gives them.
    void handCursorShownInPlace() {
        const QString path = QStringLiteral(":/assets/hand.cur");
        QVERIFY(QResource(QStringLiteral(":/decoded") + path.mid(1)).isValid());
        const QCursor hand = tk::mouseIcon(path);
        QCOMPARE(hand.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(path).convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(hand.hotSpot(), QPoint(12, 1));
    }

    // Pictures without decoded pixels go through their decoder as before.
    void otherPicturesAreDecoded_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("sharper word-list page") << QStringLiteral(":/assets/lists/02@2x.gif");
        QTest::newRow("clue with transparency") << QStringLiteral(":/assets/clues/001.gif");
    }

    void otherPicturesAreDecoded() {
        QFETCH(QString, path);
        QVERIFY(!QResource(QStringLiteral(":/decoded") + path.mid(1)).isValid());
        const QImage picture = tk::loadImage(path);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(tk::loadImage(path).constBits(), picture.constBits());  // decoded once
    }

    // A picture asked for again is decoded again: nothing keeps one that no
    // control shows.
    void pictureIsKeptByNoCache() {
        const QString path = QStringLiteral(":/assets/words/120.gif");
        const QPixmap first = tk::loadPicture(path);
        QCOMPARE(first.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QVERIFY(tk::loadPicture(path).cacheKey() != first.cacheKey());
    }

    void missingPictureIsNull() {
        QVERIFY(tk::loadPicture(QStringLiteral(":/assets/none.gif")).isNull());
        QVERIFY(tk::loadPictures(QStringLiteral(":/assets/none.gif")).isEmpty());
        QVERIFY(tk::loadImage(QStringLiteral(":/assets/none.gif")).isNull());
    }
};

ZENTHAR_TEST_MAIN(DecodedPicturesTest)
#include "test_decoded_pictures.moc"
