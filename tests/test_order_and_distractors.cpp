// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <set>

#include "support/Distractors.h"
#include "support/TestMain.h"
#include "vocabulary/Module1.h"
#include "vocabulary/Random.h"

using namespace Module1;

// Checks Random's draws and reseeding, that ShuffleOrder permutes words 1 to 123 into intOrder,
// and PickDistractor's bounds and bands.
class OrderAndDistractorsTest : public QObject {
    Q_OBJECT

private slots:
    // Clears any pinned clock before and after each test, and resets the module state through
    // resetForTesting.
    void init() {
        resetForTesting();
        Random::setClockForTesting({});
    }
    void cleanup() { Random::setClockForTesting({}); }

    void drawsStayInTheHalfOpenUnitInterval() {
        // After seeding with 0.25, 100,000 draws must all lie in [0, 1): zero is allowed and one
        // never is.
        Random::Randomize(0.25);
        for (int i = 0; i < 100000; ++i) {
            const float u = Random::Rnd();
            QVERIFY(u >= 0.0f && u < 1.0f);
        }
    }

    // Reseeding with the same number restarts the sequence, so the two draws after the second
    // Randomize(0.5) equal the first two.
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
            // intOrder is read from index 1 to 123. A set of 123 distinct values whose smallest is
            // 1 and largest is 123 can only be 1..123, so each run is a permutation.
            QCOMPARE(intOrder.ubound(), 123);
            std::set<int> seen;
            for (int i = 1; i <= 123; ++i) seen.insert(intOrder(i));
            QCOMPARE(int(seen.size()), 123);
            QCOMPARE(*seen.begin(), 1);
            QCOMPARE(*seen.rbegin(), 123);
        }
    }

    // 12:00:00.100 and 12:00:00.900 fall in the same second and must give the same order, while
    // 12:00:01 must differ. The milliseconds therefore play no part in the seed.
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

    // A run's order follows from its second of the day alone, draw for draw.
    void shuffleOfASecondIsFixed_data() {
        // Three whole orders pinned to midnight, noon and the last second of the day. A change to
        // how the seed or the draws are made shows up here as a different string.
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("order");
        QTest::newRow("00:00:00")
            << QTime(0, 0, 0)
            << QString(
                   "74 82 120 79 116 9 98 77 117 17 1 7 57 13 21 103 31 86 84 72 22 24 58 62 "
                   "45 42 10 112 14 95 50 40 92 90 119 44 122 78 54 121 68 20 87 67 4 123 11 65 "
                   "41 19 88 49 38 18 85 71 8 6 80 16 104 25 60 94 110 107 105 70 63 15 43 96 "
                   "3 118 114 12 29 28 73 37 102 27 91 52 106 51 61 33 5 23 47 75 101 81 26 83 "
                   "35 36 69 2 109 66 100 59 53 56 113 34 48 55 97 89 32 64 108 76 39 115 99 46 "
                   "30 111 93");
        QTest::newRow("12:00:00")
            << QTime(12, 0, 0)
            << QString(
                   "47 93 32 3 61 48 58 83 86 33 90 44 108 50 2 20 123 53 79 54 100 34 10 16 "
                   "113 73 89 9 30 111 118 116 112 69 24 115 43 51 60 88 109 67 96 74 64 17 7 6 "
                   "98 63 57 31 119 8 15 62 27 117 55 94 72 37 70 19 101 95 23 103 105 104 120 18 "
                   "71 121 22 81 77 26 78 28 38 45 59 14 41 5 35 56 75 42 65 1 92 68 12 97 "
                   "25 91 99 11 107 114 13 40 21 46 106 102 66 52 84 29 36 110 122 4 85 49 80 87 "
                   "82 76 39");
        QTest::newRow("23:59:59")
            << QTime(23, 59, 59)
            << QString(
                   "68 13 3 105 99 87 28 95 21 53 78 69 89 108 76 58 12 19 64 66 79 25 32 20 "
                   "65 61 118 81 56 15 17 106 93 42 98 16 45 83 80 24 27 71 122 96 43 6 119 104 "
                   "120 107 123 23 57 62 26 5 10 84 90 86 7 103 115 50 88 91 33 102 63 110 55 48 "
                   "60 72 85 82 46 34 116 47 114 44 73 14 37 117 39 29 74 77 121 94 40 36 31 97 "
                   "70 100 75 54 18 22 8 52 112 41 113 1 2 109 35 4 11 111 9 59 92 51 101 67 "
                   "30 49 38");
    }
    void shuffleOfASecondIsFixed() {
        QFETCH(QTime, time);
        QFETCH(QString, order);
        Random::setClockForTesting([time] { return time; });
        ShuffleOrder();
        QStringList shuffled;
        for (int i = 1; i <= 123; ++i) shuffled << QString::number(intOrder(i));
        QCOMPARE(shuffled.join(' '), order);
    }

    void everyWordReachesEveryPosition() {
        Random::setClockForTesting(Random::steppingClock(0, 1000));
        // The grid is indexed [word][position] with size 124, so indices 1 to 123 are used
        // directly. missing starts at 123 × 123 = 15,129 pairs and counts down. The loop stops
        // once every pair is reached, or after 20,000 shuffles.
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

    // Words outside 1 to 123 and slots outside 0 to 3 must give an empty string, including the
    // corner of word 123 with slot 4.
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
        // For each of the five bands and each of the four slots, the band's first and last word
        // are tested. kSlotBands[own][slot] gives the span that slot draws from, which makes 5 × 4
        // × 2 = 40 rows.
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
        // With numbered meanings, toInt gives the drawn word number. Over 3,000 draws, each must
        // stay within [first, last], and the set size must equal the band width, so every word in
        // the band is drawn at least once.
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
        // With the clock fixed, PickDistractor reseeds from it on each call. The extra Rnd()
        // between the two calls therefore cannot change the second result.
        Random::setClockForTesting([] { return QTime(8, 30, 15, 250); });
        const QString a = PickDistractor(5, 1);
        Random::Rnd();  // whatever happened in between, the timer reseed repeats the draw
        QCOMPARE(PickDistractor(5, 1), a);
    }

    void distractorReturnsTheMeaningText() {
        // LoadMeanings loads the meaning texts themselves, so a draw returns text such as "to …"
        // rather than a word number.
        LoadMeanings();
        Random::setClockForTesting(Random::steppingClock(0, 13));
        // Band A slot 3 draws from words 101 to 115: only verb meanings.
        for (int i = 0; i < 200; ++i) QVERIFY(PickDistractor(1, 3).startsWith("to "));
    }
};

ZENTHAR_TEST_MAIN(OrderAndDistractorsTest)
#include "test_order_and_distractors.moc"
