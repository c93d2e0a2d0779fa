// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QSet>
#include <QtTest>
#include <memory>

#include "quiz/SetRules.h"
#include "quiz/frmMainQuiz2.h"
#include "start/frmStart.h"
#include "support/GameSession.h"
#include "support/MessageBoxes.h"
#include "support/Player.h"
#include "support/QuizDriver.h"
#include "support/TestMain.h"
#include "toolkit/Controls.h"
#include "vocabulary/ArabicText.h"
#include "vocabulary/Module1.h"
#include "vocabulary/QuestionOptions.h"
#include "wordlists/ListPageLines.h"
#include "wordlists/ListPageName.h"
#include "wordlists/frmLessons.h"

using player::click;

namespace {

QString describe(QAccessibleInterface* node) {
    QObject* o = node->object();
    const QString name = o ? o->objectName() : QString();
    const QString cls = o ? QString::fromLatin1(o->metaObject()->className()) : QString();
    return (name.isEmpty() ? cls : name) + QStringLiteral(" (role %1)").arg(int(node->role()));
}

// Every node a screen reader would reach in `window`: shown, taking room on the
// window, and without a name. A control of no size (an empty auto-size label)
// is nothing a player can reach, so it is left out.
void collectUnnamed(QAccessibleInterface* node, QStringList& unnamed) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible || child->rect().isEmpty()) continue;
        if (child->text(QAccessible::Name).trimmed().isEmpty()) unnamed << describe(child);
        collectUnnamed(child, unnamed);
    }
}

QStringList unnamedControls(QWidget* window) {
    QStringList unnamed;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root) return {QStringLiteral("no interface for the window")};
    if (root->text(QAccessible::Name).isEmpty()) unnamed << QStringLiteral("the window itself");
    collectUnnamed(root, unnamed);
    return unnamed;
}

// What the accessibility interface says of a control, as a screen reader reads it.
QString spokenName(QWidget* control) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    return node ? node->text(QAccessible::Name) : QString();
}
QString spokenDescription(QWidget* control) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    return node ? node->text(QAccessible::Description) : QString();
}

QAccessibleInterface* node(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control);
}

// Every object a screen reader can reach in `window`: in the tree and shown.
void collectReachable(QAccessibleInterface* parent, QSet<QObject*>& reached) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (!child || child->state().invisible) continue;
        if (child->object()) reached.insert(child->object());
        collectReachable(child, reached);
    }
}

QSet<QObject*> reachable(QWidget* window) {
    QSet<QObject*> reached;
    collectReachable(node(window), reached);
    return reached;
}

// Controls of `window` that a screen reader can still reach or act on while
// a panel lies over them.
QStringList reachableBeneathPanels(QWidget* window) {
    const QSet<QObject*> reached = reachable(window);
    QStringList found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!tk::Frame::isCovered(w)) continue;
        QAccessibleInterface* n = node(w);
        const bool acts = n->actionInterface() && !n->actionInterface()->actionNames().isEmpty();
        if (reached.contains(w) || acts) found << describe(n);
    }
    return found;
}

void act(QWidget* control, const QString& action) {
    node(control)->actionInterface()->doAction(action);
    // A press clicks a moment later, as Qt's own buttons do.
    QTest::qWait(250);
}

// What the windows announce, as each announcement shows.
struct ShowsHeard : QObject {
    ShowsHeard() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("announcement"))
            said << static_cast<QWidget*>(o)->accessibleName();
        return false;
    }
    QStringList said;
};

