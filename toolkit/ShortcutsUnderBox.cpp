// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ShortcutsUnderBox.h"

#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QWidget>

namespace tk {
namespace {

class ShortcutsUnderBox : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        const QWidget* box = QApplication::activeModalWidget();
        if (!box) return false;
        // A widget's own shortcut (an access key) or a shortcut set on a widget.
        const QObject* holder = qobject_cast<QShortcut*>(watched) ? watched->parent() : watched;
        const auto* owner = qobject_cast<const QWidget*>(holder);
        return owner && owner->window() != box;
    }
};

}  // namespace

void keepShortcutsUnderBoxes() {
    static ShortcutsUnderBox* const filter = [] {
        auto* f = new ShortcutsUnderBox;
        f->setParent(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    Q_UNUSED(filter);
}

}  // namespace tk
