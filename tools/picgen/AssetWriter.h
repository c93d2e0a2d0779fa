// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace picgen {

// Writes the picture files under the output folder and the resource list
// that builds them into the program.
class AssetWriter {
public:
    explicit AssetWriter(const QString& outDir);
    // `name` is relative to the output folder, e.g. "words/001.gif".
    void write(const QString& name, const QByteArray& bytes);
    // assets.qrc and assets-sharp.qrc (the pictures drawn at 2x and 3x),
    // naming every file written, each as ":/assets/<name>".
    void writeResourceList();
    int fileCount() const { return int(names_.size()); }

private:
    static QByteArray resourceList(const QByteArray& files);

    QString outDir_;
    QStringList names_;
};

}  // namespace picgen
