// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssetWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace picgen {

AssetWriter::AssetWriter(const QString& outDir) : outDir_(outDir) {}

void AssetWriter::write(const QString& name, const QByteArray& bytes) {
    store(name, bytes);
    names_ << name;
}

void AssetWriter::writeUnlisted(const QString& name, const QByteArray& bytes) {
    store(name, bytes);
    ++unlisted_;
}

void AssetWriter::store(const QString& name, const QByteArray& bytes) const {
    const QString path = QDir(outDir_).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void AssetWriter::writeResourceList() {
    QByteArray qrc =
        "<!DOCTYPE RCC>\n<!-- Written by zenthar_picgen together with the pictures. -->\n"
        "<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
    for (const QString& name : names_)
        qrc += "    <file alias=\"assets/" + name.toUtf8() + "\">" + name.toUtf8() + "</file>\n";
    qrc += "  </qresource>\n</RCC>\n";
    const QStringList listed = names_;
    write(QStringLiteral("assets.qrc"), qrc);
    names_ = listed;
}

}  // namespace picgen
