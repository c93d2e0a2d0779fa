// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

#include "support/TestMain.h"
#include "vocabulary/ArabicContent.h"
#include "vocabulary/WordData.h"

namespace {

// The letters of a written word: no vowel signs, no small letters, no
// tatweel; every form of alif as plain alif, and the hamza before an alif
// ("ءادم") dropped, so that a word compares with its plain spelling.
QString letters(const QString& word) {
    QString out;
    for (const QChar c : word) {
        if (c.category() != QChar::Letter_Other) continue;
        const bool alif =
            c == QChar(0x0671) || c == QChar(0x0623) || c == QChar(0x0625) || c == QChar(0x0622);
        out += alif ? QChar(0x0627) : c;
    }
    return out.replace(QStringLiteral("\u0621\u0627"), QStringLiteral("\u0627"));
}

// The firm letters of a word: its letters without alif, waw, ya and hamza,
// which come and go between a word's forms and its spellings.
QString firmLetters(const QString& word) {
    QString out;
    for (const QChar c : letters(word))
        if (!QStringLiteral("\u0627\u0648\u064A\u0649\u0621\u0626\u0624").contains(c)) out += c;
    return out;
}

bool inOrderWithin(const QString& needle, const QString& hay) {
    int at = 0;
    for (const QChar c : needle) {
        at = int(hay.indexOf(c, at));
        if (at < 0) return false;
        ++at;
    }
    return true;
}

// The consonants of an Arabic form as the reading column spells them: the
// carriers of long vowels, w and y are left out, a shadda doubles its letter,
// tanwin is n, and a lam without a vowel of its own before a doubled letter is
// the article merged into that letter. Letters with no rule go to `unknown`.
QString consonantsOf(const QString& arabic, QString& unknown) {
    static const QHash<QChar, QString> kLatin = [] {
        const QStringList pairs =
            QStringLiteral(
                "ب b,ت t,ث th,ج j,ح h,خ kh,د d,ذ dh,ر r,ز z,س s,ش sh,ص s,ض d,ط t,"
                "ظ z,ع ',غ gh,ف f,ق q,ك k,ل l,م m,ن n,ه h,ة t,ء ',أ ',إ ',ؤ ',ئ ',آ '")
                .split(',');
        QHash<QChar, QString> latin;
        for (const QString& pair : pairs) latin.insert(pair[0], pair.mid(2));
        return latin;
    }();
    const auto doubled = [&arabic](int letter) {
        for (int at = letter + 1;
             at < arabic.size() && arabic[at].category() == QChar::Mark_NonSpacing; ++at)
            if (arabic[at] == QChar(0x0651)) return true;
        return false;
    };
    QString out;
    for (int i = 0; i < arabic.size(); ++i) {
        const QChar c = arabic[i];
        if (c >= QChar(0x064B) && c <= QChar(0x064D)) out += 'n';
        if (c.category() != QChar::Letter_Other ||
            QStringLiteral("\u0627\u0671\u0649\u0648\u064A").contains(c))
            continue;
        if (!kLatin.contains(c)) {
            unknown += c;
            continue;
        }
        const bool merged = c == QChar(0x0644) && i + 1 < arabic.size() &&
                            arabic[i + 1].category() == QChar::Letter_Other && doubled(i + 1);
        if (!merged) out += kLatin.value(c).repeated(doubled(i) ? 2 : 1);
    }
    return out;
}

QString consonantsOfReading(const QString& reading) {
    QString out;
    for (const QChar c : reading)
        if (!QStringLiteral("aiuwy ").contains(c)) out += c;
    return out;
}

bool isWordEnd(const QString& text, int at) {
    while (at < text.size() && (text[at] == QChar(0x060C) || text[at] == QChar(0x061F))) ++at;
    return at == text.size() || text[at] == QLatin1Char(' ');
}

}  // namespace

// Checks the Arabic content file against the published text of the Qur'an:
// every quotation must stand in the verse it names, letter for letter.
class ArabicContentTest : public QObject {
    Q_OBJECT

    std::vector<vocabulary::ArabicRow> rows_;
    QHash<QString, QString> verses_;  // "chapter:verse" -> text

    const vocabulary::ArabicRow& row(int n) const { return rows_[std::size_t(n - 1)]; }

