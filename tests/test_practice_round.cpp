// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "quiz/PracticeRound.h"
#include "support/TestMain.h"

using quiz::PracticeRound;

Q_DECLARE_METATYPE(std::vector<qint16>)

class PracticeRoundTest : public QObject {
    Q_OBJECT

private slots:
    // The player's answers, R for right and W for wrong, in the order asked,
    // and the words the round asks for them.
    void wordsComeBackUntilAnsweredRight_data() {
        using W = std::vector<qint16>;
        QTest::addColumn<W>("words");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<W>("asked");
        QTest::newRow("all right at once") << W{5, 9, 12} << "RRR" << W{5, 9, 12};
        QTest::newRow("wrong word behind two others")
            << W{1, 2, 3, 4, 5} << "WRRRRR" << W{1, 2, 3, 1, 4, 5};
        QTest::newRow("wrong word among three goes last") << W{1, 2, 3} << "WRRR" << W{1, 2, 3, 1};
        QTest::newRow("two words take turns") << W{1, 2} << "WWRR" << W{1, 2, 1, 2};
        QTest::newRow("one word is asked again at once") << W{7} << "WWR" << W{7, 7, 7};
        QTest::newRow("wrong twice, behind two others each time")
            << W{1, 2, 3, 4} << "WRWWRRR" << W{1, 2, 3, 1, 4, 3, 1};
        QTest::newRow("wrong near the end, fewer than two behind")
            << W{10, 20, 30} << "RRWR" << W{10, 20, 30, 30};
        QTest::newRow("no words") << W{} << "" << W{};
    }
    void wordsComeBackUntilAnsweredRight() {
        QFETCH(std::vector<qint16>, words);
        QFETCH(QString, answers);
        QFETCH(std::vector<qint16>, asked);
        PracticeRound round(words);
        std::vector<qint16> seen;
        for (const QChar a : answers) {
            QVERIFY(!round.finished());
            seen.push_back(round.current());
            round.answer(a == QLatin1Char('R'));
        }
        QVERIFY(round.finished());
        QCOMPARE(seen, asked);
        QCOMPARE(round.tries(), int(answers.size()));
        QCOMPARE(round.wordCount(), int(words.size()));
    }
};

ZENTHAR_TEST_MAIN(PracticeRoundTest)
#include "test_practice_round.moc"
