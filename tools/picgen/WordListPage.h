// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

#include "Fonts.h"
#include "vocabulary/ArabicContent.h"

namespace picgen {

// The look of one printing of the word-list pages; the table layout is the
// same in every edition.
struct PageEdition {
    QString heading;  // "Word List" now, "Lesson" in the first edition
    QString latin;    // family of the English columns
    QColor ground, band, bandText, header, headerText, stripe, grid;
    bool references;  // chapter:verse after a quotation of the Qur'an
};

PageEdition currentEdition(const Fonts& fonts);
PageEdition firstEdition(const Fonts& fonts);

// The page of word list `number` (1 to 15) at the given size, built from the
// word table and the Arabic content, drawn at `scale` times its pixels with
// the layout of scale 1. Throws for text that would have to shrink below a
// legible size.
QImage wordListPage(int number, QSize size, const std::vector<vocabulary::ArabicRow>& rows,
                    const Fonts& fonts, const PageEdition& edition, int scale = 1);

}  // namespace picgen
