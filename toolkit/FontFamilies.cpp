// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/FontFamilies.h"

#include <fontconfig/fontconfig.h>

#include <QHash>
#include <mutex>

namespace tk {

namespace {

QString askFontConfiguration(const QString& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString installed = family;  // Qt then finds a stand-in on its own, as before
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        installed = QString::fromUtf8(reinterpret_cast<const char*>(name));
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return installed;
}

}  // namespace

QString installedFamilyFor(const QString& family) {
    static std::mutex mutex;
    // Never destroyed: a thread may still be asking when a program exits at once.
    static QHash<QString, QString>& known = *new QHash<QString, QString>;
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = known.constFind(family);
    if (it == known.constEnd()) it = known.insert(family, askFontConfiguration(family));
    return *it;
}

}  // namespace tk
