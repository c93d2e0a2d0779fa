#include "support/RestlessPlayer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <QtTest>
#include <vector>

#include "support/Player.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace {

QString nameOf(const QWidget* w) {
    const QWidget* window = w->window();
    if (w == window) return window->objectName();
    return window->objectName() + QLatin1Char('.') +
           (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                      : w->objectName());
}

QString at(QPoint p) {
    return QStringLiteral(" at %1,%2").arg(p.x()).arg(p.y());
}

// The controls the designs place, the way the player sees them.
std::vector<QWidget*> controlsOnScreen(const tk::Form& window) {
    std::vector<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && w->isVisible() && w->isEnabled()) controls.push_back(w);
    }
    return controls;
}

// An access key presses its button at once and clicks it a moment later.
bool anyButtonDown() {
    for (const tk::Form* form : tk::Forms::loaded()) {
        for (const QAbstractButton* b : form->findChildren<QAbstractButton*>())
            if (b->isDown()) return true;
    }
    return false;
}

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    char text;  // 0 for a key without text
    int weight;
};

const Key kKeys[] = {
    {"1", Qt::Key_1, {}, '1', 3},         {"2", Qt::Key_2, {}, '2', 3},
    {"3", Qt::Key_3, {}, '3', 3},         {"4", Qt::Key_4, {}, '4', 3},
    {"n", Qt::Key_N, {}, 'n', 5},         {"N", Qt::Key_N, Qt::ShiftModifier, 'N', 1},
    {"letter", Qt::Key_A, {}, 'a', 2},  // the letter itself is drawn afresh
    {"Return", Qt::Key_Return, {}, 0, 3}, {"Escape", Qt::Key_Escape, {}, 0, 1},
    {"Tab", Qt::Key_Tab, {}, 0, 3},       {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 0, 1},
    {"Space", Qt::Key_Space, {}, ' ', 1}, {"Alt+N", Qt::Key_N, Qt::AltModifier, 0, 2},
};

}  // namespace

QString RestlessPlayer::newLife() {
    return newMood();
}

QString RestlessPlayer::newMood() {
    // Restless most often.
    std::discrete_distribution<int> pick{4, 2, 2, 2};
    mood_ = static_cast<Mood>(pick(rng_));
    static const char* const names[] = {"restless", "keen", "devoted to the quiz",
                                        "fond of the word lists"};
    return QString::fromLatin1(names[static_cast<int>(mood_)]);
}

// Buttons and options are what a player reaches for most; a mood makes some
// of them tempt more and others less.
double RestlessPlayer::weight(const QWidget& control) const {
    if (!qobject_cast<const QAbstractButton*>(&control)) return 1;
    const QString name = control.objectName();
    const bool option = qobject_cast<const tk::OptionButton*>(&control) != nullptr;
    static const QStringList leaving{"cmdExit", "cmdLessons", "Command2", "Command3"};
    static const QStringList onwards{"cmdNext",     "Command1",      "cmdContinue",
                                     "cmdMainQuiz", "cmdLessonQuiz", "cmdNextLesson"};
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
    return 4;
}

QString RestlessPlayer::step() {
    std::vector<tk::Form*> shown;
    for (tk::Form* f : tk::Forms::loaded())
        if (f->isVisible()) shown.push_back(f);
    if (shown.empty()) return QStringLiteral("nothing on screen");
    // Moods do not last, devotion lasts longest.
    if (below(mood_ == Mood::Devoted ? 3000 : 300) == 0)
        return QStringLiteral("mood turns: ") + newMood();
    tk::Form& window = *shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];

    const int r = below(100);
    if (r < 40) return click(window);
    if (r < 44) return clickSurface(window);
    if (r < 76) return type(window);
    if (r < 94) return move(window);
    return closeBox(window);
}

QPoint RestlessPlayer::pointIn(const QWidget& w) {
    return QPoint(below(std::max(1, w.width())), below(std::max(1, w.height())));
}

