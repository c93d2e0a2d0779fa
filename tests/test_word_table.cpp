// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "support/TestMain.h"
#include "vocabulary/Module1.h"

using namespace Module1;

namespace {

// One reference row: the word number (1 to 123), its meaning as UTF-8 text, and the count the game
// must hold for it.
struct ExpectedRow {
    int number;
    const char* meaning;
    int count;
};

// The meanings and counts as the game must teach them, kept apart from the
// program's own copy so that an accidental edit of either shows up here.
// clang-format off
const ExpectedRow kExpected[] = {
    {1, "no", 1732},
    {2, "did not", 347},
    {3, "will not", 104},
    {4, "not, no, what", 2155},
    {5, "not, other than", 147},
    {6, "except", 666},
    {7, "this", 225},
    {8, "these", 46},
    {9, "that", 427},
    {10, "those", 204},
    {11, "the one who", 304},
    {12, "those who", 1080},
    {13, "he", 481},
    {14, "they", 444},
    {15, "you", 81},
    {16, "you all", 135},
    {17, "I", 68},
    {18, "we", 86},
    {19, "she", 63},
    {20, "his, him", 0},
    {21, "their, them", 0},
    {22, "your, you (as object)", 0},
    {23, "your, you", 0},
    {24, "my", 0},
    {25, "me", 0},
    {26, "our, us", 0},
    {27, "her", 0},
    {28, "who?, the one who", 823},
    {29, "How?", 83},
    {30, "when", 239},
    {31, "when", 454},
    {32, "after", 196},
    {33, "then", 338},
    {34, "near, have", 197},
    {35, "for", 1367},
    {36, "from", 3026},
    {37, "with, about", 404},
    {38, "with", 163},
    {39, "in, with", 510},
    {40, "in", 1658},
    {41, "on", 1423},
    {42, "to, toward", 736},
    {43, "if, not", 628},
    {44, "indeed", 1297},
    {45, "that", 576},
    {46, "that indeed", 263},
    {47, "only, but", 146},
    {48, "if", 200},
    {49, "O!", 150},
    {50, "so that", 0},
    {51, "surely", 0},
    {52, "already", 409},
    {53, "first", 82},
    {54, "last", 40},
    {55, "Intensely Merciful", 57},
    {56, "Cherisher, sustainer, Lord", 970},
    {57, "Most forgiving", 91},
    {58, "All-Knowing", 162},
    {59, "All-Wise", 97},
    {60, "excessive", 74},
    {61, "Continually Merciful", 182},
    {62, "Qur’an", 70},
    {63, "earth", 461},
    {64, "sky; heaven", 310},
    {65, "messenger", 332},
    {66, "prophet", 75},
    {67, "Prophets of Allah", 127},
    {68, "Prophets of Allah", 152},
    {69, "Prophets of Allah", 225},
    {70, "Shaitaan, Satan", 88},
    {71, "Pharaoh (an Egyptian  ruler)", 74},
    {72, "The hereafter", 115},
    {73, "garden", 147},
    {74, "Hell", 77},
    {75, "torment, penalty, doom", 322},
    {76, "fire", 145},
    {77, "day", 393},
    {78, "Allah (O Allah)", 2702},
    {79, "One; any one", 85},
    {80, "god ", 34},
    {81, "book", 261},
    {82, "angel", 88},
    {83, "truth", 247},
    {84, "praise, thanks", 43},
    {85, "system of life; judgment", 92},
    {86, "prayer", 83},
    {87, "grace, bounty", 84},
    {88, "good", 31},
    {89, "good, better", 186},
    {90, "soul", 293},
    {91, "slave", 126},
    {92, "human being", 65},
    {93, "people, makind", 248},
    {94, "people", 383},
    {95, "world", 115},
    {96, "path, way", 176},
    {97, "path, way", 46},
    {98, "world", 73},
    {99, "wealth, money", 86},
    {100, "to do", 105},
    {101, "to open", 29},
    {102, "to make", 346},
    {103, "to help", 92},
    {104, "to create", 248},
    {105, "to disbelieve; to be ungrateful", 461},
    {106, "to remember", 163},
    {107, "to provide", 122},
    {108, "to enter", 78},
    {109, "to worship", 143},
    {110, "to hit; to give an example", 58},
    {111, "to wrong", 266},
    {112, "to forgive", 95},
    {113, "to be patient", 53},
    {114, "to hear", 100},
    {115, "to know", 518},
    {116, "to work; to do; to act", 318},
    {117, "to have mercy on", 148},
    {118, "to say", 1719},
    {119, "to stand up", 55},
    {120, "to be", 1361},
    {121, "to call out", 197},
    {122, "to will", 277},
    {123, "to come", 236},
};
// clang-format on

QStringList fields(int word) {
    // The choices are stored as one colon-separated string. split keeps empty segments, so an
    // empty field still counts toward the size check; "no:did not:will not:can not" gives four
    // fields.
    return strChoices(word).split(':');
}

}  // namespace

