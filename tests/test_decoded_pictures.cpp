#include <QIcon>
#include <QResource>
#include <QtTest>

#include "shell/Resources.h"
#include "shell/toolkit/Picture.h"
#include "support/TestMain.h"

// The window backgrounds are shown from pixels decoded at build time; they
// must be the very pixels the committed pictures decode to.
class DecodedPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initResources(); }

    void backgroundsShowTheirPicturesPixelForPixel_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("start") << QStringLiteral(":/assets/start.gif");
        QTest::newRow("quiz") << QStringLiteral(":/assets/quiz.gif");
    }

    void backgroundsShowTheirPicturesPixelForPixel() {
        QFETCH(QString, path);
        QVERIFY(QResource(QStringLiteral(":/decoded") + path.mid(1)).isValid());
        const QImage decoded = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!decoded.isNull());
        const QImage shown = tk::loadPicture(path).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), decoded.size());
        QVERIFY(shown == decoded);
    }

    // Every size of the program icon, as an icon reads them from its file.
    void iconKeepsEverySize() {
        const QString path = QStringLiteral(":/assets/book.ico");
        QVERIFY(QResource(QStringLiteral(":/decoded") + path.mid(1)).isValid());
        const QList<QPixmap> sizes = tk::loadPictures(path);
        const QIcon fromFile(path);
        QCOMPARE(sizes.size(), fromFile.availableSizes().size());
        for (const QPixmap& size : sizes) {
            QVERIFY(fromFile.availableSizes().contains(size.size()));
            QCOMPARE(size.toImage().convertToFormat(QImage::Format_ARGB32),
                     fromFile.pixmap(size.size()).toImage().convertToFormat(QImage::Format_ARGB32));
        }
    }

    // Pictures without decoded pixels go through their decoder as before.
    void otherPicturesAreDecoded() {
        const QString path = QStringLiteral(":/assets/clues/001.gif");
        QVERIFY(!QResource(QStringLiteral(":/decoded") + path.mid(1)).isValid());
        const QPixmap picture = tk::loadPicture(path);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                QPixmap(path).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QVERIFY(tk::loadPicture(QStringLiteral(":/assets/none.gif")).isNull());
    }
};

ZENTHAR_TEST_MAIN(DecodedPicturesTest)
#include "test_decoded_pictures.moc"
