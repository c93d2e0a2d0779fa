#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <functional>

// Answers the program's message boxes as a player would. While an instance
// lives, every box named "MsgBox" that becomes the active modal widget is
// recorded and answered by a mouse click on the next queued button. With
// nothing queued the chooser answers, if there is one; without it an OK box
// gets OK, and a Yes/No box fails the running test and is answered No so that
// the test can go on to report it.
class MessageBoxes : public QObject {
    Q_OBJECT
public:
    MessageBoxes();
    ~MessageBoxes() override;

    void answer(QMessageBox::StandardButton button);  // queued, first in first out
    // Picks one of the box's buttons for every box that finds the queue empty.
    using Chooser = std::function<QMessageBox::StandardButton(QMessageBox::StandardButtons)>;
    void answerUnqueuedWith(Chooser chooser) { chooser_ = std::move(chooser); }
    int pending() const { return static_cast<int>(queue_.size()); }

    int count() const { return static_cast<int>(prompts_.size()); }
    QStringList prompts() const { return prompts_; }  // as passed to MsgBox, "\r\n" kept
    QString last() const { return prompts_.isEmpty() ? QString() : prompts_.last(); }
    QList<QMessageBox::Icon> icons() const { return icons_; }
    QStringList titles() const { return titles_; }
    // The button sets of the boxes, e.g. QMessageBox::Yes | QMessageBox::No.
    QList<QMessageBox::StandardButtons> buttonSets() const { return buttonSets_; }

private:
    void poll();

    QTimer timer_;
    QQueue<QMessageBox::StandardButton> queue_;
    Chooser chooser_;
    QPointer<QMessageBox> answering_;
    QStringList prompts_;
    QStringList titles_;
    QList<QMessageBox::Icon> icons_;
    QList<QMessageBox::StandardButtons> buttonSets_;
};
