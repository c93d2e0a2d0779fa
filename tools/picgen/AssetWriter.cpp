// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssetWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace picgen {

AssetWriter::AssetWriter(const QString& outDir) : outDir_(outDir) {}

void AssetWriter::write(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(outDir_).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    names_ << name;
}

// The pictures drawn for sharper screens go in a list of their own, so that
// the program file holds the plain ones side by side: a page of the file read
// for one picture then brings no sharper picture into memory with it.
void AssetWriter::writeResourceList() {
    QByteArray plain, sharper;
    for (const QString& name : names_) {
        const bool forSharper =
            name.contains(QLatin1String("@2x.")) || name.contains(QLatin1String("@3x."));
        (forSharper ? sharper : plain) +=
            "    <file alias=\"assets/" + name.toUtf8() + "\">" + name.toUtf8() + "</file>\n";
    }
    const QStringList listed = names_;
    write(QStringLiteral("assets.qrc"), resourceList(plain));
    write(QStringLiteral("assets-sharp.qrc"), resourceList(sharper));
    names_ = listed;
}

QByteArray AssetWriter::resourceList(const QByteArray& files) {
    return "<!DOCTYPE RCC>\n<!-- Written by zenthar_picgen together with the pictures. -->\n"
           "<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n" +
           files + "  </qresource>\n</RCC>\n";
}

}  // namespace picgen