    // Each part of a clue with its source.
    static QList<QPair<QString, QString>> sourcedParts(const vocabulary::ArabicRow& row) {
        const QStringList parts = row.clueParts();
        QList<QPair<QString, QString>> out;
        for (int i = 0; i < parts.size(); ++i)
            out.append({row.sources.size() == 1 ? row.sources[0] : row.sources[i], parts[i]});
        return out;
    }

private slots:
    void initTestCase() {
        rows_ = vocabulary::readArabicContent(qEnvironmentVariable("ZENTHAR_SOURCE_DIR") +
                                              "/vocabulary/arabic.tsv");
        const QString quranPath =
            qEnvironmentVariable("ZENTHAR_QURAN_JSON", QStringLiteral(ZENTHAR_QURAN_JSON_DEFAULT));
        QFile quran(quranPath);
        QVERIFY2(quran.open(QIODevice::ReadOnly),
                 qPrintable("no quran-json 3.1.2 text at " + quranPath +
                            "; fetch it with: bash tools/fetch-reference.sh"));
        const QJsonArray chapters = QJsonDocument::fromJson(quran.readAll()).array();
        QCOMPARE(chapters.size(), 114);
        for (const QJsonValue& chapter : chapters) {
            const int c = chapter["id"].toInt();
            for (const QJsonValue& verse : chapter["verses"].toArray())
                verses_.insert(QString("%1:%2").arg(c).arg(verse["id"].toInt()),
                               verse["text"].toString());
        }
    }

