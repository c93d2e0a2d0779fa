// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QtTest>
#include <optional>

#include "program/Resources.h"
#include "support/TestMain.h"

namespace {

const QRgb kGround = qRgb(0, 128, 0);

QString wordPath(int k) {
    return QStringLiteral(":/assets/words/%1.gif").arg(k, 3, 10, QLatin1Char('0'));
}
QString cluePath(int k) {
    return QStringLiteral(":/assets/clues/%1.gif").arg(k, 3, 10, QLatin1Char('0'));
}
QString pagePath(int n) {
    return QStringLiteral(":/assets/lists/%1.gif").arg(n, 2, 10, QLatin1Char('0'));
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a picture through Qt's readers, checking the format they recognise.
QImage decode(const QString& path, const QByteArray& format) {
    QImageReader reader(path);
    if (reader.format() != format) {
        qWarning() << path << "reads as" << reader.format();
        return {};
    }
    return reader.read();
}

// The colour that a GIF's graphic control block declares transparent, read
// from the file itself, as Qt's reader keeps only the alpha.
std::optional<QRgb> gifTransparentColour(const QByteArray& gif) {
    if (gif.size() < 13 || !gif.startsWith("GIF89a")) return std::nullopt;
    const auto byte = [&](int i) { return i < gif.size() ? int(uchar(gif[i])) : -1; };
    const int flags = byte(10);
    const int tableSize = (flags & 0x80) ? 2 << (flags & 7) : 0;
    int pos = 13 + 3 * tableSize;
    while (byte(pos) == 0x21) {  // extensions before the image
        const int label = byte(pos + 1);
        if (label == 0xf9 && (byte(pos + 3) & 1)) {
            const int index = byte(pos + 6);
            if (index >= tableSize) return std::nullopt;
            const int at = 13 + 3 * index;
            return qRgb(byte(at), byte(at + 1), byte(at + 2));
        }
        pos += 2;
        while (byte(pos) > 0) pos += byte(pos) + 1;
        ++pos;
    }
    return std::nullopt;
}

int colourCount(const QImage& img) {
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) colours.insert(img.pixel(x, y));
    return int(colours.size());
}

bool fullyOpaque(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 255) return false;
    return true;
}

// Separate pieces of ink, touching ones counted as one, in the picture's top rows.
int inkPiecesAbove(const QImage& img, int rows) {
    const auto ink = [&](int x, int y) { return qAlpha(img.pixel(x, y)) != 0; };
    QSet<QPoint> seen;
    int pieces = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!ink(x, y) || seen.contains(QPoint(x, y))) continue;
            ++pieces;
            QList<QPoint> todo{QPoint(x, y)};
            seen.insert(todo.first());
            while (!todo.isEmpty()) {
                const QPoint at = todo.takeLast();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint next = at + QPoint(dx, dy);
                        if (next.x() < 0 || next.x() >= img.width() || next.y() < 0 ||
                            next.y() >= rows || seen.contains(next) || !ink(next.x(), next.y()))
                            continue;
                        seen.insert(next);
                        todo << next;
                    }
            }
        }
    return pieces;
}

// The most rows in a row without ink between the picture's first and last inked rows.
int widestEmptyBand(const QImage& img) {
    int widest = 0, run = 0;
    bool started = false;
    for (int y = 0; y < img.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < img.width() && !ink; ++x) ink = qAlpha(img.pixel(x, y)) != 0;
        if (ink) {
            if (started) widest = std::max(widest, run);
            started = true;
            run = 0;
        } else {
            ++run;
        }
    }
    return widest;
}

bool isHint(int word) {
    return QList<int>{3, 67, 68, 69, 71, 100, 120}.contains(word);
}

bool isOpaqueHint(int word) {
    return word == 3 || word == 100 || word == 120;
}

// Every image of a picture file (an icon or cursor file holds several).
QList<QImage> imagesOf(const QString& path) {
    QImageReader reader(path);
    QList<QImage> images;
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        QImage image;
        if ((i > 0 && !reader.jumpToImage(i)) || !reader.read(&image)) return {};
        images << image;
    }
    return images;
}

