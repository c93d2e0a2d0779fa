// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QtTest>

#include "program/Resources.h"
#include "program/Ways.h"
#include "quiz/frmMainQuiz2.h"
#include "support/Player.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "vocabulary/Module1.h"
#include "vocabulary/Random.h"

// Plays the quiz window as a player would: it opens the window, reads what is
// on screen and clicks or types. The random choices follow a clock that moves
// on by a fixed step at every reading, so a run is the same every time while
// successive questions still get different arrangements.
class QuizDriver {
public:
    QuizDriver() {
        initResources();
        connectWays();
        Random::setClockForTesting(Random::steppingClock(12 * 3600 * 1000, 1370));
        tk::Forms::setEndHandler([this] { ++ends_; });
    }
    ~QuizDriver() {
        tk::Forms::resetForTesting();
        tk::Forms::setEndHandler({});
        Random::setClockForTesting({});
        Module1::resetForTesting();
    }
    QuizDriver(const QuizDriver&) = delete;
    QuizDriver& operator=(const QuizDriver&) = delete;

    // Loads and shows the window, and makes it the active one.
    frmMainQuiz2& open() {
        frmMainQuiz2& form = tk::Forms::get<frmMainQuiz2>();
        form.Show();
        if (!player::activate(form)) QTest::qFail("window not active", __FILE__, __LINE__);
        return form;
    }

    frmMainQuiz2& form() const { return tk::Forms::get<frmMainQuiz2>(); }
    const quiz::RunState& run() const { return form().run(); }
    int ends() const { return ends_; }

    template <class T>
    T* c(const QString& name) const {
        return form().control<T>(name);
    }
    tk::Label* label(const QString& name) const { return c<tk::Label>(name); }
    tk::CommandButton* button(const QString& name) const { return c<tk::CommandButton>(name); }
    tk::OptionButton* option(int i) const {
        return c<tk::OptionButton>("OptionButton1_" + QString::number(i));
    }
    // Visible as far as the control's own setting and its panels go.
    bool shown(const QString& name) const {
        QWidget* w = c<QWidget>(name);
        return w->isVisibleTo(&form());
    }

    void click(const QString& buttonName) const {
        QTest::mouseClick(button(buttonName), Qt::LeftButton);
    }
    void clickOption(int i) const { QTest::mouseClick(option(i), Qt::LeftButton); }
    // A key typed into whatever has the focus. The offscreen platform leaves
    // no window active after a message box closes, where a desktop gives the
    // activation back to the window; this does the desktop's part.
    void type(char key) const { type(Qt::Key(QChar(key).toUpper().unicode()), {}, key); }
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers, char text = 0) const {
        if (!player::activate(form())) QTest::qFail("window not active", __FILE__, __LINE__);
        QWidget* focus = QApplication::focusWidget();
        if (!focus) {
            QTest::qFail("nothing has the focus", __FILE__, __LINE__);
            return;
        }
        if (text) {
            QTest::keyClick(focus, text, modifiers);
        } else {
            QTest::keyClick(focus, key, modifiers);
        }
    }

    int correctIndex() const { return run().intCorrectOption; }
    int wrongIndex() const { return (run().intCorrectOption + 1) % 4; }
    qint16 points() const { return Module1::intCount(run().intWord); }

private:
    int ends_ = 0;
};