// init calls resetForTesting, so every test starts from empty tables and loads only the tables it
// needs.
class WordTableTest : public QObject {
    Q_OBJECT

private slots:
    void init() { resetForTesting(); }

    void tablesAreEmptyUntilLoaded() {
        // An upper bound of 123 means the tables are indexed 1 to 123, one entry per word.
        QCOMPARE(strMeaning.ubound(), 123);
        for (int n = 1; n <= 123; ++n) {
            // Before any loader runs, every string is empty and every count is 0.
            QVERIFY(strMeaning(n).isEmpty() && strExample(n).isEmpty() && strChoices(n).isEmpty());
            QCOMPARE(intCount(n), qint16(0));
        }
        // intOrder does not exist after a reset, and indexing it then throws std::out_of_range
        // instead of reading nothing.
        QVERIFY(!intOrder.exists());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, intOrder(1));
    }

    void boundsAreOneTo123() {
        LoadMeanings();
        // Indices 0 and 124, just outside 1 to 123, throw std::out_of_range; the count table
        // bounds its index the same way.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, strMeaning(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, strMeaning(124));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, intCount(0));
    }

    void meaningsAndCountsMatchToTheCharacter() {
        LoadMeanings();
        LoadCounts();
        for (const auto& row : kExpected) {
            // Meanings are compared as decoded UTF-8, so non-ASCII characters such as the curly
            // apostrophe must match exactly.
            QCOMPARE(strMeaning(row.number), QString::fromUtf8(row.meaning));
            QCOMPARE(intCount(row.number), qint16(row.count));
        }
        // Spelled out separately: word 62 uses U+2019, not an ASCII apostrophe, and is written as
        // UTF-16 so the check does not depend on the source file's encoding. Word 80's trailing
        // space and word 71's double space are part of the data.
        QCOMPARE(strMeaning(62), QString::fromUtf16(u"Qur\u2019an"));
        QCOMPARE(strMeaning(80), QString("god "));
        QCOMPARE(strMeaning(71), QString("Pharaoh (an Egyptian  ruler)"));
    }

    void countsSumToTheMaximumScoreWithTenZeros() {
        LoadCounts();
        int sum = 0;
        QList<int> zeros;
        for (int n = 1; n <= 123; ++n) {
            sum += intCount(n);
            if (intCount(n) == 0) zeros << n;
        }
        // The counts of all 123 words must sum to 41684, and exactly ten words carry 0: the parts
        // of words 20 to 27, plus words 50 and 51.
        QCOMPARE(sum, 41684);
        QCOMPARE(zeros, (QList<int>{20, 21, 22, 23, 24, 25, 26, 27, 50, 51}));
    }

    void tellingRows_data() {
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("choices");
        // Expected strings keep their trailing spaces and odd punctuation, because the comparison
        // is exact.
        QTest::newRow("word 1") << 1 << QString::fromUtf8("There is no god except Allah.")
                                << QString::fromUtf8("no:did not:will not:can not");
        QTest::newRow("word 2") << 2
                                << QString::fromUtf8(
                                       "He did neither beget, and nor, is He begotten. ")
                                << QString::fromUtf8("did not:not :will not:can not");
        QTest::newRow("word 11")
            << 11 << QString::fromUtf8("Who whispers into the chests/hearts of mankind")
            << QString::fromUtf8("the one who (male):the one who (female):this:that");
        QTest::newRow("word 20") << 20
                                 << QString::fromUtf8(
                                        "1.  his Lord;  2.  created him;   3. for him")
                                 << QString::fromUtf8("his, him:their:your:my");
        QTest::newRow("word 28") << 28
                                 << QString::fromUtf8(
                                        "(1).  Who is your Lord? (2) The best of you is the one "
                                        "who learns the Qur'an and teaches it (to others).")
                                 << QString::fromUtf8("Who?:how:when:where");
        // Word 43's choices repeat "after" in the last two fields, as the data holds it.
        QTest::newRow("word 43") << 43 << QString::fromUtf8("If Allah wills. ")
                                 << QString::fromUtf8("if, not:then:after:after");
        QTest::newRow("word 46") << 46
                                 << QString::fromUtf8(
                                        "Muhammad (pbuh) is) His slave and His Messenger.")
                                 << QString::fromUtf8("that:only:no:if");
        QTest::newRow("word 57")
            << 57 << QString::fromUtf8("Indeed You! Alone are the Oft-Forgiving the Most Merciful.")
            << QString::fromUtf8("Most Forgiving:Most Loving:Cherisher, sustainer:Most Merciful");
        QTest::newRow("word 67")
            << 67 << QString::fromUtf8("Names of the Prophets of Allah")
            << QString::fromUtf8(
                   "Prophets of Allah:names of Allah:attributes of Allah:angels of Allah");
        QTest::newRow("word 71")
            << 71 << QString::fromUtf8("Pharaoh (an Egyptian  ruler)")
            << QString::fromUtf8(
                   "an Egyptian  ruler:a Syrian ruler:an Arabian ruler:a Persian  ruler");
        QTest::newRow("word 100") << 100 << QString::fromUtf8("to do")
                                  << QString::fromUtf8("to do:to help:to fall:to open");
        QTest::newRow("word 116") << 116
                                  << QString::fromUtf8(
                                         "(1).  Actions (are based) only on intentions.;   (2).  "
                                         "Which of you is better in deeds?")
                                  << QString::fromUtf8(
                                         "to work; to do; to act:to come:to go:to know");
    }
    // Loads only examples and choices; the rows compare those two tables, character for character.
    void tellingRows() {
        QFETCH(int, word);
        QFETCH(QString, example);
        QFETCH(QString, choices);
        LoadExamples();
        LoadChoices();
        QCOMPARE(strExample(word), example);
        QCOMPARE(strChoices(word), choices);
    }

    void everyChoiceStringHasFourNonEmptyFields() {
        LoadChoices();
        LoadMeanings();
        for (int n = 1; n <= 123; ++n) {
            const QStringList f = fields(n);
            // Each string must split into exactly four fields, and the failure message names the
            // word and the whole string.
            QVERIFY2(f.size() == 4, qPrintable(QString("word %1: %2").arg(n).arg(strChoices(n))));
            for (const QString& field : f)
                QVERIFY2(!field.trimmed().isEmpty(), qPrintable(strChoices(n)));
            // The first field is the meaning, but for the five words whose option is worded apart.
            if (!QList<int>{11, 28, 46, 57, 71}.contains(n)) QCOMPARE(f[0], strMeaning(n));
        }
        // Trailing spaces inside fields are kept by the split and belong to the data.
        QCOMPARE(fields(2)[1], QString("not "));
        QCOMPARE(fields(12)[1], QString("these "));
        QCOMPARE(fields(51)[3], QString("if "));
        QCOMPARE(fields(43)[2], QString("after"));
        QCOMPARE(fields(43)[3], QString("after"));
        QCOMPARE(fields(57)[0], QString("Most Forgiving"));
        QCOMPARE(fields(71)[0], QString("an Egyptian  ruler"));
    }

    void everyWordHasAnExample() {
        LoadExamples();
        for (int n = 1; n <= 123; ++n)
            QVERIFY2(!strExample(n).trimmed().isEmpty(), qPrintable(QString::number(n)));
    }

    void prophetsShareMeaningChoicesAndExample() {
        LoadMeanings();
        LoadChoices();
        LoadExamples();
        LoadCounts();
        // Words 68 and 69 copy word 67's meaning, choices and example, and differ from it only in
        // their counts.
        for (int n : {68, 69}) {
            QCOMPARE(strMeaning(n), strMeaning(67));
            QCOMPARE(strChoices(n), strChoices(67));
            QCOMPARE(strExample(n), strExample(67));
        }
        QCOMPARE((QList<int>{intCount(67), intCount(68), intCount(69)}),
                 (QList<int>{127, 152, 225}));
    }

    void eachLoaderWritesOnlyItsOwnTableAndIsIdempotent() {
        // LoadCounts leaves all three string tables empty.
        LoadCounts();
        for (int n = 1; n <= 123; ++n)
            QVERIFY(strMeaning(n).isEmpty() && strChoices(n).isEmpty() && strExample(n).isEmpty());
        LoadMeanings();
        const QString before = strMeaning(42);
        // strMeaning(42) yields a writable entry. Changing it and reloading shows that
        // LoadMeanings overwrites the table, and loading a third time gives the same text.
        strMeaning(42) = "changed";
        LoadMeanings();
        QCOMPARE(strMeaning(42), before);
        LoadMeanings();
        QCOMPARE(strMeaning(42), before);
        // Loading meanings does not touch the examples, and does not create intOrder.
        QVERIFY(strExample(1).isEmpty());
        QVERIFY(!intOrder.exists());
    }
};

// Supplies the test executable's main; the .moc include provides the Q_OBJECT meta code for this
// class defined in a .cpp file.
ZENTHAR_TEST_MAIN(WordTableTest)
#include "test_word_table.moc"
