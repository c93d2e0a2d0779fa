// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "quiz/PracticeRound.h"
#include "support/TestMain.h"

using quiz::PracticeRound;

namespace {

// Words are written as letters, a for word 1: lower case where the word is
// shown and its meaning asked, upper case where its meaning is given and the
// word asked.
QString written(const PracticeRound::Question& q) {
    const QChar letter(QLatin1Char('a' + q.word - 1));
    return q.way == PracticeRound::Way::ForMeaning ? letter : letter.toUpper();
}

void row(const char* name, const char* words, const char* answers, const char* asked,
         const char* left) {
    QTest::newRow(name) << QString(words) << QString(answers) << QString(asked) << QString(left);
}

}  // namespace

class PracticeRoundTest : public QObject {
    Q_OBJECT

private slots:
    // The player's answers, R for right and W for wrong, in the order asked;
    // the questions the round asks for them, and the words left after each.
    void eachWordIsAskedBothWaysUntilRight_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("left");
        row("all right at once", "abc", "RRRRRR", "abcABC", "333210");
        row("the other way behind two others", "abcde", "RRRRRRRRRR", "abcABCdeDE", "5554322210");
        row("a wrong meaning behind two others", "abcde", "WRRRRRRRRRR", "abcaBCAdeDE",
            "55554322210");
        row("a wrong word behind the one other", "ab", "RRWRR", "abABA", "22210");
        row("one word is asked again at once", "a", "WRWR", "aaAA", "1110");
        row("each question wrong once, then right", "abcd", "WWWRRRWWWRRRWRWR", "abcabcABCABCddDD",
            "4444444443211110");
        row("no words", "", "", "", "");
    }
    void eachWordIsAskedBothWaysUntilRight() {
        QFETCH(QString, words);
        QFETCH(QString, answers);
        QFETCH(QString, asked);
        QFETCH(QString, left);
        std::vector<qint16> numbers;
        for (const QChar c : words) numbers.push_back(qint16(c.unicode() - 'a' + 1));
        PracticeRound round(numbers);
        QCOMPARE(round.wordsLeft(), int(words.size()));
        QString seen;
        QString leftAfter;
        for (const QChar a : answers) {
            QVERIFY(!round.finished());
            seen += written(round.current());
            round.answer(a == QLatin1Char('R'));
            leftAfter += QString::number(round.wordsLeft());
        }
        QVERIFY(round.finished());
        QCOMPARE(seen, asked);
        QCOMPARE(leftAfter, left);
        QCOMPARE(round.tries(), int(answers.size()));
        QCOMPARE(round.wordCount(), int(words.size()));
    }
};

ZENTHAR_TEST_MAIN(PracticeRoundTest)
#include "test_practice_round.moc"