// The picture as it shows on its green ground, with see-through pixels filled.
QImage onGround(const QImage& img) {
    QImage out(img.size(), QImage::Format_RGB32);
    out.fill(kGround);
    QImage pixels = img;
    pixels.setDevicePixelRatio(1);  // Qt reads "@2x" files as drawn for 2 device pixels
    QPainter(&out).drawImage(0, 0, pixels);
    return out;
}

// Mean difference of the two pictures, 0 to 255, over their colour channels.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// "words/001.gif" at scale 2 is "words/001@2x.gif".
QString atScale(const QString& path, int scale) {
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initResources(); }

    void wordPictures() {
        for (int k = 1; k <= 123; ++k) {
            const QString path = wordPath(k);
            const QImage img = decode(path, "gif");
            QVERIFY2(!img.isNull(), qPrintable(path));
            QVERIFY2(img.width() >= 24 && img.width() <= 571, qPrintable(path));
            QVERIFY2(img.height() >= 28 && img.height() <= 56, qPrintable(path));
            QVERIFY2(colourCount(img) <= 4, qPrintable(path));
            QCOMPARE(gifTransparentColour(bytesOf(path)), std::optional<QRgb>(kGround));
            // The ground around the script is see-through, the script itself is not.
            QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
            bool white = false;
            for (int y = 0; y < img.height() && !white; ++y)
                for (int x = 0; x < img.width() && !white; ++x)
                    white = img.pixel(x, y) == qRgb(255, 255, 255);
            QVERIFY2(white, qPrintable(path));
        }
        QCOMPARE(decode(wordPath(1), "gif").size(), QSize(25, 37));
        QCOMPARE(decode(wordPath(120), "gif").width(), 375);
    }

    // Marks over neighbouring letters stand apart rather than run into one
    // blot: above قُرْآنٌ the damma, the sukun, the madda and the tanwin.
    void marksStandApart() {
        const QImage img = decode(wordPath(62), "gif");
        QCOMPARE(inkPiecesAbove(img, img.height() / 3), 4);
    }

    // A suffix drawn alone beside its tatweel keeps its marks close over its
    // letters, not floating a third of the picture above them.
    void suffixMarksSitOnTheirLetters_data() {
        QTest::addColumn<int>("word");
        QTest::addRow("ـهُ") << 20;
        QTest::addRow("ـهُمْ") << 21;
    }

    void suffixMarksSitOnTheirLetters() {
        QFETCH(int, word);
        const QImage img = decode(wordPath(word), "gif");
        QVERIFY2(widestEmptyBand(img) <= img.height() / 6,
                 qPrintable(QString::number(widestEmptyBand(img))));
    }

    void cluePictures() {
        for (int k = 1; k <= 123; ++k) {
            const QString path = cluePath(k);
            const QImage img = decode(path, "gif");
            QVERIFY2(!img.isNull(), qPrintable(path));
            QVERIFY2(img.width() >= 32 && img.width() <= 255, qPrintable(path));
            QVERIFY2(img.height() >= 19 && img.height() <= 79, qPrintable(path));
            // The clue points at its word in gold; a hint has no word to point at.
            bool gold = false;
            for (int y = 0; y < img.height() && !gold; ++y)
                for (int x = 0; x < img.width() && !gold; ++x)
                    gold = img.pixel(x, y) == qRgb(226, 204, 110);
            QVERIFY2(gold != (isHint(k)), qPrintable(path));
            if (isOpaqueHint(k)) {
                QVERIFY2(!gifTransparentColour(bytesOf(path)), qPrintable(path));
                QVERIFY2(fullyOpaque(img), qPrintable(path));
                QCOMPARE(img.pixel(0, 0), kGround);
            } else {
                QCOMPARE(gifTransparentColour(bytesOf(path)), std::optional<QRgb>(kGround));
                QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
            }
        }
        QCOMPARE(decode(cluePath(1), "gif").size(), QSize(123, 39));
    }

    // The marked word is underlined in its gold as well as coloured, for the
    // reader who cannot tell gold from white: a clue's lowest gold is a
    // straight rule, not the tip of a letter.
    void cluesUnderlineTheirWord() {
        const QRgb gold = qRgb(226, 204, 110);
        for (int k = 1; k <= 123; ++k) {
            if (isHint(k)) continue;
            const QImage img = decode(cluePath(k), "gif");
            int lowest = -1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixel(x, y) == gold) lowest = y;
            int run = 0, longest = 0;
            for (int x = 0; lowest >= 0 && x < img.width(); ++x) {
                run = img.pixel(x, lowest) == gold ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            QVERIFY2(longest >= 6, qPrintable(QString("clue %1: %2 px").arg(k).arg(longest)));
        }
    }

    // Words 67 to 69 share their hint, so their clue pictures are one picture.
    void prophetsShareOneClue() {
        const QByteArray first = bytesOf(cluePath(67));
        QVERIFY(!first.isEmpty());
        QCOMPARE(bytesOf(cluePath(68)), first);
        QCOMPARE(bytesOf(cluePath(69)), first);
        QVERIFY(bytesOf(cluePath(71)) != first);
    }

    void wordListPages_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QSize>("size");
        const QSize sizes[] = {{578, 415}, {581, 244}, {580, 432}, {578, 372}, {576, 328},
                               {581, 337}, {581, 417}, {581, 305}, {581, 283}, {581, 244},
                               {581, 261}, {582, 404}, {581, 424}, {580, 378}, {579, 234}};
        for (int n = 1; n <= 15; ++n) QTest::addRow("list %d", n) << n << sizes[n - 1];
    }

    void wordListPages() {
        QFETCH(int, list);
        QFETCH(QSize, size);
        const QImage page = decode(pagePath(list), "gif");
        QCOMPARE(page.size(), size);
        QVERIFY(fullyOpaque(page));
        QVERIFY(!gifTransparentColour(bytesOf(pagePath(list))));
    }

    void noPictureBeyondTheLists() {
        QVERIFY(QFile::exists(wordPath(123)));
        QVERIFY(!QFile::exists(wordPath(0)));
        QVERIFY(!QFile::exists(wordPath(124)));
        QVERIFY(!QFile::exists(cluePath(124)));
        QVERIFY(QFile::exists(pagePath(15)));
        QVERIFY(!QFile::exists(pagePath(16)));
    }

    void firstEditionPage() {
        const QImage page = decode(QStringLiteral(":/assets/list01-first.jpg"), "jpeg");
        QCOMPARE(page.size(), QSize(560, 390));
        QVERIFY(fullyOpaque(page));
    }

    void windowPictures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("start") << QStringLiteral(":/assets/start.gif") << QSize(642, 550);
        QTest::newRow("quiz") << QStringLiteral(":/assets/quiz.gif") << QSize(642, 551);
    }

    void windowPictures() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage img = decode(path, "gif");
        QCOMPARE(img.size(), size);
        QVERIFY(fullyOpaque(img));
        QVERIFY(!gifTransparentColour(bytesOf(path)));
    }

    // The calm band of the start picture carries the buttons, the version
    // label and the text box: one plain colour across it.
    void startPictureIsCalmUnderItsButtons() {
        const QImage img = decode(QStringLiteral(":/assets/start.gif"), "gif");
        const QRgb band = img.pixel(160, 440);
        for (int y = 436; y <= 541; y += 5)
            for (int x = 40; x <= 600; x += 7) QCOMPARE(img.pixel(x, y), band);
    }

    void handCursor() {
        const QString path = QStringLiteral(":/assets/hand.cur");
        QImageReader reader(path);
        QVERIFY(reader.canRead());
        const QImage img = reader.read();
        QCOMPARE(img.size(), QSize(32, 32));
        // Hot spot at (12, 1), as the cursor file's directory entry states it.
        const QByteArray bytes = bytesOf(path);
        QCOMPARE(int(uchar(bytes[2])), 2);  // a cursor, not an icon
        QCOMPARE(int(uchar(bytes[10])) | int(uchar(bytes[11])) << 8, 12);
        QCOMPARE(int(uchar(bytes[12])) | int(uchar(bytes[13])) << 8, 1);
        // The fingertip is drawn there, with nothing above it.
        QCOMPARE(qAlpha(img.pixel(12, 1)), 255);
        QCOMPARE(qAlpha(img.pixel(12, 0)), 0);
        int white = 0, blue = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb c = img.pixel(x, y);
                if (qAlpha(c) == 255 && c == qRgb(255, 255, 255)) ++white;
                if (qAlpha(c) == 255 && qBlue(c) >= 128 && qRed(c) == 0 && qGreen(c) == 0) ++blue;
            }
        QVERIFY(white > 150);
        QVERIFY(blue > 20);
    }

    // Every picture has a twin for screens of 2 and 3 device pixels to each of
    // ours: the same kind of file, exactly that many times the size, the same
    // see-through colour, and the same picture when shrunk back, so neither
    // drifts from the other. The program's icon needs none: it holds sizes up
    // to 256 pixels itself.
    void sharperSources_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("scale");
        QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
        int pictures = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1Char('@')) || path.endsWith(QLatin1String(".qrc")) ||
                path.startsWith(QLatin1String(":/assets/icons/")))
                continue;
            ++pictures;
            for (int scale : {2, 3})
                QTest::addRow("%s@%dx", qPrintable(path), scale) << path << scale;
        }
        QVERIFY(pictures > 250);
    }

    void sharperSources() {
        QFETCH(QString, path);
        QFETCH(int, scale);
        const QString sharper = atScale(path, scale);
        QCOMPARE(QImageReader(sharper).format(), QImageReader(path).format());
        const QList<QImage> plain = imagesOf(path), sharp = imagesOf(sharper);
        QCOMPARE(sharp.size(), plain.size());
        QVERIFY(!plain.isEmpty());
        for (int i = 0; i < plain.size(); ++i) {
            QCOMPARE(sharp[i].size(), plain[i].size() * scale);
            QCOMPARE(fullyOpaque(sharp[i]), fullyOpaque(plain[i]));
            // The cursor is drawn pixel by pixel at each size; the rest, shrunk, lie
            // closer to their twin than their twin lies to itself moved by two pixels:
            // their edges are shaded at other steps, but nothing has moved or changed.
            if (path.endsWith(QLatin1String(".gif")) || path.endsWith(QLatin1String(".jpg"))) {
                const QImage twin = onGround(plain[i]);
                const QImage shrunk = onGround(sharp[i]).scaled(twin.size(), Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation);
                QImage moved(twin.size(), QImage::Format_RGB32);
                moved.fill(twin.pixel(0, 0));
                QPainter(&moved).drawImage(2, 0, twin);
                const double difference = meanDifference(shrunk, twin);
                const double twoPixelsOff = meanDifference(moved, twin);
                QVERIFY2(
                    difference < twoPixelsOff,
                    qPrintable(
                        QStringLiteral("%1, two pixels off %2").arg(difference).arg(twoPixelsOff)));
            }
        }
        if (path.endsWith(QLatin1String(".gif"))) {
            QCOMPARE(gifTransparentColour(bytesOf(sharper)), gifTransparentColour(bytesOf(path)));
            const auto paletteSize = [](const QByteArray& gif) { return 2 << (gif[10] & 7); };
            QCOMPARE(paletteSize(bytesOf(sharper)), paletteSize(bytesOf(path)));
        }
    }

    // The sharper hand points from the same fingertip.
    void sharperHandCursor() {
        for (int scale : {2, 3}) {
            const QString path = atScale(QStringLiteral(":/assets/hand.cur"), scale);
            const QByteArray bytes = bytesOf(path);
            QCOMPARE(int(uchar(bytes[2])), 2);
            const QPoint hotSpot(int(uchar(bytes[10])) | int(uchar(bytes[11])) << 8,
                                 int(uchar(bytes[12])) | int(uchar(bytes[13])) << 8);
            QCOMPARE(QPoint(hotSpot.x() / scale, hotSpot.y() / scale), QPoint(12, 1));
            const QImage img = QImageReader(path).read();
            QCOMPARE(qAlpha(img.pixel(hotSpot)), 255);
            QCOMPARE(qAlpha(img.pixel(hotSpot - QPoint(0, 1))), 0);
        }
    }
};

ZENTHAR_TEST_MAIN(PicturesTest)
#include "test_pictures.moc"
