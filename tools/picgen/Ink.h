// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QTextLayout>

#include "vocabulary/ArabicContent.h"

namespace picgen {

// Draws the pieces white on transparent along one baseline, separated by
// `gap` pixels and ordered right to left for Arabic, and crops the result to
// the ink, marks included. `colours` recolour stretches of every piece and
// underline them in their colour beneath all the ink;
// `settleMarks` brings marks that float far above their letters down to them.
QImage inkLine(const QStringList& pieces, const QFont& font, int gap, bool rightToLeft,
               const QList<QTextLayout::FormatRange>& colours = {}, bool settleMarks = false);

// One line of a phrase, with the stretches of it drawn in another colour.
struct PhraseLine {
    QString text;
    QList<QTextLayout::FormatRange> colours;
};

// The phrase, whose words stand one space apart, in `count` balanced lines;
// the `marked` stretches of it are drawn in `markColour`.
QList<PhraseLine> phraseLines(const QString& phrase, const QList<vocabulary::TextSpan>& marked,
                              const QColor& markColour, int count, const QFont& font);

// Stacks lines of ink, centred, `spacing` pixels apart.
QImage stackLines(const QVector<QImage>& lines, int spacing);

// Splits words into `count` lines of balanced width; the first line holds the
// first words.
QStringList balancedLines(const QStringList& words, int count, const QFont& font);

// The white ink in `colour`, its edges kept; ink drawn in a colour with less
// blue than white, as marked stretches are, becomes `markColour`.
QImage tinted(const QImage& ink, const QColor& colour, const QColor& markColour = {});

// Whether a pixel of ink is of a marked stretch rather than white.
bool markedInk(QRgb premultiplied);

// The madda of آ reaches back over the letter before it; where that letter
// does not join on and carries a mark of its own, as the sukun of قُرْآنٌ, a
// hair space keeps the two marks from running into one blot.
QString roomForMadda(QString word);

// Advance width of a text as the shaper lays it out.
qreal textAdvance(const QString& text, const QFont& font, bool rightToLeft);

}  // namespace picgen
