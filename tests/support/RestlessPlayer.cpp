// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RestlessPlayer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QWidget>
#include <QtTest>
#include <vector>

#include "support/Player.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace {

// Names a window by its object name and any other widget as window.child, using the child's class
// name when it has no object name, so a log line points at the exact control even on an unnamed
// helper widget.
QString nameOf(const QWidget* w) {
    const QWidget* window = w->window();
    if (w == window) return window->objectName();
    return window->objectName() + QLatin1Char('.') +
           (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                      : w->objectName());
}

// Formats the suffix of a log line; QPoint(12, 7) gives " at 12,7".
QString at(QPoint p) {
    return QStringLiteral(" at %1,%2").arg(p.x()).arg(p.y());
}

// The controls the designs place, the way the player sees them.
std::vector<QWidget*> controlsOnScreen(const tk::Form& window) {
    // Only named, visible and enabled widgets count, so helper widgets without an object name and
    // disabled controls are never aimed at; a covered control still counts here, and the caller's
    // childAt check decides what is actually hit.
    std::vector<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && w->isVisible() && w->isEnabled()) controls.push_back(w);
    }
    return controls;
}

// A key that pushes a button down lets it go by its release.
bool anyButtonDown() {
    // Scans every loaded form, shown or hidden, because a key can leave a button down on any
    // window, not only the one typed to.
    for (const tk::Form* form : tk::Forms::loaded()) {
        for (const QAbstractButton* b : form->findChildren<QAbstractButton*>())
            if (b->isDown()) return true;
    }
    return false;
}

// One entry of the key table; `weight` is the entry's relative chance in type(), and `text` is the
// character sent along with the key.
struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    char text;  // 0 for a key without text
    int weight;
};

// The weights add up to 33, so for example plain n is drawn 5 times in 33 and each digit 3 times
// in 33.
const Key kKeys[] = {
    {"1", Qt::Key_1, {}, '1', 3},
    {"2", Qt::Key_2, {}, '2', 3},
    {"3", Qt::Key_3, {}, '3', 3},
    {"4", Qt::Key_4, {}, '4', 3},
    {"n", Qt::Key_N, {}, 'n', 5},
    {"N", Qt::Key_N, Qt::ShiftModifier, 'N', 1},
    {"letter", Qt::Key_A, {}, 'a', 2},  // the letter itself is drawn afresh
    {"Return", Qt::Key_Return, {}, 0, 3},
    {"Escape", Qt::Key_Escape, {}, 0, 1},
    {"Tab", Qt::Key_Tab, {}, 0, 3},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 0, 1},
    {"Space", Qt::Key_Space, {}, ' ', 1},
    {"Alt+N", Qt::Key_N, Qt::AltModifier, 0, 2},
    {"access key", Qt::Key_unknown, Qt::AltModifier, 0, 2},  // of a button on screen
};

// The access keys of the buttons on the window, as Alt+letter.
std::vector<Qt::Key> accessKeys(const tk::Form& window) {
    // A caption such as "&Next" yields the sequence Alt+N, and key() drops the modifier to leave
    // Qt::Key_N; a letter shared by two visible buttons is listed twice and so is drawn twice as
    // often.
    std::vector<Qt::Key> keys;
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(b->text());
        if (b->isVisible() && !mnemonic.isEmpty()) keys.push_back(mnemonic[0].key());
    }
    return keys;
}

}  // namespace

QString RestlessPlayer::newLife() {
    return newMood();
}

QString RestlessPlayer::newMood() {
    // Restless most often.
    std::discrete_distribution<int> pick{4, 2, 2, 2};
    // Weights 4, 2, 2, 2 make Restless 40% and each other mood 20%; the order of `names` must
    // match the order of the Mood enum, since the mood's value indexes it.
    mood_ = static_cast<Mood>(pick(rng_));
    static const char* const names[] = {"restless", "keen", "devoted to the quiz",
                                        "fond of the word lists"};
    return QString::fromLatin1(names[static_cast<int>(mood_)]);
}

