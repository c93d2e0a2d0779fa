// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/IdlePreparation.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

#include "quiz/frmMainQuiz2Design.h"
#include "toolkit/DesignBuilder.h"
#include "wordlists/frmLessonsDesign.h"

namespace {

// The fonts a window's controls are built with, in the order of its rows;
// those of its text boxes in `longTexts` as well.
void addFonts(const tk::FormDesign& design, QList<QFont>& fonts, QList<QFont>& longTexts) {
    const QFont window = tk::fontFor(design.font, QApplication::font());
    const auto add = [](QList<QFont>& list, const QFont& font) {
        if (!list.contains(font)) list.append(font);
    };
    add(fonts, window);
    for (const tk::ControlDesign& row : design.controls) {
        if (!row.font.family) continue;
        const QFont font = tk::fontFor(row.font, window);
        add(fonts, font);
        if (row.binding.kind() == tk::Kind::TextBox) add(longTexts, font);
    }
}

// Every text of these windows is plain ASCII; half of it takes a step.
QString printableAscii(int half) {
    QString text;
    for (char c = half == 0 ? ' ' : 'P'; c <= (half == 0 ? 'O' : '~'); ++c) text += QLatin1Char(c);
    return text;
}

// The font's cache keeps a glyph apart for each quarter of a device pixel it
// starts at. A short text meets few of them; a long one meets them all.
constexpr int kSubPixelPositions = 4;

// Drawing the text once leaves its glyphs in the font's cache, where the
// window's own paint finds them; the painter's scale is the screen's, as the
// cache keeps glyphs per scale. It starts `quarter` quarters of a device pixel in.
void drawGlyphs(const QFont& font, qreal scale, int half, int quarter) {
    const QString text = printableAscii(half);
    const QFontMetricsF metrics(font);
    QImage scratch((QSizeF(metrics.horizontalAdvance(text) + 1, metrics.height()) * scale)
                       .toSize()
                       .expandedTo(QSize(1, 1)),
                   QImage::Format_RGB32);
    scratch.setDevicePixelRatio(scale);
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.drawText(QPointF(quarter / (kSubPixelPositions * scale), metrics.ascent()), text);
}

}  // namespace

IdlePreparation::IdlePreparation(QWidget& start) : QObject(&start), start_(start) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &IdlePreparation::step);
    start.installEventFilter(this);
}

bool IdlePreparation::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &start_) return false;
    if (event->type() == QEvent::Paint && steps_.empty()) {
        // Queued, so that the first step runs once this paint has reached the screen.
        steps_.push_back([] {});
        timer_.start();
    } else if (event->type() == QEvent::Hide) {
        timer_.stop();
        start_.removeEventFilter(this);
    }
    return false;
}

void IdlePreparation::step() {
    if (done_ == 0) {
        // Listed only now: reading the designs is work the start window need not wait for.
        QList<QFont> fonts, longTexts;
        addFonts(frmMainQuiz2Design(), fonts, longTexts);
        const qsizetype quizFonts = fonts.size();
        addFonts(frmLessonsDesign(), fonts, longTexts);
        const qreal scale = start_.devicePixelRatioF();
        for (qsizetype i = 0; i < fonts.size(); ++i) {
            const QFont font = fonts[i];
            steps_.push_back([font] { QFontMetricsF(font).height(); });
            const int quarters = longTexts.contains(font) ? kSubPixelPositions : 1;
            for (int quarter = 0; quarter < quarters; ++quarter)
                for (int half : {0, 1})
                    steps_.push_back(
                        [font, scale, half, quarter] { drawGlyphs(font, scale, half, quarter); });
            // The quiz window's word and clue pictures are the first to need the decoder.
            if (i + 1 == quizFonts)
                steps_.push_back(
                    [] { QImageReader(QStringLiteral(":/assets/words/001.gif")).read(); });
        }
    }
    steps_[static_cast<size_t>(done_)]();
    if (++done_ == stepCount()) {
        timer_.stop();
        start_.removeEventFilter(this);
    }
}
