// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <vector>

#include "toolkit/Design.h"

// The controls the windows are built from. Each keeps the properties its
// handlers read and write; colours are tk::Colour values, geometry is set
// through the twips helpers of Twips.h.
namespace tk {

enum class BackStyle { Transparent = 0, Opaque = 1 };

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    // An auto-size label has its new size as soon as this returns.
    void setCaption(const QString& caption);
    QString caption() const;
    void setAutoSize(bool on);
    void setWordWrap(bool on);
    void setBackStyle(BackStyle style);
    void setBackColor(Colour c);
    void setForeColor(Colour c);
    Colour backColor() const;
    Colour foreColor() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void fitToCaption();
    int textFlags() const;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    BackStyle backStyle_ = BackStyle::Transparent;
    Colour back_ = kSysButtonFace;
    Colour fore_ = kSysButtonText;
};

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    void setCaption(const QString& caption);  // '&' marks the access key
    QString caption() const;
    void setGraphical(bool on);
    void setBackColor(Colour c);  // shows in graphical style only
    Colour backColor() const;

signals:
    // The character of a key pressed while the button has the focus.
    void keyPress(QChar key);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void paintGraphical();
    bool graphical_ = false;
    Colour back_ = kSysButtonFace;
};

// A panel; hiding it hides what it holds. While it is on screen the window's
// controls it covers take neither focus nor keys.
class Frame : public QFrame {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    void setBackColor(Colour c);
    // Whether a panel on screen lies over the control: out of the player's reach.
    static bool isCovered(const QWidget* control);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    bool beneath(const QWidget* w) const;
    void cover();
    void uncover();
    bool covering_ = false;
    std::vector<QPointer<QWidget>> covered_;
};

class TextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    void setText(const QString& text);  // line breaks as "\r\n"
    QString text() const;
    void setBackColor(Colour c);
    void setForeColor(Colour c);
    void setCentred(bool on);
    void setVerticalScrollBar(bool on);

protected:
    bool event(QEvent* e) override;

private:
    void applyAlignment();
    void takePendingSize();
    void keepShapedText();
    bool centred_ = false;
};

// Shows a picture at the picture's own size.
class Image : public QLabel {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);
    // The control takes the picture's size at once; `shows` is what the
    // picture shows, in words a screen reader's voice can say (empty for
    // decoration), and `writing` the text it shows as written, for a voice
    // of that text's language.
    void setPicture(const QPixmap& picture, const QString& shows = QString(),
                    const QString& writing = QString());
    QPixmap picture() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A picture at its own size inside a flat one-pixel border.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    // The control takes picture + border at once; `shows` as for an Image.
    void setPicture(const QPixmap& picture, const QString& shows = QString());
    QPixmap picture() const;
    void setBackColor(Colour c);
    // While its window is hidden, a picture loaded by path is let go, and
    // loaded again from there when the window shows.
    void releasePicture();
    void restorePicture();
    // The rows of text the picture shows, for a screen reader, which walks
    // them with Up and Down while the box has the focus; none is current
    // until the first Down or Up.
    void setLines(const QStringList& lines);
    const QStringList& lines() const { return lines_; }
    int currentLine() const { return currentLine_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void goToLine(int line);
    QString releasedSource_;
    QStringList lines_;
    int currentLine_ = -1;
};

// An outline rectangle; it never takes the mouse.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);
    void setBorderColor(Colour c);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Colour border_ = 0;
};

// One option of an array of four (members of one array share their parent and
// the name before the underscore). A disabled option keeps drawing its own
// back and text colours, so answer feedback stays readable.
class OptionButton : public QAbstractButton {
    Q_OBJECT
public:
    OptionButton(int index, QWidget* parent = nullptr);
    int index() const { return index_; }
    void setCaption(const QString& caption);
    QString caption() const;
    // A picture drawn before the caption, shrunk if the option is too narrow
    // for it; `shows` says it to a screen reader, in front of the caption.
    // A null picture leaves the caption alone again.
    void setPicture(const QPixmap& picture, const QString& shows);
    QPixmap picture() const { return picture_; }
    // Selecting clears the other members and raises Click(index); clearing raises nothing.
    void setValue(bool selected);
    bool value() const { return value_; }
    void setBackStyle(BackStyle style);
    BackStyle backStyle() const { return backStyle_; }
    void setBackColor(Colour c);
    Colour backColor() const { return back_; }
    void setForeColor(Colour c);
    Colour foreColor() const { return fore_; }
    QSize sizeHint() const override;

signals:
    void Click(int index);
    void MouseMove(int index);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void nextCheckState() override;
    void checkStateSet() override;

private:
    void nameForScreenReader();
    QRect pictureArea() const;
    int index_;
    QPixmap picture_;
    QString shows_;
    bool value_ = false;
    BackStyle backStyle_ = BackStyle::Transparent;
    Colour back_ = kSysButtonFace;
    Colour fore_ = kSysButtonText;
};

class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    void setValueF(float value);  // rounded to the nearest step
};

// Bars side by side, each filled from the bottom as far as its value goes
// towards its own whole, with its share above it and its caption beneath. A
// bar without a whole is a place still to come: its caption alone, dimmed.
// What it shows is its accessible name's business, set by its owner.
class BarChart : public QWidget {
    Q_OBJECT
public:
    struct Bar {
        QString caption;
        qint64 value = 0;
        qint64 whole = 0;
    };

    explicit BarChart(QWidget* parent = nullptr);
    void setBars(const std::vector<Bar>& bars);
    const std::vector<Bar>& bars() const { return bars_; }
    void setForeColor(Colour c);  // outlines and text
    void setBackColor(Colour c);  // the filled part of a bar

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<Bar> bars_;
    Colour fore_ = kSysWindowText;
    Colour back_ = kSysWindowText;
};

}  // namespace tk
