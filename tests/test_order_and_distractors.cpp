// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <set>

#include "support/Distractors.h"
#include "support/TestMain.h"
#include "vocabulary/Module1.h"
#include "vocabulary/Random.h"

using namespace Module1;

class OrderAndDistractorsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        resetForTesting();
        Random::setClockForTesting({});
    }
    void cleanup() { Random::setClockForTesting({}); }

    void drawsStayInTheHalfOpenUnitInterval() {
        Random::Randomize(0.25);
        for (int i = 0; i < 100000; ++i) {
            const float u = Random::Rnd();
            QVERIFY(u >= 0.0f && u < 1.0f);
        }
    }

    void reseedingWithTheSameNumberRepeatsTheDraws() {
        Random::Randomize(0.5);
        const float a = Random::Rnd(), b = Random::Rnd();
        Random::Randomize(0.5);
        QCOMPARE(Random::Rnd(), a);
        QCOMPARE(Random::Rnd(), b);
    }

    void shuffleGivesAPermutationEveryTime() {
        Random::setClockForTesting(Random::steppingClock(0, 1000));
        for (int run = 0; run < 200; ++run) {
            ShuffleOrder();
            QCOMPARE(intOrder.ubound(), 123);
            std::set<int> seen;
            for (int i = 1; i <= 123; ++i) seen.insert(intOrder(i));
            QCOMPARE(int(seen.size()), 123);
            QCOMPARE(*seen.begin(), 1);
            QCOMPARE(*seen.rbegin(), 123);
        }
    }

    void shuffleSeedsFromTheTimeOfDayToTheSecond() {
        Random::setClockForTesting([] { return QTime(12, 0, 0, 100); });
        ShuffleOrder();
        QList<int> first;
        for (int i = 1; i <= 123; ++i) first << intOrder(i);
        Random::setClockForTesting([] { return QTime(12, 0, 0, 900); });
        ShuffleOrder();
        QList<int> sameSecond;
        for (int i = 1; i <= 123; ++i) sameSecond << intOrder(i);
        QCOMPARE(sameSecond, first);
        Random::setClockForTesting([] { return QTime(12, 0, 1); });
        ShuffleOrder();
        QList<int> nextSecond;
        for (int i = 1; i <= 123; ++i) nextSecond << intOrder(i);
        QVERIFY(nextSecond != first);
    }

    void everyWordReachesEveryPosition() {
        Random::setClockForTesting(Random::steppingClock(0, 1000));
        std::vector<std::vector<bool>> reached(124, std::vector<bool>(124, false));
        int missing = 123 * 123;
        for (int run = 0; run < 20000 && missing > 0; ++run) {
            ShuffleOrder();
            for (int i = 1; i <= 123; ++i) {
                auto cell = reached[intOrder(i)][i];
                if (!cell) {
                    reached[intOrder(i)][i] = true;
                    --missing;
                }
            }
        }
        QCOMPARE(missing, 0);
    }

    void distractorIsEmptyOutsideTheBounds_data() {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("slot");
        QTest::newRow("word 0") << 0 << 0;
        QTest::newRow("word 124") << 124 << 1;
        QTest::newRow("word -5") << -5 << 2;
        QTest::newRow("slot -1") << 10 << -1;
        QTest::newRow("slot 4") << 10 << 4;
        QTest::newRow("word 123 slot 4") << 123 << 4;
    }
    void distractorIsEmptyOutsideTheBounds() {
        QFETCH(int, word);
        QFETCH(int, slot);
        LoadMeanings();
        QCOMPARE(PickDistractor(qint16(word), qint16(slot)), QString());
    }

    void distractorDrawsFromTheSlotsBand_data() {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // The first and the last word of each band, in every slot.
        const char* names = "ABCDE";
        for (int own = 0; own < 5; ++own) {
            for (int slot = 0; slot < 4; ++slot) {
                for (int word : {kBands[own].first, kBands[own].last}) {
                    const WordSpan from = kSlotBands[own][slot];
                    QTest::addRow("band %c word %d slot %d", names[own], word, slot)
                        << word << slot << from.first << from.last;
                }
            }
        }
    }
    void distractorDrawsFromTheSlotsBand() {
        QFETCH(int, word);
        QFETCH(int, slot);
        QFETCH(int, first);
        QFETCH(int, last);
        loadNumberedMeanings();
        Random::setClockForTesting(Random::steppingClock(0, 7));
        std::set<int> drawn;
        for (int i = 0; i < 3000; ++i) {
            const int r = PickDistractor(qint16(word), qint16(slot)).toInt();
            QVERIFY2(r >= first && r <= last, qPrintable(QString("drew %1").arg(r)));
            drawn.insert(r);
        }
        QCOMPARE(int(drawn.size()), last - first + 1);  // the whole band is reachable
    }

    void distractorReseedsFromTheTimer() {
        loadNumberedMeanings();
        Random::setClockForTesting([] { return QTime(8, 30, 15, 250); });
        const QString a = PickDistractor(5, 1);
        Random::Rnd();  // whatever happened in between, the timer reseed repeats the draw
        QCOMPARE(PickDistractor(5, 1), a);
    }

    void distractorReturnsTheMeaningText() {
        LoadMeanings();
        Random::setClockForTesting(Random::steppingClock(0, 13));
        // Band A slot 3 draws from words 101 to 115: only verb meanings.
        for (int i = 0; i < 200; ++i) QVERIFY(PickDistractor(1, 3).startsWith("to "));
    }
};

ZENTHAR_TEST_MAIN(OrderAndDistractorsTest)
#include "test_order_and_distractors.moc"
