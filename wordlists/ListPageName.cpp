// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlists/ListPageName.h"

#include <stdexcept>

#include "wordlists/ListRanges.h"

namespace wordlists {

QString listTheme(int n) {
    static constexpr const char* kThemes[kListCount] = {
        "negation, demonstratives and relative pronouns",
        "personal pronouns",
        "pronouns attached to the end of a word",
        "question and time words",
        "prepositions with attached pronouns",
        "particles",
        "attributes",
        "prophets and messengers",
        "the hereafter",
        "creed",
        "praise, prayer, good",
        "people, world",
        "verbs, first pattern group",
        "verbs, second pattern group",
        "verbs with weak letters",
    };
    // Checked before indexing, so n = 0 or n = 16 throws instead of reading outside kThemes.
    if (n < 1 || n > kListCount) throw std::out_of_range("Subscript out of range");
    // Each theme is plain ASCII, so the Latin-1 view copies it unchanged.
    return QLatin1String(kThemes[n - 1]);
}

QString listPageName(int n) {
    // n = 5 gives "Word List 5: prepositions with attached pronouns"; an out-of-range n throws
    // from listTheme before any text is built.
    return QStringLiteral("Word List %1: %2").arg(n).arg(listTheme(n));
}

}  // namespace wordlists
