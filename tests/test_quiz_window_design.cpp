// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <map>

#include "quiz/frmMainQuiz2Design.h"
#include "support/TestMain.h"

using namespace tk;

namespace {

// Looks up a control of the quiz window's design by name; callers dereference the result without a
// null check, so the name must exist in the design.
const ControlDesign* row(const char* name) {
    return frmMainQuiz2Design().find(name);
}

// The text ends in CR LF, so split leaves one empty string after it; dropping it means 51
// separators give exactly 51 lines.
QStringList linesOfInstructions() {
    QString text = QString::fromUtf8(row("Text1_1")->text);
    QStringList lines = text.split("\r\n");
    lines.removeLast();  // after the final CR LF
    return lines;
}

}  // namespace

class QuizWindowDesignTest : public QObject {
    Q_OBJECT

private slots:
    // Walks the controls in design order: each name must be new, and a named container must
    // already have been seen and be a Frame, so a container always precedes what it holds.
    void namesAreUniqueAndContainersComeFirst() {
        std::map<QByteArray, Kind> seen;
        for (const ControlDesign& c : frmMainQuiz2Design().controls) {
            // emplace reports false in .second for a name already present, which fails with that
            // name as the message.
            QVERIFY2(seen.emplace(c.name, c.binding.kind()).second, c.name);
            if (c.container) {
                auto it = seen.find(c.container);
                QVERIFY2(it != seen.end() && it->second == Kind::Frame, c.name);
            }
        }
    }

    void panelsLieAboveTheQuiz() {
        // Every row after the first panel belongs to a panel, so no quiz
        // control can be drawn over a shown panel.
        bool inPanels = false;
        for (const ControlDesign& c : frmMainQuiz2Design().controls) {
            // Once Frame1 is met the flag stays set, so every later row is checked.
            if (QByteArray(c.name) == "Frame1") inPanels = true;
            if (inPanels) QVERIFY2(c.binding.kind() == Kind::Frame || c.container, c.name);
        }
        // Without Frame1 the loop checks nothing, so its absence must fail here.
        QVERIFY(inPanels);
    }

    // Controls with a negative tabIndex are left out; the map sorts the rest by index, and only
    // the first fifteen names in that order are compared, so controls with higher indices may
    // follow in any order.
    void tabOrderFollowsTheDesign() {
        const QStringList expected = {
            "cmdContinue", "cmdNext",  "OptionButton1_0", "cmdExit",         "cmdClue1",
            "cmdLessons",  "cmdClue2", "OptionButton1_1", "OptionButton1_2", "OptionButton1_3",
            "Text1_1",     "Command2", "Command1",        "Command3",        "cmdWrongAnswers"};
        std::map<int, QString> byTab;
        for (const ControlDesign& c : frmMainQuiz2Design().controls) {
            // Two controls sharing one tab index fail the test.
            if (c.tabIndex >= 0) QVERIFY2(byTab.emplace(c.tabIndex, c.name).second, c.name);
        }
        QStringList order;
        for (const auto& [tab, name] : byTab) order << name;
        QCOMPARE(order.mid(0, expected.size()), expected);
    }

    void instructionsHaveFiftyOneLinesEachEndingInCrLf() {
        const QString text = QString::fromUtf8(row("Text1_1")->text);
        QVERIFY(text.endsWith("\r\n"));
        // Counting lone '\n' and '\r' as well as the pair proves that no bare CR or LF hides in
        // the text.
        QCOMPARE(text.count("\r\n"), 51);
        QCOMPARE(text.count('\n'), 51);
        QCOMPARE(text.count('\r'), 51);
        QCOMPARE(linesOfInstructions().size(), 51);
    }

    // Each row gives a 1-based line number and its exact text, trailing blanks included, which
    // must match whole.
    void instructionLines_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("line");
        QTest::newRow("first") << 1
                               << "Dear Brother / Sister:  Assalam alailkum wa rahmatullah "
                                  "(Peace be upon you all).  Please keep the ";
        QTest::newRow("empty") << 3 << "";
        QTest::newRow("no blank at the end") << 8
                                             << "day routine talks.  Why not learn to 'talk to "
                                                "Allah' before we 'talk to or listen to people!'";
        QTest::newRow("long line") << 11
                                   << "words.  You will answer the meaning of one word only even "
                                      "though the count as well as its various forms such as "
                                      "plural or feminine gender or other tenses in case of ";
        QTest::newRow("three blanks") << 12
                                      << "verbs.   For prepositions, the count includes the cases "
                                         "when they come with 8 attached ";
        QTest::newRow("web address") << 47
                                     << "files, lessons and worksheets, quizzes, and the final "
                                        "exam, please visit www.example.org ";
        QTest::newRow("empty before the last") << 49 << "";
        QTest::newRow("forum") << 51 << "www.example.org/forum. ";
    }
    void instructionLines() {
        QFETCH(int, number);
        QFETCH(QString, line);
        // Subtracting one turns the 1-based number into a list index; e.g. the "forum" row reads
        // index 50, the last of 51 lines.
        QCOMPARE(linesOfInstructions().at(number - 1), line);
    }

    // Collects 1-based numbers of empty lines; the list must match exactly, so an added or removed
    // blank line anywhere fails.
    void emptyLinesAreWhereTheTextHasThem() {
        const QStringList lines = linesOfInstructions();
        QList<int> empty;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].isEmpty()) empty << i + 1;
        }
        QCOMPARE(empty, QList<int>({3, 6, 9, 14, 17, 22, 25, 29, 33, 37, 42, 45, 49}));
    }
};

ZENTHAR_TEST_MAIN(QuizWindowDesignTest)
#include "test_quiz_window_design.moc"
