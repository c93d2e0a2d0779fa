// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/TestMain.h"

namespace {

QStringList filesUnder(const QString& root) {
    QStringList names;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) names << QDir(root).relativeFilePath(it.next());
    names.sort();
    return names;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class PictureGenerationTest : public QObject {
    Q_OBJECT

private slots:
    // The committed pictures are exactly what the generator draws from the
    // committed word table and Arabic content, so neither can drift.
    void regeneratedPicturesEqualTheCommittedOnes() {
        const QString source = qEnvironmentVariable("ZENTHAR_SOURCE_DIR");
        QVERIFY2(!source.isEmpty(), "ZENTHAR_SOURCE_DIR is not set");
        QTemporaryDir out;
        QVERIFY(out.isValid());

        QProcess generator;
        generator.start(QStringLiteral(ZENTHAR_PICGEN), {source, out.path()});
        QVERIFY(generator.waitForFinished(300000));
        QVERIFY2(generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0,
                 generator.readAllStandardError().constData());

        const QString assets = QDir(source).filePath(QStringLiteral("assets"));
        const QStringList generated = filesUnder(out.path());
        QCOMPARE(generated, filesUnder(assets));
        QVERIFY(generated.size() > 250);
        for (const QString& name : generated) {
            const QByteArray fresh = contents(QDir(out.path()).filePath(name));
            QVERIFY2(!fresh.isEmpty(), qPrintable(name));
            QVERIFY2(fresh == contents(QDir(assets).filePath(name)), qPrintable(name + " differs"));
        }
    }

    // A broken content file yields an error and no pictures, never pictures
    // drawn from half a table.
    void malformedContentFails() {
        QTemporaryDir source, out;
        QVERIFY(QDir(source.path()).mkpath(QStringLiteral("vocabulary")));
        QFile tsv(QDir(source.path()).filePath(QStringLiteral("vocabulary/arabic.tsv")));
        QVERIFY(tsv.open(QIODevice::WriteOnly));
        tsv.write("# a comment\n1\t\xd9\x84\xd9\x8e\xd8\xa7\t-\tquran\t47:19\n");
        tsv.close();

        QProcess generator;
        generator.start(QStringLiteral(ZENTHAR_PICGEN), {source.path(), out.path()});
        QVERIFY(generator.waitForFinished(60000));
        QCOMPARE(generator.exitCode(), 1);
        QVERIFY(generator.readAllStandardError().contains("arabic.tsv:2"));
        QVERIFY(filesUnder(out.path()).isEmpty());
    }

    // A page never shrinks a text below legibility to make it fit: a row
    // that cannot hold its example at the floor, whatever height the others
    // leave it, stops the generator.
    void pageThatCannotStayLegibleFails() {
        const QString source = qEnvironmentVariable("ZENTHAR_SOURCE_DIR");
        QVERIFY2(!source.isEmpty(), "ZENTHAR_SOURCE_DIR is not set");
        QList<QByteArray> lines =
            contents(QDir(source).filePath(QStringLiteral("vocabulary/arabic.tsv"))).split('\n');
        bool lengthened = false;
        for (QByteArray& line : lines) {
            if (!line.startsWith("118\t")) continue;
            // The verse three times over still fits the free clue's picture,
            // but no longer three lines of the page's example column.
            QByteArray verse = line.mid(line.lastIndexOf('\t') + 1);
            verse.replace('{', "").replace('}', "");
            line += ' ' + verse + ' ' + verse;
            lengthened = true;
        }
        QVERIFY(lengthened);
        QTemporaryDir fixture, out;
        QVERIFY(QDir(fixture.path()).mkpath(QStringLiteral("vocabulary")));
        QFile tsv(QDir(fixture.path()).filePath(QStringLiteral("vocabulary/arabic.tsv")));
        QVERIFY(tsv.open(QIODevice::WriteOnly));
        tsv.write(lines.join('\n'));
        tsv.close();

        QProcess generator;
        generator.start(QStringLiteral(ZENTHAR_PICGEN), {fixture.path(), out.path()});
        QVERIFY(generator.waitForFinished(300000));
        QCOMPARE(generator.exitCode(), 1);
        const QByteArray error = generator.readAllStandardError();
        QVERIFY2(error.contains("list 15: word 118 cannot be drawn at a legible size"),
                 error.constData());
    }
};

ZENTHAR_TEST_MAIN(PictureGenerationTest)
#include "test_picture_generation.moc"