bool RestlessPlayer::surfacePoint(tk::Form& window, QPoint& pos) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        pos = pointIn(window);
        if (!window.childAt(pos)) return true;
    }
    return false;
}

// The click lands on whatever is uppermost at the point, as on a screen:
// a control covered by a panel gets nothing.
QString RestlessPlayer::click(tk::Form& window) {
    const std::vector<QWidget*> controls = controlsOnScreen(window);
    if (controls.empty()) return clickSurface(window);
    std::vector<double> weights;
    for (const QWidget* w : controls) weights.push_back(weight(*w));
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    QWidget* aimed = controls[pick(rng_)];
    const QPoint pos = aimed->mapTo(&window, pointIn(*aimed));
    QWidget* hit = window.childAt(pos);
    if (!hit) {
        QTest::mouseClick(&window, Qt::LeftButton, {}, pos);
        return QStringLiteral("click ") + nameOf(&window) + at(pos);
    }
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, pos));
    return QStringLiteral("click ") + nameOf(hit) + at(pos);
}

QString RestlessPlayer::clickSurface(tk::Form& window) {
    QPoint pos;
    if (!surfacePoint(window, pos)) return QStringLiteral("no bare surface on ") + nameOf(&window);
    QTest::mouseClick(&window, Qt::LeftButton, {}, pos);
    return QStringLiteral("click ") + nameOf(&window) + at(pos);
}

// Keys go where the focus is. With no window active (after a message box the
// offscreen platform activates none) the player first brings the window up.
QString RestlessPlayer::type(tk::Form& window) {
    QString done;
    if (!QApplication::activeWindow() || !QApplication::activeWindow()->isVisible()) {
        done = QStringLiteral("activate ") + nameOf(&window) +
               (player::activate(window, 1000) ? QStringLiteral(", ")
                                               : QStringLiteral(" (in vain), "));
    }
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) return done + QStringLiteral("no window takes keys");

    int total = 0;
    for (const Key& k : kKeys) total += k.weight;
    int r = below(total);
    const Key* key = kKeys;
    while (r >= key->weight) r -= (key++)->weight;

    QString name = QString::fromLatin1(key->name);
    if (key->text == 'a') {
        // Any letter but n, whose own entry is above.
        char letter = static_cast<char>('a' + below(25));
        if (letter >= 'n') ++letter;
        name = QString(QLatin1Char(letter));
        QTest::keyClick(target, letter);
    } else if (key->text) {
        QTest::keyClick(target, key->text, key->modifiers);
    } else {
        QTest::keyClick(target, key->key, key->modifiers);
    }
    const QString what =
        done + QStringLiteral("key ") + name + QStringLiteral(" to ") + nameOf(target);
    if (!QTest::qWaitFor([] { return !anyButtonDown(); }, 2000))
        QTest::qFail("a button pressed by its access key stays down", __FILE__, __LINE__);
    return what;
}

QString RestlessPlayer::move(tk::Form& window) {
    // Half the time over an option, where the highlight follows the pointer.
    std::vector<QWidget*> options;
    for (QWidget* w : window.findChildren<tk::OptionButton*>())
        if (w->isVisible()) options.push_back(w);
    QPoint pos;
    if (!options.empty() && below(2) == 0) {
        QWidget* option =
            options[static_cast<std::size_t>(below(static_cast<int>(options.size())))];
        pos = option->mapTo(&window, pointIn(*option));
    } else if (!surfacePoint(window, pos)) {
        pos = pointIn(window);
    }
    QTest::mouseMove(&window, pos);
    const QWidget* under = window.childAt(pos);
    return QStringLiteral("move over ") + nameOf(under ? under : &window) + at(pos);
}

QString RestlessPlayer::closeBox(tk::Form& window) {
    window.close();
    return QStringLiteral("close box of ") + nameOf(&window);
}