// Buttons and options are what a player reaches for most; a mood makes some
// of them tempt more and others less.
double RestlessPlayer::weight(const QWidget& control) const {
    // Anything that is not a button weighs 1, so labels, images and panels still get aimed at,
    // just less than buttons.
    if (!qobject_cast<const QAbstractButton*>(&control)) return 1;
    const QString name = control.objectName();
    const bool option = qobject_cast<const tk::OptionButton*>(&control) != nullptr;
    static const QStringList leaving{"cmdExit", "cmdLessons", "Command2", "Command3"};
    static const QStringList onwards{"cmdNext",     "Command1",      "cmdContinue",
                                     "cmdMainQuiz", "cmdLessonQuiz", "cmdNextLesson"};
    // In the Keen mood cmdExit weighs 0.25 while cmdNext or an option weighs 8, so a leaving
    // button is 32 times less likely than a leading one; Devoted widens that to 400 times.
    switch (mood_) {
        case Mood::Restless:
            return 4;
        case Mood::Keen:
            if (leaving.contains(name)) return 0.25;
            return option || onwards.contains(name) ? 8 : 4;
        case Mood::Devoted:
            if (leaving.contains(name)) return 0.02;
            return option || onwards.contains(name) ? 8 : 4;
        case Mood::Reader:
            if (name == QLatin1String("cmdNextLesson")) return 12;
            if (name == QLatin1String("cmdLessons")) return 8;
            if (name == QLatin1String("cmdFullQuiz") || name == QLatin1String("cmdExit"))
                return 0.25;
            return 4;
    }
    // Returns 4 for a value outside the four moods.
    return 4;
}

QString RestlessPlayer::step() {
    std::vector<tk::Form*> shown;
    for (tk::Form* f : tk::Forms::loaded())
        if (f->isVisible()) shown.push_back(f);
    // Only visible forms are candidates; hidden but loaded forms are skipped.
    if (shown.empty()) return QStringLiteral("nothing on screen");
    // Moods do not last, devotion lasts longest.
    if (below(mood_ == Mood::Devoted ? 3000 : 300) == 0)
        return QStringLiteral("mood turns: ") + newMood();
    tk::Form& window = *shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];

    // Of 100, the actions share 30 click, 8 double click, 2 key then click, 4 bare surface, 32
    // typing, 18 moves and 6 close boxes.
    const int r = below(100);
    if (r < 30) return click(window);
    if (r < 38) return doubleClick(window);
    if (r < 40) return keyThenClick(window);
    if (r < 44) return clickSurface(window);
    if (r < 76) return type(window);
    if (r < 94) return move(window);
    return closeBox(window);
}

QPoint RestlessPlayer::pointIn(const QWidget& w) {
    // std::max keeps the range at least 1, so a widget of zero width or height yields 0 rather
    // than asking below(0) for an empty range.
    return QPoint(below(std::max(1, w.width())), below(std::max(1, w.height())));
}

bool RestlessPlayer::surfacePoint(tk::Form& window, QPoint& pos) {
    // Tries up to 20 random points for one with no child under it; a window wholly covered by
    // controls gives false.
    for (int attempt = 0; attempt < 20; ++attempt) {
        pos = pointIn(window);
        if (!window.childAt(pos)) return true;
    }
    return false;
}

// A point on a control the player is drawn to, and what is uppermost there,
// as on a screen: a control covered by a panel gets nothing. Null for none.
QWidget* RestlessPlayer::aim(tk::Form& window, QPoint& pos) {
    const std::vector<QWidget*> controls = controlsOnScreen(window);
    if (controls.empty()) return nullptr;
    std::vector<double> weights;
    for (const QWidget* w : controls) weights.push_back(weight(*w));
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    QWidget* aimed = controls[pick(rng_)];
    // The point is drawn inside the aimed control and mapped into window coordinates; the caller
    // then looks up what is uppermost there, which may be a panel instead.
    pos = aimed->mapTo(&window, pointIn(*aimed));
    return aimed;
}

QString RestlessPlayer::click(tk::Form& window) {
    QPoint pos;
    if (!aim(window, pos)) return clickSurface(window);
    // The click goes to whatever is uppermost at the point, so a control under a panel is not hit,
    // as on a screen.
    QWidget* hit = window.childAt(pos);
    if (!hit) {
        QTest::mouseClick(&window, Qt::LeftButton, {}, pos);
        return QStringLiteral("click ") + nameOf(&window) + at(pos);
    }
    // QTest wants the position in the hit widget's own coordinates, hence the mapping back from
    // the window.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, pos));
    return QStringLiteral("click ") + nameOf(hit) + at(pos);
}

