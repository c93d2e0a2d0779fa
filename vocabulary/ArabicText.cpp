#include "vocabulary/ArabicText.h"

#include <QFile>
#include <QStringList>
#include <stdexcept>
#include <string>
#include <vector>

#include "vocabulary/WordData.h"

// Q_INIT_RESOURCE must stand outside any namespace.
static void initVocabularyResource() {
    Q_INIT_RESOURCE(vocabulary);
}

namespace vocabulary {
namespace {

struct ArabicEntry {
    QString word;
    QString clue;
};

[[noreturn]] void badContent(int line, const char* what) {
    throw std::logic_error("built-in arabic.tsv, line " + std::to_string(line) + ": " + what);
}

// Columns: number, word (forms joined by " | "), signs, source, reference, clue.
std::vector<ArabicEntry> readContent() {
    initVocabularyResource();
    QFile file(QStringLiteral(":/vocabulary/arabic.tsv"));
    if (!file.open(QIODevice::ReadOnly)) badContent(0, "missing from the resources");
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    std::vector<ArabicEntry> entries;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList cols = line.split(QLatin1Char('\t'));
        if (cols.size() != 6) badContent(i + 1, "a row needs 6 columns");
        if (cols[0].toInt() != static_cast<int>(entries.size()) + 1)
            badContent(i + 1, "word number out of order");
        QStringList forms = cols[1].split(QStringLiteral(" | "));
        for (QString& form : forms) form = form.trimmed();
        entries.push_back({forms.join(QStringLiteral("\u060C ")), cols[5].trimmed()});
    }
    if (entries.size() != static_cast<std::size_t>(kWordCount))
        badContent(static_cast<int>(lines.size()), "not one row for every word");
    return entries;
}

const ArabicEntry& entry(int n) {
    static const std::vector<ArabicEntry> entries = readContent();
    if (n < 1 || n > kWordCount)
        throw std::out_of_range("word number " + std::to_string(n) + " outside 1.." +
                                std::to_string(kWordCount));
    return entries[static_cast<std::size_t>(n - 1)];
}

}  // namespace

QString arabicWord(int n) {
    return entry(n).word;
}

QString cluePhrase(int n) {
    return entry(n).clue;
}

}  // namespace vocabulary
