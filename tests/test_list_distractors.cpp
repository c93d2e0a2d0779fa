// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "support/Distractors.h"
#include "support/TestMain.h"
#include "vocabulary/Module1.h"
#include "vocabulary/QuestionOptions.h"
#include "vocabulary/Random.h"
#include "wordlists/ListRanges.h"

using namespace Module1;
using vocabulary::pickListDistractor;

namespace {

// Pins the clock that Random reads to a fixed time, ms milliseconds after midnight. Setting the
// same time again makes PickDistractor repeat its draw, which is how the tests below replay a
// chosen draw.
void setClock(int ms) {
    Random::setClockForTesting([ms] { return QTime::fromMSecsSinceStartOfDay(ms); });
}

// The first clock reading at which PickDistractor gives this text.
int clockWhere(qint16 w, qint16 slot, const QString& text) {
    // Scans the whole day of 86,400,000 ms in steps of 13, which is about 6.6 million readings,
    // and stops at the first reading that draws the text. A text that is reachable only between
    // the steps is never found.
    for (int ms = 0; ms < 86400000; ms += 13) {
        setClock(ms);
        if (PickDistractor(w, slot) == text) return ms;
    }
    // -1 means that no scanned reading drew the text, so callers check ms >= 0 before they pin the
    // clock.
    return -1;
}

}  // namespace

class ListDistractorsTest : public QObject {
    Q_OBJECT

private slots:
    // Both init and cleanup give Random an empty clock, so a time pinned in one test does not
    // carry into the next.
    void init() {
        resetForTesting();
        Random::setClockForTesting({});
    }
    void cleanup() { Random::setClockForTesting({}); }

    void listsAreContiguousAndCoverEveryWordOnce_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Each row holds the first and last word of one list. Neighbouring rows meet with no gap,
        // for example list 1 ends at 12 and list 2 starts at 13, and the last row ends at word
        // 123.
        const int ranges[15][2] = {{1, 12},  {13, 19}, {20, 27},   {28, 34},   {35, 42},
                                   {43, 52}, {53, 64}, {65, 71},   {72, 77},   {78, 83},
                                   {84, 89}, {90, 99}, {100, 109}, {110, 117}, {118, 123}};
        for (int n = 1; n <= 15; ++n)
            QTest::addRow("list %d", n) << n << ranges[n - 1][0] << ranges[n - 1][1];
    }
    void listsAreContiguousAndCoverEveryWordOnce() {
        QFETCH(int, list);
        QFETCH(int, first);
        QFETCH(int, last);
        QCOMPARE(wordlists::listRange(list).firstWord, first);
        QCOMPARE(wordlists::listRange(list).lastWord, last);
        // List 1 has no list before it, so previousLast is 0 and its first word must be 1. For
        // list 3, the previous last word is 19, so its first word must be 20.
        const int previousLast = list == 1 ? 0 : wordlists::listRange(list - 1).lastWord;
        QCOMPARE(first, previousLast + 1);
    }

    void listOutsideOneToFifteenIsRefused() {
        // Both neighbours of the valid range 1 to 15 must throw std::out_of_range rather than
        // return a range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, wordlists::listRange(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, wordlists::listRange(16));
    }

    void textsReadAlikeWhenOnlyTheirBlanksDiffer_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("alike");
        // Only differences in blanks are ignored: a change of case ("Who?" against "who?") or of
        // letters still makes the texts differ.
        QTest::newRow("same") << "that"
                              << "that" << true;
        QTest::newRow("trailing blank") << "god "
                                        << "god" << true;
        QTest::newRow("doubled blank") << "an Egyptian  ruler"
                                       << "an Egyptian ruler" << true;
        QTest::newRow("different case") << "Who?"
                                        << "who?" << false;
        QTest::newRow("different words") << "when"
                                         << "then" << false;
    }
    void textsReadAlikeWhenOnlyTheirBlanksDiffer() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, alike);
        QCOMPARE(vocabulary::readsLike(a, b), alike);
    }

    // Without a clash the list quiz shows exactly what PickDistractor drew.
    void keepsPickDistractorsTextWhenNothingClashes() {
        loadNumberedMeanings();
        // At three times, from midnight to the last millisecond of the day, the placed list holds
        // only "60". With no clash, pickListDistractor must return PickDistractor's draw
        // unchanged.
        for (int ms : {0, 1234, 86399999}) {
            setClock(ms);
            const QString picked = PickDistractor(60, 2);
            QCOMPARE(pickListDistractor(60, 2, {QStringLiteral("60")}), picked);
        }
    }

    // Redraws come from the slot's own band and never from a clashing word.
    void redrawsStayInTheSlotsBandAndAvoidThePlacedTexts() {
        loadNumberedMeanings();
        for (qint16 w : {1, 30, 55, 90, 110, 123}) {
            for (qint16 slot = 0; slot < 4; ++slot) {
                // The span of words this slot draws from; every redraw has to land inside it.
                const WordSpan band = slotBand(w, slot);
                for (int ms = 0; ms < 300; ++ms) {
                    setClock(ms);
                    const QString drawn = PickDistractor(w, slot);
                    // The placed list holds the text PickDistractor just drew at this same clock,
                    // so every case must redraw. That makes 6 words × 4 slots × 300 readings =
                    // 7,200 checks; toInt reads the word number because the meanings are numbered.
                    const QStringList placed{QString::number(w), drawn};
                    const QString text = pickListDistractor(w, slot, placed);
                    QVERIFY2(!placed.contains(text), qPrintable(text));
                    QVERIFY2(text.toInt() >= band.first && text.toInt() <= band.last,
                             qPrintable(text));
                }
            }
        }
    }

    // Words 9 and 45 both mean "that": the question on word 9 must not offer it twice.
    void aDistractorReadingLikeTheCorrectMeaningIsDrawnAgain() {
        LoadMeanings();
        // Finds a time at which slot 0 of word 9 draws "that", the same text as the correct
        // meaning already placed.
        const int ms = clockWhere(9, 0, QStringLiteral("that"));
        QVERIFY(ms >= 0);
        setClock(ms);
        const QString text = pickListDistractor(9, 0, {QStringLiteral("that")});
        QVERIFY(!text.isEmpty());
        QVERIFY(text != QStringLiteral("that"));
    }

    // A word of band C can be offered "that" from band A and again from band B.
    void aDistractorReadingLikeAnEarlierDistractorIsDrawnAgain() {
        LoadMeanings();
        // Finds a time at which slot 1 of word 55 draws "that". It is placed beside word 55's own
        // meaning, as if an earlier slot had already offered "that".
        const int ms = clockWhere(55, 1, QStringLiteral("that"));
        QVERIFY(ms >= 0);
        setClock(ms);
        const QStringList placed{strMeaning(55), QStringLiteral("that")};
        const QString text = pickListDistractor(55, 1, placed);
        QVERIFY(!text.isEmpty());
        QVERIFY(!placed.contains(text));
    }
};

ZENTHAR_TEST_MAIN(ListDistractorsTest)
#include "test_list_distractors.moc"
