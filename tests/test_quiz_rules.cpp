// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "quiz/MotivationalTip.h"
#include "quiz/Scoring.h"
#include "quiz/SetRules.h"
#include "support/TestMain.h"
#include "vocabulary/Module1.h"

using namespace quiz;

namespace {

// Puts word number k at position k (or 124 - k), so the expected sums can be
// read straight off the word table.
void useOrder(bool reversed) {
    // Swaps in a fresh 123-entry order table read from position 1, so the old order is dropped;
    // reversed puts word 123 at position 1 and word 1 at position 123, and the set sums then come
    // from the far end of the word table.
    Module1::intOrder = Module1::Table<qint16>(123);
    for (int i = 1; i <= 123; ++i)
        Module1::intOrder(i) = static_cast<qint16>(reversed ? 124 - i : i);
}

}  // namespace

class QuizRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Module1 holds the loaded tables as shared state and setMaxScore overwrites the order table,
    // so each test puts the module back before the next one reads it.
    void cleanup() { Module1::resetForTesting(); }

    // Sets 1 to 9 end on multiples of 12 and set 10 runs from 109 to 123, so 120 is a multiple of
    // 12 yet no end, and 132 and 144 lie past the last word; every row here other than the ten
    // ends expects set 0.
    void setEnds_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("set");
        const int ends[] = {12, 24, 36, 48, 60, 72, 84, 96, 108, 123};
        for (int s = 1; s <= 10; ++s) {
            QTest::addRow("end of set %d", s) << ends[s - 1] << s;
        }
        for (int position : {-12, 0, 1, 11, 13, 23, 107, 109, 120, 121, 122, 124, 132, 144}) {
            QTest::addRow("position %d", position) << position << 0;
        }
    }
    // IsSetEnd must agree with SetEndNumber: true exactly where the latter names a set.
    void setEnds() {
        QFETCH(int, position);
        QFETCH(int, set);
        QCOMPARE(SetEndNumber(position), qint16(set));
        QCOMPARE(IsSetEnd(position), set != 0);
    }

    // The maxima grow set by set because each sums the counts at every position from 1 to the
    // set's end; set 10 covers all 123 words, so both orders give the same 41684. Sets outside 1
    // to 10 give 0.
    void setMaxScore_data() {
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("max");
        const int inWordOrder[] = {7437,  8795,  15518, 23522, 25654,
                                   27865, 32409, 34291, 36140, 41684};
        const int reversedOrder[] = {5077,  7188,  9016,  13273, 15317,
                                     18012, 25089, 32889, 33241, 41684};
        for (int s = 1; s <= 10; ++s) {
            QTest::addRow("word order, set %d", s) << false << s << inWordOrder[s - 1];
            QTest::addRow("reversed order, set %d", s) << true << s << reversedOrder[s - 1];
        }
        for (int s : {-1, 0, 11, 12}) QTest::addRow("no set %d", s) << false << s << 0;
    }
    // The sums read each word's count, so the counts are loaded before the order is set.
    void setMaxScore() {
        QFETCH(bool, reversed);
        QFETCH(int, set);
        QFETCH(int, max);
        Module1::LoadCounts();
        useOrder(reversed);
        QCOMPARE(SetMaxScore(static_cast<qint16>(set)), qint32(max));
    }

    // HalfPointsScore adds half the count to the score and rounds the total, ties to the even
    // number: 0 + 347/2 = 173.5 gives 174, 1 + 173.5 = 174.5 gives 174, and 41000 + 29/2 = 41014.5
    // gives 41014. The rounding applies to the sum, not to the half alone.
    void halfPoints_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("173.5 goes up to even") << 0 << 347 << 174;
        QTest::newRow("174.5 goes down to even") << 1 << 347 << 174;
        QTest::newRow("175.5 goes up to even") << 2 << 347 << 176;
        QTest::newRow("even count halves exactly") << 0 << 1732 << 866;
        QTest::newRow("even count on a score") << 1001 << 1732 << 1867;
        QTest::newRow("count 0 keeps the score") << 57 << 0 << 57;
        QTest::newRow("0.5 goes down to 0") << 0 << 1 << 0;
        QTest::newRow("1.5 goes up to 2") << 1 << 1 << 2;
        QTest::newRow("largest count near the top") << 38658 << 3026 << 40171;
        QTest::newRow("tie near the top") << 41000 << 29 << 41014;
    }
    void halfPoints() {
        QFETCH(int, score);
        QFETCH(int, count);
        QFETCH(int, expected);
        QCOMPARE(HalfPointsScore(score, count), qint32(expected));
    }

    // PercentText gives score/max*100 to at most two decimals, with trailing zeros and a bare
    // point dropped (37.5, 100, 0) and ties going to the even hundredth: 97/800 = 12.125 gives
    // 12.12, 99/800 = 12.375 gives 12.38. 41683/41684 is about 99.998 and so shows 100.
    void percentText_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two thirds") << 2 << 3 << "66.67";
        QTest::newRow("one third") << 1 << 3 << "33.33";
        QTest::newRow("12.125 ties to 12.12") << 97 << 800 << "12.12";
        QTest::newRow("12.375 ties to 12.38") << 99 << 800 << "12.38";
        QTest::newRow("0.005 ties to 0") << 1 << 20000 << "0";
        QTest::newRow("0.015 ties to 0.02") << 3 << 20000 << "0.02";
        QTest::newRow("whole run") << 41684 << 41684 << "100";
        QTest::newRow("one decimal") << 3 << 8 << "37.5";
        QTest::newRow("two decimals") << 4127 << 10000 << "41.27";
        QTest::newRow("second decimal zero") << 41 << 200 << "20.5";
        QTest::newRow("nothing scored") << 0 << 7437 << "0";
        QTest::newRow("just below whole rounds up to 100") << 41683 << 41684 << "100";
        QTest::newRow("exact two decimals") << 9999 << 10000 << "99.99";
        QTest::newRow("above one half up") << 1 << 7 << "14.29";
        QTest::newRow("1.25 hundredths round down") << 5 << 40000 << "0.01";
    }
    void percentText() {
        QFETCH(int, score);
        QFETCH(int, max);
        QFETCH(QString, expected);
        QCOMPARE(PercentText(score, max), expected);
    }

    // A zero maximum is reported by throwing std::domain_error instead of producing a number.
    void percentOfNoMaximumIsAFailure() {
        QVERIFY_THROWS_EXCEPTION(std::domain_error, PercentText(0, 0));
    }

    // Each tip is pinned by its first words, its last words and its length in UTF-16 units, so any
    // edit to its text shows up here.
    void tips_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("length");
        QTest::newRow("1") << 1 << "Allah says in the Qur'an that He"
                           << "for it too." << 467;
        QTest::newRow("2") << 2 << "Allah says in the Qur'an repeatedly:"
                           << "of the words." << 274;
        QTest::newRow("3") << 3 << "The Prophet (peace be upon him)"
                           << "word of the Qur'an!" << 529;
        QTest::newRow("4") << 4 << "Never forget to beg Allah"
                           << "enjoy learning too." << 505;
        QTest::newRow("5") << 5 << "We ask Allah for guidance"
                           << "score above 95%." << 563;
        QTest::newRow("6") << 6 << "While talking about His beloved"
                           << "to learn the Qur'an!" << 473;
        QTest::newRow("7") << 7 << "Imagine your joy"
                           << "learning Qur'anic Arabic." << 379;
        QTest::newRow("8") << 8 << "Ar-Rahmaanu 'Allamal Qur'an:"
                           << "in this game itself." << 550;
        QTest::newRow("9") << 9 << "The Prophet pbuh was sent"
                           << "it comes to Qur'an." << 436;
        QTest::newRow("10") << 10 << "The frequently occurring words"
                            << "(in Salah and outside)." << 567;
    }
    void tips() {
        QFETCH(int, set);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, length);
        const QString tip = MotivationalTip(static_cast<qint16>(set));
        QVERIFY2(tip.startsWith(start), qPrintable(tip));
        QVERIFY2(tip.endsWith(end), qPrintable(tip));
        QCOMPARE(tip.size(), length);
        // Tips are single paragraphs: neither kind of line break may appear.
        QVERIFY(!tip.contains(QLatin1Char('\n')) && !tip.contains(QLatin1Char('\r')));
    }

    void tipsKeepTheirDoubledAndTripledSpaces() {
        QVERIFY(MotivationalTip(1).contains("admonition.'  To ponder"));
        QVERIFY(MotivationalTip(3).contains("(to others)'.   So, of all"));
        QVERIFY(MotivationalTip(9).contains("standard answer,  'I am busy!'"));
    }

    // Only sets 1 to 10 have a tip; others, up to the largest qint16, give an empty string.
    void noTipOutsideTheTenSets() {
        for (int set : {-1, 0, 11, 32767})
            QVERIFY(MotivationalTip(static_cast<qint16>(set)).isEmpty());
    }
};

ZENTHAR_TEST_MAIN(QuizRulesTest)
#include "test_quiz_rules.moc"
