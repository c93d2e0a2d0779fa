// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>
#include <thread>
#include <vector>

#include "support/TestMain.h"
#include "toolkit/FontFamilies.h"

using tk::installedFamilyFor;

// Each test checks installedFamilyFor against Qt's own font matching: the name it returns must be
// one QFontDatabase lists, must pick the same font Qt picks, and must be the same from any thread.
class FontFamiliesTest : public QObject {
    Q_OBJECT

private slots:
    // Asking for the installed family must not change a single letter on
    // screen: it is the family Qt draws for the design's family anyway.
    void drawsWhatQtWouldDraw_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Arial") << "Arial" << false;
        QTest::newRow("Arial italic") << "Arial" << true;
        QTest::newRow("Tahoma") << "Tahoma" << false;
        QTest::newRow("Verdana") << "Verdana" << false;
        QTest::newRow("installed DejaVu Sans") << "DejaVu Sans" << false;
        QTest::newRow("installed Liberation Sans") << "Liberation Sans" << false;
    }
    // QFontInfo reports the font Qt actually resolved, so if family, style name and italic agree
    // for the asked family and the returned one, swapping one name for the other changes nothing
    // drawn.
    void drawsWhatQtWouldDraw() {
        QFETCH(QString, family);
        QFETCH(bool, italic);
        const QString installed = installedFamilyFor(family);
        // The returned name goes into the failure message, so an unlisted answer shows what it
        // was.
        QVERIFY2(QFontDatabase::families().contains(installed), qPrintable(installed));
        QFont asked(family, 10);
        asked.setItalic(italic);
        QFont direct(installed, 10);
        direct.setItalic(italic);
        const QFontInfo drawn(asked);
        const QFontInfo drawnDirect(direct);
        QCOMPARE(drawnDirect.family(), drawn.family());
        QCOMPARE(drawnDirect.styleName(), drawn.styleName());
        QCOMPARE(drawnDirect.italic(), drawn.italic());
    }

    // A family that is already installed comes back unchanged rather than being mapped to some
    // other family.
    void anInstalledFamilyIsItself() {
        for (const QString& family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Amiri")})
            QCOMPARE(installedFamilyFor(family), family);
    }

    // The start-up thread asks while the window code may ask too.
    void answersAlikeFromManyThreads() {
        // Eight threads ask for the same family at once, and the suite fails if any answer differs
        // from the first.
        const QString family = QStringLiteral("Courier New");
        std::vector<QString> answers(8);
        std::vector<std::thread> threads;
        // Each thread writes only its own element of answers and captures family by value, so
        // nothing is shared while they run; all are joined before any answer is read.
        for (QString& answer : answers)
            threads.emplace_back([&answer, family] { answer = installedFamilyFor(family); });
        for (std::thread& thread : threads) thread.join();
        QVERIFY(QFontDatabase::families().contains(answers.front()));
        for (const QString& answer : answers) QCOMPARE(answer, answers.front());
    }
};

ZENTHAR_TEST_MAIN(FontFamiliesTest)
#include "test_font_families.moc"
