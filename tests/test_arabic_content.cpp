#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "support/TestMain.h"

// Checks the Arabic content file against the published text of the Qur'an:
// every quotation must stand in the verse it names, letter for letter.
class ArabicContentTest : public QObject {
    Q_OBJECT

    struct Row {
        int number = 0;
        QStringList forms;
        QString signs, source, ref, clue;
    };
    QList<Row> rows_;
    QHash<QString, QString> verses_;  // "chapter:verse" -> text

private slots:
    void initTestCase() {
        QFile content(qEnvironmentVariable("ZENTHAR_SOURCE_DIR") + "/vocabulary/arabic.tsv");
        QVERIFY2(content.open(QIODevice::ReadOnly), qPrintable(content.fileName()));
        for (const QString& line : QString::fromUtf8(content.readAll()).split('\n')) {
            if (line.isEmpty() || line.startsWith('#')) continue;
            const QStringList cols = line.split('\t');
            QVERIFY2(cols.size() == 6, qPrintable("six columns expected: " + line));
            Row row;
            row.number = cols[0].toInt();
            for (const QString& form : cols[1].split(" | ")) row.forms << form.trimmed();
            row.signs = cols[2];
            row.source = cols[3];
            row.ref = cols[4];
            row.clue = cols[5];
            rows_ << row;
        }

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
        QCOMPARE(rows_.size(), 123);
        for (int i = 0; i < rows_.size(); ++i) {
            const Row& row = rows_[i];
            QCOMPARE(row.number, i + 1);
            QVERIFY2(!row.forms.isEmpty() && !row.forms.first().isEmpty(),
                     qPrintable(QString::number(row.number)));
            QVERIFY2(!row.clue.trimmed().isEmpty(), qPrintable(QString::number(row.number)));
            if (row.signs != "-") {
                for (const QString& sign : row.signs.split(' '))
                    QVERIFY2(QStringList({"mg", "fg", "sg", "pl"}).contains(sign),
                             qPrintable(row.signs));
            }
        }
    }

    void verbsShowTheirRelatedForms() {
        for (const Row& row : rows_)
            if (row.number >= 100)
                QVERIFY2(row.forms.size() >= 2, qPrintable(QString::number(row.number)));
    }

    void hintsStandExactlyWhereTheyBelong() {
        const QList<int> hintWords{3, 67, 68, 69, 71, 100, 120};
        for (const Row& row : rows_) {
            QCOMPARE(row.source == "hint", hintWords.contains(row.number));
            QVERIFY(QStringList({"quran", "prayer", "saying", "hint"}).contains(row.source));
        }
        QCOMPARE(rows_[67].clue, rows_[66].clue);
        QCOMPARE(rows_[68].clue, rows_[66].clue);
    }

    void onlyQuotationsCarryAReference() {
        static const QRegularExpression verseRef("^[0-9]+:[0-9]+$");
        for (const Row& row : rows_) {
            if (row.source == "quran")
                QVERIFY2(verseRef.match(row.ref).hasMatch(),
                         qPrintable(QString::number(row.number)));
            else
                QCOMPARE(row.ref, QString("-"));
        }
    }

    void quotationsStandInTheirVerse() {
        for (const Row& row : rows_) {
            if (row.source != "quran") continue;
            QVERIFY2(verses_.contains(row.ref), qPrintable("no verse " + row.ref));
            const QString verse = verses_.value(row.ref);
            for (const QString& part : row.clue.split(QString::fromUtf16(u" \u2026 "))) {
                QVERIFY2(!part.trimmed().isEmpty() && verse.contains(part),
                         qPrintable(QString("word %1: \"%2\" is not in %3")
                                        .arg(row.number)
                                        .arg(part, row.ref)));
            }
        }
    }
};

ZENTHAR_TEST_MAIN(ArabicContentTest)
#include "test_arabic_content.moc"