// The second press goes to whatever the first click left under the pointer.
QString RestlessPlayer::doubleClick(tk::Form& window) {
    QPoint pos;
    if (!aim(window, pos)) return clickSurface(window);
    QWidget* hit = window.childAt(pos);
    QWidget* target = hit ? hit : &window;
    // The description is built before the double click, since the clicks may close the window or
    // hide the target.
    const QString what = QStringLiteral("double click ") + nameOf(target) + at(pos);
    player::doubleClick(target, target->mapFrom(&window, pos));
    return what;
}

// The access key for Next and, before the player has thought, a click on a
// way out, as a hand moving from the keyboard to the mouse does.
QString RestlessPlayer::keyThenClick(tk::Form& window) {
    // Alt+N first; if that already hid the window, there is nothing left to click.
    const QString done = type(window, Qt::Key_N, Qt::AltModifier);
    if (!window.isVisible()) return done;
    for (const char* name : {"cmdExit", "cmdLessons"}) {
        auto* button = window.findChild<QAbstractButton*>(QLatin1String(name));
        // Each button is skipped half the time, so cmdExit is clicked with chance 1/2, cmdLessons
        // 1/4, and neither 1/4, when both are shown and uncovered.
        if (!button || !button->isVisible() || below(2)) continue;
        const QPoint pos = button->mapTo(&window, pointIn(*button));
        // A button covered by a panel at that point is passed over instead of clicked through.
        if (window.childAt(pos) != button) continue;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->mapFrom(&window, pos));
        return done + QStringLiteral(", at once click ") + nameOf(button) + at(pos);
    }
    return done;
}

QString RestlessPlayer::clickSurface(tk::Form& window) {
    QPoint pos;
    if (!surfacePoint(window, pos)) return QStringLiteral("no bare surface on ") + nameOf(&window);
    QTest::mouseClick(&window, Qt::LeftButton, {}, pos);
    return QStringLiteral("click ") + nameOf(&window) + at(pos);
}

// Keys go to the window that has the keyboard, through the window system.
// With no window active (after a message box the offscreen platform
// activates none) the player first brings the window up.
QString RestlessPlayer::type(tk::Form& window) {
    // Walks the table by subtracting weights: with r = 13 the four digits take 12, leaving 1,
    // which is below n's weight 5, so n is chosen.
    int total = 0;
    for (const Key& k : kKeys) total += k.weight;
    int r = below(total);
    const Key* key = kKeys;
    while (r >= key->weight) r -= (key++)->weight;

    if (key->text == 'a') {
        // Any letter but n, whose own entry is above.
        char letter = static_cast<char>('a' + below(25));
        if (letter >= 'n') ++letter;
        return type(window, Qt::Key(Qt::Key_A + (letter - 'a')), {}, QString(QLatin1Char(letter)));
    }
    if (key->key == Qt::Key_unknown) {
        const std::vector<Qt::Key> keys = accessKeys(window);
        // With no visible access keys on the window, any of A to Z is pressed with Alt instead.
        const Qt::Key k = keys.empty() ? Qt::Key(Qt::Key_A + below(26))
                                       : keys[static_cast<std::size_t>(below(int(keys.size())))];
        return type(window, k, key->modifiers);
    }
    return type(window, key->key, key->modifiers,
                key->text ? QString(QLatin1Char(key->text)) : QString());
}

QString RestlessPlayer::type(tk::Form& window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                             const QString& text) {
    QString done;
    // The window is activated only when no window has the focus or the active one is hidden, so
    // normal typing keeps the current focus.
    if (!QGuiApplication::focusWindow() || !QApplication::activeWindow() ||
        !QApplication::activeWindow()->isVisible()) {
        done = QStringLiteral("activate ") + nameOf(&window) +
               (player::activate(window, 1000) ? QStringLiteral(", ")
                                               : QStringLiteral(" (in vain), "));
    }
    // With no focus widget the active window itself takes the key.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target || !QGuiApplication::focusWindow())
        return done + QStringLiteral("no window takes keys");

    // A key with text is logged by its text and one without by its key name, e.g. "Alt+N" or
    // "Return".
    const QString name = (modifiers & Qt::AltModifier ? QStringLiteral("Alt+") : QString()) +
                         (text.isEmpty() ? QKeySequence(key).toString() : text);
    const QString what =
        done + QStringLiteral("key ") + name + QStringLiteral(" to ") + nameOf(target);
    player::typeKey(key, modifiers, text);
    // A key that pushes a button down must release it too; a button still down afterwards fails
    // the test at once.
    if (anyButtonDown()) QTest::qFail("a button pressed by a key stays down", __FILE__, __LINE__);
    return what;
}