#define VERIFY_ALL_NAMED(window)                                     \
    do {                                                             \
        const QStringList unnamed = unnamedControls(window);         \
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", "))); \
    } while (false)

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void arabicTextOfTheWords() {
        QCOMPARE(vocabulary::arabicWord(1), QStringLiteral("لَا"));
        // A verb's forms in reading order, joined by the Arabic comma.
        QCOMPARE(vocabulary::arabicWord(100), QStringLiteral("فَعَلَ، يَفْعَلُ، اِفْعَلْ، فِعْلٌ"));
        QCOMPARE(vocabulary::cluePhrase(2), QStringLiteral("لَمۡ يَلِدۡ وَلَمۡ يُولَدۡ"));
        QCOMPARE(vocabulary::cluePhrase(67), QStringLiteral("Names of prophets"));
        // A clue picture an English voice cannot read is named by what it is.
        QCOMPARE(vocabulary::clueReading(67), QStringLiteral("Names of prophets"));
        QCOMPARE(vocabulary::clueReading(2), QStringLiteral("A verse of the Quran with the word"));
        QCOMPARE(vocabulary::clueReading(28), QStringLiteral("An Arabic phrase with the word"));
        QCOMPARE(vocabulary::arabicWord(123).isEmpty(), false);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, vocabulary::arabicWord(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, vocabulary::cluePhrase(124));
        // Its reading for an English voice, joined as an English voice pauses.
        QCOMPARE(vocabulary::wordReading(100), QStringLiteral("fa'ala, yaf'alu, if'al, fi'lun"));
        // The names of a list without the counts that only the word-list page shows.
        QCOMPARE(vocabulary::wordReading(69), QStringLiteral("'ibraahiimu, muusaa, haaruunu"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, vocabulary::wordReading(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, vocabulary::wordReading(124));
    }

    void listPageNames() {
        QCOMPARE(wordlists::listPageName(1),
                 QStringLiteral("Word List 1: negation, demonstratives and relative pronouns"));
        QCOMPARE(wordlists::listPageName(5),
                 QStringLiteral("Word List 5: prepositions with attached pronouns"));
        QCOMPARE(wordlists::listPageName(15),
                 QStringLiteral("Word List 15: verbs with weak letters"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, wordlists::listPageName(16));
    }

    void commandButtonNamedWithoutItsAccessKey() {
        tk::CommandButton button;
        button.setCaption("&Next");
        QCOMPARE(spokenName(&button), "Next");
        button.setCaption("Save && E&xit");
        QCOMPARE(spokenName(&button), "Save & Exit");
        button.setCaption("Word Lists");
        QCOMPARE(spokenName(&button), "Word Lists");
    }

    // A caption's blanks (one of the stored meanings ends in one) are not part
    // of what a screen reader names; the caption itself keeps them.
    void optionNamedWithoutEdgeBlanks() {
        tk::OptionButton option(0);
        option.setCaption("1. not ");
        QCOMPARE(spokenName(&option), "1. not");
        QCOMPARE(option.caption(), "1. not ");
    }

    void startWindow() {
        GameSession game;
        frmStart& start = tk::Forms::get<frmStart>();
        QVERIFY(start.isVisible());
        VERIFY_ALL_NAMED(&start);
        QCOMPARE(spokenName(start.control<tk::CommandButton>("cmdMainQuiz")), "Game");
        QCOMPARE(spokenName(start.control<tk::TextBox>("Text1")), "Course website");
    }

    void quizWindowThroughARun() {
        QuizDriver d;
        frmMainQuiz2& form = d.open();
        MessageBoxes boxes;
        VERIFY_ALL_NAMED(&form);
        QCOMPARE(spokenName(d.c<tk::Frame>("Frame1")), "Instructions");

        d.click("cmdContinue");
        VERIFY_ALL_NAMED(&form);
        QCOMPARE(spokenName(d.button("cmdNext")), "Next");
        QVERIFY(!spokenDescription(d.button("cmdNext")).isEmpty());
        for (int i = 0; i < 4; ++i) {
            QVERIFY(d.option(i)->caption().startsWith(QString::number(i + 1) + ". "));
            QCOMPARE(spokenName(d.option(i)), d.option(i)->caption());
        }
        const qint16 word = d.run().intWord;
        QCOMPARE(spokenName(d.c<tk::Image>("Image1")), vocabulary::wordReading(word));
        QCOMPARE(spokenDescription(d.c<tk::Image>("Image1")), vocabulary::arabicWord(word));
        QCOMPARE(spokenName(d.c<tk::Image>("Image2")), vocabulary::clueReading(word));
        QCOMPARE(spokenDescription(d.c<tk::Image>("Image2")), vocabulary::cluePhrase(word));

        // The answer's mark belongs to the name as it does to the caption.
        const int wrong = d.wrongIndex();
        const int correct = d.correctIndex();
        d.clickOption(wrong);
        QVERIFY(spokenName(d.option(wrong)).endsWith(" (Wrong)"));
        QVERIFY(spokenName(d.option(correct)).endsWith(" (Correct)"));
        QCOMPARE(spokenName(d.label("lblMessage")), d.label("lblMessage")->caption());
        d.click("cmdClue2");
        VERIFY_ALL_NAMED(&form);

        // The next question renames the pictures.
        d.click("cmdNext");
        const qint16 next = d.run().intWord;
        QVERIFY(next != word);
        QCOMPARE(spokenName(d.c<tk::Image>("Image1")), vocabulary::wordReading(next));
        QCOMPARE(spokenDescription(d.c<tk::Image>("Image2")), vocabulary::cluePhrase(next));

        while (!d.shown("frSetChange")) {
            d.clickOption(d.correctIndex());
            d.click("cmdNext");
        }
        VERIFY_ALL_NAMED(&form);
        QCOMPARE(spokenName(d.c<tk::Frame>("frSetChange")), "Score Summary");
        // Its lines are read as sentences, so a voice pauses between them.
        const QString summary = spokenName(d.label("lblSetFinish"));
        QVERIFY2(
            summary.startsWith("Mashallah!, you have completed Set # 1. Your current score is "),
            qPrintable(summary));
        QVERIFY2(summary.endsWith(". Total number of questions attempted: 12."),
                 qPrintable(summary));
        // The chart of the sets says in words what it draws.
        QCOMPARE(spokenName(d.c<QWidget>("chtSetPoints")),
                 QString("Points won in each set. Set 1: %1 of %2.")
                     .arg(d.run().lngScore)
                     .arg(quiz::SetMaxScore(1)));
        QVERIFY(reachable(&form).contains(d.c<QWidget>("chtSetPoints")));

        d.click("cmdWrongAnswers");
        VERIFY_ALL_NAMED(&form);
        QCOMPARE(spokenName(d.c<tk::Frame>("frWrongAnswers")), "Wrong Answers");
        QCOMPARE(spokenName(d.c<tk::Image>("imgWrongWord_0")), vocabulary::wordReading(word));
        QCOMPARE(spokenName(d.label("lblWrongChoice_0")), d.label("lblWrongChoice_0")->caption());
        // The row's answer names its word, which the picture beside it cannot.
        QCOMPARE(
            spokenName(d.label("lblWrongAnswer_0")),
            vocabulary::wordReading(word) + ". " + d.label("lblWrongAnswer_0")->caption() + ".");

        // The practice round names its pictures and options as the quiz does.
        d.click("cmdWrongPractise");
        VERIFY_ALL_NAMED(&form);
        QCOMPARE(spokenName(d.c<tk::Frame>("frPractice")), "Practice");
        QCOMPARE(spokenName(d.c<tk::Image>("imgPracticeWord")), vocabulary::wordReading(word));
        QCOMPARE(spokenDescription(d.c<tk::Image>("imgPracticeWord")),
                 vocabulary::arabicWord(word));
        QCOMPARE(spokenName(d.c<tk::Image>("imgPracticeClue")), vocabulary::clueReading(word));
        QVERIFY(!spokenDescription(d.button("cmdPracticeNext")).isEmpty());
        for (int i = 0; i < 4; ++i) {
            auto* option = d.c<tk::OptionButton>("optPractice_" + QString::number(i));
            QCOMPARE(spokenName(option), option->caption());
        }
        // Tab goes from Next down the options, as on the quiz.
        QCOMPARE(form.focusWidget(), d.button("cmdPracticeNext"));
        for (int i = 0; i < 4; ++i) {
            d.type(Qt::Key_Tab, {});
            QCOMPARE(form.focusWidget()->objectName(), "optPractice_" + QString::number(i));
        }
    }

    void rolesAsAScreenReaderExpects_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        const QList<QPair<const char*, QAccessible::Role>> rows{
            {"frmMainQuiz2", QAccessible::Window},
            {"Frame1", QAccessible::Grouping},
            {"frSetChange", QAccessible::Grouping},
            {"frWrongAnswers", QAccessible::Grouping},
            {"frPractice", QAccessible::Grouping},
            {"OptionButton1_0", QAccessible::RadioButton},
            {"optPractice_3", QAccessible::RadioButton},
            {"cmdNext", QAccessible::Button},
            {"lblQuestion", QAccessible::StaticText},
            {"Image1", QAccessible::Graphic},
            {"pbCurrentScore", QAccessible::ProgressBar},
            {"chtSetPoints", QAccessible::Graphic},
        };
        for (const auto& [control, role] : rows) QTest::newRow(control) << control << int(role);
    }
    void rolesAsAScreenReaderExpects() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QuizDriver d;
        frmMainQuiz2& form = d.open();
        QWidget* w = control == form.objectName() ? &form : d.c<QWidget>(control);
        QCOMPARE(int(node(w)->role()), role);
    }

    // Outlines are decoration: nothing of them is in the tree.
    void decorationLeftOut() {
        QuizDriver d;
        frmMainQuiz2& form = d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        QAccessibleInterface* window = node(&form);
        for (const char* name : {"Shape1", "shpClue2"})
            QCOMPARE(window->indexOfChild(node(d.c<QWidget>(name))), -1);
        QVERIFY(window->indexOfChild(node(d.c<QWidget>("Image1"))) >= 0);
    }

    // An option answers as a radio button of one group: checked is the one chosen.
    void optionsCheckLikeRadioButtons() {
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        QAccessibleInterface* option = node(d.option(2));
        QVERIFY(option->state().checkable);
        QVERIFY(!option->state().checked);
        QCOMPARE(option->actionInterface()->actionNames().first(),
                 QAccessibleActionInterface::toggleAction());
        act(d.option(2), QAccessibleActionInterface::toggleAction());
        QVERIFY(option->state().checked);
        QVERIFY(d.run().blnAnswered != 0);
        for (int i : {0, 1, 3}) QVERIFY(!node(d.option(i))->state().checked);
    }

    // What lies beneath a panel is neither shown to a screen reader nor acts
    // for one, as it does not for the mouse and keys.
    void nothingBeneathAPanelReachable() {
        QuizDriver d;
        frmMainQuiz2& form = d.open();
        MessageBoxes boxes;
        QCOMPARE(reachableBeneathPanels(&form), QStringList());
        QVERIFY(!reachable(&form).contains(d.button("cmdNext")));
        act(d.button("cmdNext"), QAccessibleActionInterface::pressAction());
        QCOMPARE(boxes.count(), 0);

        d.click("cmdContinue");
        QVERIFY(reachable(&form).contains(d.button("cmdNext")));
        while (!d.shown("frSetChange")) {
            d.clickOption(d.correctIndex());
            d.click("cmdNext");
        }
        QCOMPARE(reachableBeneathPanels(&form), QStringList());
        QVERIFY(reachable(&form).contains(d.label("lblSetFinish")));
        const quiz::RunState before = d.run();
        // A toggle on a covered option and a press on the covered Next change nothing.
        act(d.option(d.correctIndex()), QAccessibleActionInterface::toggleAction());
        act(d.button("cmdNext"), QAccessibleActionInterface::pressAction());
        QCOMPARE(d.run().lngScore, before.lngScore);
        QCOMPARE(d.run().intCorrectCount, before.intCorrectCount);
        QCOMPARE(d.run().lngQuestionIndex, before.lngQuestionIndex);
        QVERIFY(d.shown("frSetChange"));

        // The panel's own buttons act.
        act(d.button("Command1"), QAccessibleActionInterface::pressAction());
        QVERIFY(!d.shown("frSetChange"));
        QCOMPARE(reachableBeneathPanels(&form), QStringList());
        QVERIFY(reachable(&form).contains(d.option(0)));
    }

    // Each change is announced once: one showing of the announcement for an
    // answer, one for the next question.
    void eachChangeAnnouncedOnce() {
        ShowsHeard heard;
        QuizDriver d;
        d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        d.type(Qt::Key_Tab, {});  // the window back in hand, as a desktop gives it
        heard.said.clear();
        d.type('1');
        QCOMPARE(heard.said.size(), 1);
        QVERIFY2(heard.said[0].startsWith("1. "), qPrintable(heard.said[0]));
        d.type('n');
        QCOMPARE(heard.said.size(), 2);
        QVERIFY2(heard.said[1].startsWith("2. What is"), qPrintable(heard.said[1]));
    }

    // A practice question that gives the meaning is said with its four word
    // pictures by their readings and keys, once; so is the answer to it.
    void practiceSaysTheWordPicturesByTheirReading() {
        QuizDriver d;
        frmMainQuiz2& form = d.open();
        MessageBoxes boxes;
        d.click("cmdContinue");
        const qint16 word = d.run().intWord;
        for (int q = 1; q <= 12; ++q) {
            d.clickOption(q == 1 ? d.wrongIndex() : d.correctIndex());
            d.click("cmdNext");
        }
        d.click("cmdWrongAnswers");
        d.click("cmdWrongPractise");
        auto option = [&](int i) {
            return d.c<tk::OptionButton>("optPractice_" + QString::number(i));
        };
        for (int i = 0; i < 4; ++i)
            if (option(i)->caption().mid(3) == vocabulary::rightChoice(word))
                QTest::mouseClick(option(i), Qt::LeftButton);
        QVERIFY(!option(0)->isEnabled());

        // The window back in hand after the boxes, as a desktop gives it.
        QVERIFY(player::activate(form));
        ShowsHeard heard;
        d.click("cmdPracticeNext");
        VERIFY_ALL_NAMED(&form);
        const QString question = d.label("lblPracticeQuestion")->caption();
        QVERIFY2(question.startsWith("Which ") && question.contains(vocabulary::rightChoice(word)),
                 qPrintable(question));
        QStringList readings;
        for (int w = 1; w <= 123; ++w) readings << vocabulary::wordReading(w);
        QStringList names;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(node(option(i))->role(), QAccessible::RadioButton);
            names << spokenName(option(i));
            QVERIFY2(readings.contains(names[i]), qPrintable(names[i]));
        }
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 4);
        const int right = names.indexOf(vocabulary::wordReading(word));
        QVERIFY(right >= 0);
        QCOMPARE(heard.said,
                 QStringList{QString("%1 1. %2. 2. %3. 3. %4. 4. %5.")
                                 .arg(question, names[0], names[1], names[2], names[3])});

        const int wrong = (right + 1) % 4;
        d.type(char('1' + wrong));
        QCOMPARE(spokenName(option(wrong)), names[wrong] + " (Wrong)");
        QCOMPARE(heard.said.size(), 2);
        QCOMPARE(heard.said[1], QString("%1. %2 (Wrong). %3. %4 (Correct). Words left to practise: "
                                        "1 of 1 Tries: 2.")
                                    .arg(wrong + 1)
                                    .arg(names[wrong])
                                    .arg(right + 1)
                                    .arg(names[right]));
        VERIFY_ALL_NAMED(&form);
    }

    void wordListPageReadRowByRow() {
        GameSession game;
        click(tk::Forms::get<frmStart>().control<tk::CommandButton>("cmdLessons"));
        frmLessons& lessons = tk::Forms::get<frmLessons>();
        click(lessons.control<tk::CommandButton>("cmdNextLesson"));
        auto* page = lessons.control<tk::PictureBox>("picLessons");
        QAccessibleInterface* list = node(page);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), wordlists::listPageName(2));
        // List 2 holds words 13 to 19, each a row with its meaning and count.
        QCOMPARE(list->childCount(), 7);
        const QString first = list->child(0)->text(QAccessible::Name);
        QVERIFY2(first.contains("; he;") && first.contains("481 times"), qPrintable(first));
        QVERIFY2(first.contains("masculine singular"), qPrintable(first));
        QCOMPARE(list->child(0)->role(), QAccessible::ListItem);
        QVERIFY(list->child(6)->text(QAccessible::Name).contains("; she;"));

        // Up and Down walk the rows while the page has the focus; ends stop.
        page->setFocus();
        QTRY_VERIFY(page->hasFocus());
        QVERIFY(!list->child(0)->state().focused);
        QTest::keyClick(page, Qt::Key_Down);
        QVERIFY(list->child(0)->state().focused);
        QTest::keyClick(page, Qt::Key_Up);
        QVERIFY(list->child(0)->state().focused);
        for (int i = 0; i < 9; ++i) QTest::keyClick(page, Qt::Key_Down);
        QVERIFY(list->child(6)->state().focused);
        QVERIFY(!list->child(0)->state().focused);
        QTest::keyClick(page, Qt::Key_Home);
        QVERIFY(list->child(0)->state().focused);

        // The next page brings its own rows.
        click(lessons.control<tk::CommandButton>("cmdNextLesson"));
        QCOMPARE(list->childCount(), int(wordlists::listPageLines(3).size()));
        QCOMPARE(list->child(0)->text(QAccessible::Name), wordlists::listPageLines(3).first());
    }

    void wordListWindowBrowseAndQuiz() {
        GameSession game;
        click(tk::Forms::get<frmStart>().control<tk::CommandButton>("cmdLessons"));
        frmLessons& lessons = tk::Forms::get<frmLessons>();
        QVERIFY(lessons.isVisible());
        VERIFY_ALL_NAMED(&lessons);
        auto* page = lessons.control<tk::PictureBox>("picLessons");
        QCOMPARE(spokenName(page), wordlists::listPageName(1));

        for (int n = 2; n <= 5; ++n) click(lessons.control<tk::CommandButton>("cmdNextLesson"));
        QCOMPARE(spokenName(page), "Word List 5: prepositions with attached pronouns");
        click(lessons.control<tk::CommandButton>("cmdPreviousLesson"));
        QCOMPARE(spokenName(page), wordlists::listPageName(4));
        QCOMPARE(spokenName(lessons.control<tk::CommandButton>("cmdLessonQuiz")),
                 "Quiz for this List");

        click(lessons.control<tk::CommandButton>("cmdLessonQuiz"));
        VERIFY_ALL_NAMED(&lessons);
        // List 4 starts at word 28.
        QCOMPARE(spokenName(lessons.control<tk::Image>("Image1")), vocabulary::wordReading(28));
        for (int i = 0; i < 4; ++i) {
            auto* option = lessons.control<tk::OptionButton>("OptionButton1_" + QString::number(i));
            QVERIFY(!option->caption().isEmpty());
            QCOMPARE(spokenName(option), option->caption());
        }
        auto* option = lessons.control<tk::OptionButton>("OptionButton1_2");
        click(option);
        QVERIFY(spokenName(option).endsWith(")"));
        QCOMPARE(spokenName(option), option->caption());
        VERIFY_ALL_NAMED(&lessons);
    }

    // The word pictures of the reverse quiz are radio buttons named by the
    // word's reading, and the question is said with them and their keys.
    void reverseListQuizSaysThePicturesByTheirReading() {
        GameSession game;
        click(tk::Forms::get<frmStart>().control<tk::CommandButton>("cmdLessons"));
        frmLessons& lessons = tk::Forms::get<frmLessons>();
        for (int n = 2; n <= 4; ++n) click(lessons.control<tk::CommandButton>("cmdNextLesson"));
        auto* start = lessons.control<tk::CommandButton>("cmdReverseQuiz");
        QCOMPARE(spokenName(start), "Arabic for this List");
        QVERIFY(player::activate(lessons));
        ShowsHeard heard;
        click(start);
        VERIFY_ALL_NAMED(&lessons);

        QStringList readings;
        for (int w = 1; w <= 123; ++w) readings << vocabulary::wordReading(w);
        QStringList names;
        for (int i = 0; i < 4; ++i) {
            auto* option = lessons.control<tk::OptionButton>("OptionButton1_" + QString::number(i));
            QCOMPARE(node(option)->role(), QAccessible::RadioButton);
            names << spokenName(option);
            QVERIFY2(readings.contains(names[i]), qPrintable(names[i]));
        }
        // List 4 starts at word 28.
        QCOMPARE(names.count(vocabulary::wordReading(28)), 1);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 4);
        QVERIFY(!heard.said.isEmpty());
        const QString question = heard.said.last();
        QVERIFY2(question.startsWith("Arabic for Lesson 4. 1. Which Arabic word"),
                 qPrintable(question));
        QVERIFY2(
            question.endsWith(
                QString("1. %1. 2. %2. 3. %3. 4. %4.").arg(names[0], names[1], names[2], names[3])),
            qPrintable(question));

        const int wrong = names.indexOf(vocabulary::wordReading(28)) == 0 ? 1 : 0;
        auto* chosen = lessons.control<tk::OptionButton>("OptionButton1_" + QString::number(wrong));
        click(chosen);
        QCOMPARE(spokenName(chosen), names[wrong] + " (Wrong)");
        QVERIFY2(heard.said.last().startsWith(
                     QString("%1. %2 (Wrong).").arg(wrong + 1).arg(names[wrong])),
                 qPrintable(heard.said.last()));
        QVERIFY2(heard.said.last().endsWith(vocabulary::wordReading(28) + " (Correct)."),
                 qPrintable(heard.said.last()));
        VERIFY_ALL_NAMED(&lessons);
    }
};

ZENTHAR_TEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