    void everyWordHasOneCompleteRow() {
        QCOMPARE(rows_.size(), std::size_t(123));
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const vocabulary::ArabicRow& row = rows_[i];
            QCOMPARE(row.number, int(i) + 1);
            QVERIFY2(!row.forms.isEmpty() && !row.forms.first().isEmpty(),
                     qPrintable(QString::number(row.number)));
            for (const QString& sign : row.signs.split(' ', Qt::SkipEmptyParts))
                QVERIFY2(QStringList({"mg", "fg", "sg", "pl"}).contains(sign),
                         qPrintable(row.signs));
        }
    }

    void verbsShowTheirRelatedForms() {
        for (const vocabulary::ArabicRow& row : rows_)
            if (row.number >= 100)
                QVERIFY2(row.forms.size() >= 2, qPrintable(QString::number(row.number)));
    }

    // Letters of the scheme and apostrophes, in words joined by single
    // blanks; no vowel written three times; no word that a voice reads as a
    // Roman number.
    void readingsKeepToTheirScheme() {
        static const QRegularExpression form(
            QStringLiteral("^[abdfghijklmnqrstuwyz']+( [abdfghijklmnqrstuwyz']+)*$"));
        static const QRegularExpression tripled(QStringLiteral("aaa|iii|uuu|''"));
        for (const vocabulary::ArabicRow& row : rows_) {
            for (const QString& reading : row.readings) {
                const QString where = QString("word %1: \"%2\"").arg(row.number).arg(reading);
                QVERIFY2(form.match(reading).hasMatch(), qPrintable(where + " leaves the scheme"));
                QVERIFY2(!tripled.match(reading).hasMatch(), qPrintable(where));
                for (const QString& word : reading.split(' '))
                    QVERIFY2(word.count('i') != word.size(),
                             qPrintable(where + " reads as a number"));
            }
        }
    }

    // Each reading spells the consonants its Arabic writes, so a dropped
    // hamza, an s for sh or a lost doubling shows.
    void readingsSpellTheirWordsConsonants() {
        for (const vocabulary::ArabicRow& row : rows_) {
            for (int f = 0; f < row.forms.size(); ++f) {
                QString unknown;
                const QString written = consonantsOf(row.forms[f], unknown);
                const QString read = consonantsOfReading(row.readings[f]);
                QVERIFY2(unknown.isEmpty(), qPrintable("no rule for " + unknown));
                QVERIFY2(written == read,
                         qPrintable(QString("word %1: %2 writes %3, %4 reads %5")
                                        .arg(row.number)
                                        .arg(row.forms[f], written, row.readings[f], read)));
            }
        }
    }

    // A reading is a sound, never a translation: no word of the meaning the
    // quiz asks for stands in it.
    void readingsNeverGiveTheMeaningAway() {
        const auto wordsOf = [](QString text) {
            text = text.toLower().replace(QChar(0x2019), QLatin1Char('\''));
            return text.split(QRegularExpression(QStringLiteral("[^a-z']+")), Qt::SkipEmptyParts);
        };
        for (const vocabulary::ArabicRow& row : rows_) {
            const QStringList said = wordsOf(row.readings.join(' '));
            const QString meaning = QString::fromUtf8(vocabulary::builtInWord(row.number).meaning);
            for (const QString& meant : wordsOf(meaning))
                QVERIFY2(!said.contains(meant),
                         qPrintable(QString("word %1 says \"%2\"").arg(row.number).arg(meant)));
        }
    }

    void readingsOfChosenWords_data() {
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("reading");
        QTest::newRow("long vowel") << 1 << "laa";
        QTest::newRow("waw written, not said") << 10 << "'ulaa'ika";
        QTest::newRow("lone ending") << 24 << "iy";
        QTest::newRow("two forms, one of two words") << 49 << "yaa | yaa 'ayyuhaa";
        QTest::newRow("article merged") << 55 << "arrahmaanu";
        QTest::newRow("hamza with madda") << 62 << "qur'aanun";
        QTest::newRow("names without their counts")
            << 67
            << "'aadamu | 'idriisu | nuuhun | shu'aybun | dhul kifli | 'ilyaasu | alyasa'u | "
               "yuunusu | zakariyyaa | yahyaa | 'iisaa | muhammadun";
        QTest::newRow("article before a hamza") << 72 << "al'aakhiratu";
        QTest::newRow("ayn and hamza") << 121 << "da'aa | yad'uu | ud'u | du'aa'un";
    }

    void readingsOfChosenWords() {
        QFETCH(int, word);
        QFETCH(QString, reading);
        QCOMPARE(row(word).readings.join(" | "), reading);
    }

    void hintsStandExactlyWhereTheyBelong() {
        const QList<int> hintWords{3, 67, 68, 69, 71, 100, 120};
        for (const vocabulary::ArabicRow& row : rows_)
            QCOMPARE(row.isHint(), hintWords.contains(row.number));
        QCOMPARE(row(68).clue, row(67).clue);
        QCOMPARE(row(69).clue, row(67).clue);
    }

    // Each part is whole words of its verse: it neither starts nor ends
    // inside a word, so the pause mark that a last word carries in the verse
    // is quoted with it.
    void quotationsStandInTheirVerse() {
        for (const vocabulary::ArabicRow& row : rows_) {
            if (!row.fromQuran()) continue;
            QVERIFY2(verses_.contains(row.ref), qPrintable("no verse " + row.ref));
            const QString verse = verses_.value(row.ref);
            for (const auto& [source, part] : sourcedParts(row)) {
                if (source != "quran") continue;
                QVERIFY2(!part.trimmed().isEmpty() && verse.contains(part),
                         qPrintable(QString("word %1: \"%2\" is not in %3")
                                        .arg(row.number)
                                        .arg(part, row.ref)));
                bool whole = false;
                for (qsizetype at = verse.indexOf(part); at >= 0 && !whole;
                     at = verse.indexOf(part, at + 1)) {
                    const qsizetype end = at + part.size();
                    whole = (at == 0 || verse[at - 1] == ' ') &&
                            (end == verse.size() || verse[end] == ' ');
                }
                QVERIFY2(whole, qPrintable(QString("word %1: \"%2\" cuts a word of %3")
                                               .arg(row.number)
                                               .arg(part, row.ref)));
            }
        }
    }

    // A doubled first letter that only the word left out before it explains
    // would teach a wrong reading.
    void noQuotationOpensOnAnAssimilatedShadda() {
        for (const vocabulary::ArabicRow& row : rows_) {
            for (const auto& [source, part] : sourcedParts(row)) {
                if (source != "quran" || verses_.value(row.ref).startsWith(part)) continue;
                int at = 1;
                bool doubled = false;
                for (; at < part.size() && part[at].category() == QChar::Mark_NonSpacing; ++at)
                    doubled = doubled || part[at] == QChar(0x0651);
                QVERIFY2(!doubled, qPrintable(QString("word %1 opens mid-verse on \"%2\"")
                                                  .arg(row.number)
                                                  .arg(part.left(at))));
            }
        }
    }

    // The gold of a clue falls on whole words that carry the taught word's
    // firm letters in order, so it points at that word and no other.
    void everyArabicClueMarksItsWord() {
        for (const vocabulary::ArabicRow& row : rows_) {
            const QString where = QString("word %1").arg(row.number);
            if (row.isHint()) {
                QVERIFY2(row.taught.isEmpty(), qPrintable(where));
                continue;
            }
            QVERIFY2(!row.taught.isEmpty(), qPrintable(where));
            const QString firm = firmLetters(row.forms.first());
            for (const vocabulary::TextSpan& span : row.taught) {
                const QString text = row.clue.mid(span.start, span.length);
                QVERIFY2(span.length > 0 && (span.start == 0 || row.clue[span.start - 1] == ' '),
                         qPrintable(where + ": \"" + text + "\" starts inside a word"));
                QVERIFY2(isWordEnd(row.clue, span.start + span.length),
                         qPrintable(where + ": \"" + text + "\" ends inside a word"));
                QVERIFY2(inOrderWithin(firm, firmLetters(text)),
                         qPrintable(where + ": \"" + text + "\" does not carry " + firm));
            }
        }
    }

    // Each name shown for words 67 to 69 is counted in the reference text as
    // whole words: a token's letters (see `letters`) are the name's, with
    // and, so, by, for, as or the calling particle ya in front and the alif of
    // an indefinite accusative after. Where the same letters also spell other
    // words, only the verses listed for the name are searched.
    void prophetsNamesAddUpToTheirCounts() {
        struct Name {
            const char* shown;
            const char* letters;  // alternatives joined by |
            const char* verses;   // empty: all
        };
        static const Name kNames[] = {
            {"آدَمُ", "ادم", ""},
            {"إِدْرِيسُ", "ادريس", ""},
            {"نُوحٌ", "نوح", ""},
            {"هُودٌ", "هود", "7:65 11:50 11:53 11:58 11:60 11:89 26:124"},
            {"صَالِحٌ", "صلح", "7:73 7:75 7:77 11:61 11:62 11:66 11:89 26:142 27:45"},
            {"إِبْرَاهِيمُ", "ابرهيم|ابرهم", ""},
            {"لُوطٌ", "لوط", ""},
            {"إِسْمَاعِيلُ", "اسمعيل", ""},
            {"إِسْحَاقُ", "اسحق", ""},
            {"يَعْقُوبُ", "يعقوب", ""},
            {"يُوسُفُ", "يوسف", ""},
            {"أَيُّوبُ", "ايوب", ""},
            {"شُعَيْبٌ", "شعيب", ""},
            {"مُوسَىٰ", "موسى", ""},
            {"هَارُونُ", "هرون", ""},
            {"ذُو الْكِفْلِ", "الكفل", ""},
            {"دَاوُدُ", "داود", ""},
            {"سُلَيْمَانُ", "سليمن", ""},
            {"إِلْيَاسُ", "الياس", ""},
            {"الْيَسَعُ", "اليسع", ""},
            {"يُونُسُ", "يونس", ""},
            {"زَكَرِيَّا", "زكريا", ""},
            {"يَحْيَىٰ", "يحيى", "3:39 6:85 19:7 19:12 21:90"},
            {"عِيسَىٰ", "عيسى", ""},
            {"مُحَمَّدٌ", "محمد", ""},
        };
        // The 25 names occur 509 times, five more than the three counts
        // together; the surplus lies on 67.
        const QHash<int, int> surplus{{67, 5}, {68, 0}, {69, 0}};

        QHash<QString, int> shownIn;
        for (int word = 67; word <= 69; ++word) {
            const vocabulary::ArabicRow& names = row(word);
            QCOMPARE(names.formCounts.size(), names.forms.size());
            int sum = 0;
            for (int f = 0; f < names.forms.size(); ++f) {
                const QString shown = names.forms[f];
                const Name* name = nullptr;
                for (const Name& n : kNames)
                    if (shown == QString::fromUtf8(n.shown)) name = &n;
                QVERIFY2(name, qPrintable("no counting rule for " + shown));
                QVERIFY2(!shownIn.contains(shown), qPrintable(shown + " shown twice"));
                shownIn.insert(shown, word);

                const QRegularExpression token(
                    QStringLiteral("^[وف]?[بليك]?(?:%1)ا?$").arg(QString::fromUtf8(name->letters)));
                const QStringList only =
                    QString::fromUtf8(name->verses).split(' ', Qt::SkipEmptyParts);
                int count = 0;
                for (auto v = verses_.cbegin(); v != verses_.cend(); ++v) {
                    if (!only.isEmpty() && !only.contains(v.key())) continue;
                    int inVerse = 0;
                    for (const QString& w : v.value().split(' '))
                        inVerse += token.match(letters(w)).hasMatch() ? 1 : 0;
                    QVERIFY2(only.isEmpty() || inVerse > 0,
                             qPrintable(shown + " is not in " + v.key()));
                    count += inVerse;
                }
                QVERIFY2(count == names.formCounts[f],
                         qPrintable(QString("%1 occurs %2 times, the file says %3")
                                        .arg(shown)
                                        .arg(count)
                                        .arg(names.formCounts[f])));
                sum += count;
            }
            QCOMPARE(sum, vocabulary::builtInWord(word).count + surplus.value(word));
        }
        QCOMPARE(shownIn.size(), qsizetype(std::size(kNames)));
    }

    // A malformed line stops the reader with its line number and the fault.
    void readerRejectsMalformedRows_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("fault");
        const QString lam = QStringLiteral("\u0644\u064E\u0627");
        QTest::newRow("brace inside a word")
            << "1\t" + lam + "\tlaa\t-\tquran\t1:1\t\u0628{\u0633\u0645}"
            << "inside a word";
        QTest::newRow("brace closed inside a word")
            << "1\t" + lam + "\tlaa\t-\tquran\t1:1\t{\u0628}\u0633\u0645"
            << "closes inside a word";
        QTest::newRow("never closed") << "1\t" + lam + "\tlaa\t-\tquran\t1:1\t{\u0628\u0633\u0645"
                                      << "never closed";
        QTest::newRow("Arabic clue unmarked")
            << "1\t" + lam + "\tlaa\t-\tprayer\t-\t\u0628\u0633\u0645"
            << "marks its word";
        QTest::newRow("hint marked") << "1\t" + lam + "\tlaa\t-\thint\t-\t{no}"
                                     << "marks its word";
        QTest::newRow("two sources, one text")
            << "1\t" + lam + "\tlaa\t-\tsaying+quran\t1:1\t{\u0628\u0633\u0645}"
            << "one source for each";
        QTest::newRow("a count for some names")
            << "1\t" + lam + " (3) | " + lam + "\tlaa | laa\t-\thint\t-\tx"
            << "not for all";
        QTest::newRow("unknown source") << "1\t" + lam + "\tlaa\t-\tpoem\t-\t{\u0628}"
                                        << "unknown source";
        // Two names, the second counted and the first followed by `count`.
        const auto countedAs = [&lam](const QString& count) {
            return "1\t" + lam + count + " | " + lam + " (2)\tlaa | laa (2)\t-\thint\t-\tx";
        };
        QTest::newRow("count with no blank before it") << countedAs("(3)") << "not for all";
        QTest::newRow("count that is no number") << countedAs(" (3a)") << "not for all";
        QTest::newRow("count with a blank inside its brackets")
            << countedAs(" ( 3)") << "not for all";
        QTest::newRow("count in Arabic-Indic digits") << countedAs(" (\u0663)") << "not for all";
        QTest::newRow("count with no name")
            << "1\t(3) | " + lam + " (2)\tlaa | laa (2)\t-\thint\t-\tx"
            << "not for all";
        QTest::newRow("a column missing") << "1\t" + lam + "\t-\thint\t-\tno"
                                          << "expected 7 columns";
        QTest::newRow("reading left empty") << "1\t" + lam + "\t\t-\thint\t-\tno"
                                            << "empty reading";
        QTest::newRow("reading of fewer forms")
            << "1\t" + lam + " | " + lam + "\tlaa\t-\thint\t-\tno"
            << "other forms or counts";
        QTest::newRow("reading with another count")
            << "1\t" + lam + " (3) | " + lam + " (2)\tlaa (3) | laa (4)\t-\thint\t-\tno"
            << "other forms or counts";
        QTest::newRow("reading with no count")
            << "1\t" + lam + " (3) | " + lam + " (2)\tlaa | laa\t-\thint\t-\tno"
            << "other forms or counts";
        // A quotation of the Qur'an given `ref` as its verse.
        const auto quotedAt = [&lam](const QString& ref) {
            return "1\t" + lam + "\tlaa\t-\tquran\t" + ref + "\t{\u0628\u0633\u0645}";
        };
        QTest::newRow("verse with no chapter") << quotedAt(":5") << "needs chapter:verse";
        QTest::newRow("verse of three parts") << quotedAt("1:2:3") << "needs chapter:verse";
        QTest::newRow("verse of four digits") << quotedAt("1:1000") << "needs chapter:verse";
        QTest::newRow("quotation with no verse") << quotedAt("-") << "needs chapter:verse";
        QTest::newRow("prayer with a verse")
            << "1\t" + lam + "\tlaa\t-\tprayer\t2:255\t{\u0628\u0633\u0645}"
            << "needs chapter:verse";
    }

    void readerRejectsMalformedRows() {
        QFETCH(QString, line);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        QFile file(dir.filePath("arabic.tsv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(("# fixture\n" + line + "\n").toUtf8());
        file.close();
        try {
            vocabulary::readArabicContent(file.fileName());
            QFAIL("the row was accepted");
        } catch (const std::runtime_error& e) {
            const QString message = QString::fromUtf8(e.what());
            QVERIFY2(message.contains("arabic.tsv:2:") && message.contains(fault),
                     qPrintable(message));
        }
    }
};

ZENTHAR_TEST_MAIN(ArabicContentTest)
#include "test_arabic_content.moc"