QString RestlessPlayer::move(tk::Form& window) {
    // Half the time over an option, where the highlight follows the pointer.
    std::vector<QWidget*> options;
    for (QWidget* w : window.findChildren<tk::OptionButton*>())
        if (w->isVisible()) options.push_back(w);
    QPoint pos;
    // Half the time over a visible option, otherwise over bare surface when there is some.
    if (!options.empty() && below(2) == 0) {
        QWidget* option =
            options[static_cast<std::size_t>(below(static_cast<int>(options.size())))];
        pos = option->mapTo(&window, pointIn(*option));
    } else if (!surfacePoint(window, pos)) {
        // With no bare surface found, any point of the window is used, possibly over a control.
        pos = pointIn(window);
    }
    QTest::mouseMove(&window, pos);
    // The log names what is uppermost at the point, or the window when nothing is.
    const QWidget* under = window.childAt(pos);
    return QStringLiteral("move over ") + nameOf(under ? under : &window) + at(pos);
}

QString RestlessPlayer::closeBox(tk::Form& window) {
    player::closeBox(window);
    return QStringLiteral("close box of ") + nameOf(&window);
}

MessageBoxes::Answer RestlessPlayer::answerBox(QMessageBox& box, QStringList& done) {
    // Now and then the player reads the box a while before doing anything.
    if (below(8) == 0) {
        const int ms = below(150);
        done << QStringLiteral("reads it %1 ms").arg(ms);
        QTest::qWait(ms);
        if (!box.isVisible()) return {};
    }
    // Keys meant for the window beneath, and clicks on it.
    while (below(3) == 0) {
        const int r = below(5);
        if (r < 3) {
            const char digit = static_cast<char>('1' + below(4));
            const bool alt = r == 2;
            done << (alt ? QStringLiteral("key Alt+N to the box")
                         : QStringLiteral("key %1 to the box").arg(digit));
            if (alt)
                QTest::keyClick(box.windowHandle(), Qt::Key_N, Qt::AltModifier);
            else
                QTest::keyClick(box.windowHandle(), digit);
        } else if (r == 3) {
            done << QStringLiteral("key Tab to the box");
            QTest::keyClick(box.windowHandle(), Qt::Key_Tab);
        } else {
            std::vector<tk::Form*> shown;
            for (tk::Form* f : tk::Forms::loaded())
                if (f->isVisible()) shown.push_back(f);
            // With no window shown there is nothing to click, and the loop goes on to its next
            // draw.
            if (shown.empty()) continue;
            tk::Form& beneath = *shown[static_cast<std::size_t>(below(int(shown.size())))];
            const QPoint pos = pointIn(beneath);
            done << QStringLiteral("click beneath the box on ") + nameOf(&beneath) + at(pos);
            QTest::mouseClick(beneath.windowHandle(), Qt::LeftButton, {}, pos);
        }
        // One of these keys or clicks may have closed the box, which ends the answer with nothing
        // more to do.
        if (!box.isVisible()) return {};
    }
    MessageBoxes::Answer answer;
    // Of 9, four answer with a button, two with Return, two with Escape and one with the close
    // box.
    const int r = below(9);
    if (r < 4) {
        const QList<QAbstractButton*> buttons = box.buttons();
        QAbstractButton* b = buttons[below(int(buttons.size()))];
        answer.button = box.standardButton(b);
        // The '&' of the access key is removed, so "&Yes" is logged as "Yes".
        done << QStringLiteral("answered by a click on ") + b->text().remove(QLatin1Char('&'));
    } else if (r < 6) {
        answer.key = Qt::Key_Return;
        done << QStringLiteral("answered by Return");
    } else if (r < 8) {
        answer.key = Qt::Key_Escape;
        done << QStringLiteral("answered by Escape");
    } else {
        answer.closeBox = true;
        done << QStringLiteral("answered by its close box");
    }
    return answer;
}
