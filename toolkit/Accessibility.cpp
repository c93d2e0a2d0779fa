// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Accessibility.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace tk {
namespace {

bool covered(const QWidget* w) {
    return Frame::isCovered(w);
}

// Outlines, and pictures that show nothing a player needs, are decoration.
bool decorative(const QWidget* w) {
    if (qobject_cast<const Shape*>(w)) return true;
    if (qobject_cast<const Image*>(w) || qobject_cast<const PictureBox*>(w))
        return w->accessibleName().isEmpty();
    return false;
}

// Qt's own interface, with a control beneath a panel neither shown nor
// acting. The children are what a player can reach: decoration, hidden
// controls and those beneath a panel are left out. A screen reader that never
// met a control while it was hidden has no stale idea of it when it shows.
class Control : public QAccessibleWidget {
public:
    Control(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (covered(widget())) s.invisible = true;
        return s;
    }
    QStringList actionNames() const override {
        if (covered(widget()) || !widget()->isEnabled()) return {};
        return ownActions() + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (covered(widget()) || !widget()->isEnabled()) return;
        if (ownActions().contains(action))
            act(action);
        else
            QAccessibleWidget::doAction(action);
    }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> list = children();
        if (index < 0 || index >= int(list.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(list[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object()) return -1;
        const std::vector<QWidget*> list = children();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == child->object()) return int(i);
        return -1;
    }

protected:
    virtual QStringList ownActions() const { return {}; }
    virtual void act(const QString&) {}

private:
    std::vector<QWidget*> children() const {
        std::vector<QWidget*> list;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !w->isHidden() && !covered(w) && !decorative(w))
                list.push_back(w);
        }
        return list;
    }
};

class ButtonControl : public Control {
public:
    explicit ButtonControl(QAbstractButton* b, QAccessible::Role role) : Control(b, role) {}

    QAccessible::State state() const override {
        QAccessible::State s = Control::state();
        const auto* b = static_cast<const QAbstractButton*>(widget());
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        s.pressed = b->isDown();
        return s;
    }

protected:
    QStringList ownActions() const override {
        return {role() == QAccessible::RadioButton ? toggleAction() : pressAction()};
    }
    // Clicked a moment later, as Qt's own buttons are: a box the click opens
    // must not hold up the screen reader that asked for it.
    void act(const QString&) override { static_cast<QAbstractButton*>(widget())->animateClick(); }
};

class ProgressControl : public Control, public QAccessibleValueInterface {
public:
    explicit ProgressControl(QProgressBar* bar) : Control(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return Control::interface_cast(t);
    }
    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    const QProgressBar* bar() const { return static_cast<const QProgressBar*>(widget()); }
};

// One line of what a picture shows, as text.
class PictureLine : public QAccessibleInterface {
public:
    PictureLine(PictureBox* box, int index) : box_(box), index_(index) {}

    bool isValid() const override { return box_ && index_ < box_->lines().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return box() ? box()->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return box_ ? QAccessible::queryAccessibleInterface(box_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? box_->lines().at(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return box() ? box()->rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!box_) return s;
        QAccessibleInterface* list = parent();
        s.invisible = list->state().invisible;
        s.selectable = true;
        s.selected = s.focused = box_->currentLine() == index_ && box_->hasFocus();
        return s;
    }

private:
    const PictureBox* box() const { return box_; }
    QPointer<PictureBox> box_;
    int index_;
};

// A picture box whose picture shows rows of text is a list of those rows.
class PictureBoxControl : public Control {
public:
    explicit PictureBoxControl(PictureBox* box) : Control(box, QAccessible::Graphic) {}
    ~PictureBoxControl() override {
        for (QAccessible::Id id : lines_) QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::Role role() const override {
        return box()->lines().isEmpty() ? QAccessible::Graphic : QAccessible::List;
    }
    int childCount() const override { return int(box()->lines().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        while (int(lines_.size()) <= index)
            lines_.push_back(QAccessible::registerAccessibleInterface(
                new PictureLine(box(), int(lines_.size()))));
        return QAccessible::accessibleInterface(lines_[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (QAccessible::accessibleInterface(lines_[i]) == child) return int(i);
        return -1;
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
    // Made as they are first asked for; each reads its text from the box.
    mutable std::vector<QAccessible::Id> lines_;
};

// Speaks by appearing: a screen reader reads a notification as it shows,
// wherever the focus is. It has no size, so nothing of it is ever seen.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(0, 0);
        window->installEventFilter(this);
    }
    // A window that is not active yet (a box just closed over it) says it
    // once it is, after the screen reader has read the window and its focus.
    void say(const QString& text) {
        pending_ = text;
        if (window()->isActiveWindow()) sayPending();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // After the activation has given the focus back, which is read first.
        if (event->type() == QEvent::WindowActivate && !pending_.isEmpty())
            QTimer::singleShot(0, this, &Announcement::sayPending);
        return QWidget::eventFilter(watched, event);
    }

private:
    void sayPending() {
        if (pending_.isEmpty()) return;
        setAccessibleName(pending_);
        pending_.clear();
        hide();
        show();
    }
    QString pending_;
};

QAccessibleInterface* accessibleFor(const QString& key, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (key == QLatin1String("tk::Form")) return new Control(w, QAccessible::Window);
    if (key == QLatin1String("tk::Frame")) return new Control(w, QAccessible::Grouping);
    if (key == QLatin1String("tk::Label")) return new Control(w, QAccessible::StaticText);
    if (key == QLatin1String("tk::Image") || key == QLatin1String("tk::Shape") ||
        key == QLatin1String("tk::BarChart"))
        return new Control(w, QAccessible::Graphic);
    if (key == QLatin1String("tk::CommandButton"))
        return new ButtonControl(static_cast<QAbstractButton*>(w), QAccessible::Button);
    if (key == QLatin1String("tk::OptionButton"))
        return new ButtonControl(static_cast<QAbstractButton*>(w), QAccessible::RadioButton);
    if (key == QLatin1String("tk::Announcement"))
        return new QAccessibleWidget(w, QAccessible::Notification);
    if (key == QLatin1String("tk::PictureBox"))
        return new PictureBoxControl(static_cast<PictureBox*>(w));
    if (key == QLatin1String("tk::ProgressBar"))
        return new ProgressControl(static_cast<QProgressBar*>(w));
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed);
}

void announce(QWidget* window, const QString& text) {
    auto* announcement = window->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement) announcement = new Announcement(window);
    announcement->say(text);
}

QString sentences(const QStringList& texts) {
    QString joined;
    for (QString text : texts) {
        text = text.simplified();
        if (text.isEmpty()) continue;
        if (!joined.isEmpty()) joined += QLatin1Char(' ');
        joined += text;
        if (!QStringLiteral(".?!:").contains(text.back())) joined += QLatin1Char('.');
    }
    return joined;
}

}  // namespace tk

#include "Accessibility.moc"
