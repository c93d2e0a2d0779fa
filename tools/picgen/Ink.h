#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>

namespace picgen {

// Draws the pieces white on transparent along one baseline, separated by
// `gap` pixels and ordered right to left for Arabic, and crops the result to
// the ink, marks included.
QImage inkLine(const QStringList& pieces, const QFont& font, int gap, bool rightToLeft);

// Stacks lines of ink, centred, `spacing` pixels apart.
QImage stackLines(const QVector<QImage>& lines, int spacing);

// Splits words into `count` lines of balanced width; the first line holds the
// first words.
QStringList balancedLines(const QStringList& words, int count, const QFont& font);

// The white ink in `colour`, its edges kept.
QImage tinted(const QImage& ink, const QColor& colour);

// Advance width of a text as the shaper lays it out.
qreal textAdvance(const QString& text, const QFont& font, bool rightToLeft);

}  // namespace picgen
