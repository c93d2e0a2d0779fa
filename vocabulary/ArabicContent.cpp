#include "vocabulary/ArabicContent.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

#include "vocabulary/WordData.h"

namespace vocabulary {
namespace {

[[noreturn]] void fail(const QString& path, int line, const QString& what) {
    throw std::runtime_error(
        QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(what).toStdString());
}

}  // namespace

std::vector<ArabicRow> readArabicContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(path, 0, "cannot open the Arabic content file");
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    static const QStringList kSources = {"quran", "prayer", "saying", "hint"};
    static const QRegularExpression kRef(QStringLiteral("^\\d{1,3}:\\d{1,3}$"));

    std::vector<ArabicRow> rows;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList cols = line.split(QLatin1Char('\t'));
        if (cols.size() != 6)
            fail(path, i + 1, QStringLiteral("expected 6 columns, found %1").arg(cols.size()));
        ArabicRow row;
        bool ok = false;
        row.number = cols[0].trimmed().toInt(&ok);
        if (!ok || row.number != static_cast<int>(rows.size()) + 1)
            fail(path, i + 1, QStringLiteral("word number %1 out of order").arg(cols[0]));
        for (const QString& form : cols[1].split(QStringLiteral(" | "))) {
            if (form.trimmed().isEmpty()) fail(path, i + 1, "empty word form");
            row.forms << form.trimmed();
        }
        row.signs = cols[2].trimmed() == QLatin1String("-") ? QString() : cols[2].trimmed();
        row.source = cols[3].trimmed();
        if (!kSources.contains(row.source)) fail(path, i + 1, "unknown source " + row.source);
        row.ref = cols[4].trimmed() == QLatin1String("-") ? QString() : cols[4].trimmed();
        if (row.fromQuran() != kRef.match(row.ref).hasMatch())
            fail(path, i + 1, "a quotation of the Qur'an needs chapter:verse, and only it");
        row.clue = cols[5].trimmed();
        if (row.clue.isEmpty()) fail(path, i + 1, "empty clue");
        rows.push_back(row);
    }
    if (rows.size() != static_cast<std::size_t>(kWordCount))
        fail(path, static_cast<int>(lines.size()),
             QStringLiteral("%1 rows instead of %2").arg(rows.size()).arg(kWordCount));
    return rows;
}

}  // namespace vocabulary
