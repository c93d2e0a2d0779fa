// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/AnswerKeys.h"

namespace game {
namespace {

// Arabic-Indic one to four map by offset onto '1' to '4' (U+0663 gives '1' + 2 = '3'), and alef
// maksura maps onto 'n'.
QChar onLatinLayout(QChar key) {
    const char16_t c = key.unicode();
    if (c >= u'\u0661' && c <= u'\u0664') return QChar(u'1' + (c - u'\u0661'));
    if (c == u'\u0649') return QLatin1Char('n');
    return key;
}

}  // namespace

int optionForKey(QChar typed) {
    // '1' to '4' give 0 to 3; any character below or above gives -1.
    const int k = onLatinLayout(typed).unicode() - '1';
    return k >= 0 && k <= 3 ? k : -1;
}

bool isNextKey(QChar typed) {
    return onLatinLayout(typed) == QLatin1Char('n');
}

}  // namespace game
