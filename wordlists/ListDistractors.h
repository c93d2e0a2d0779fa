// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace wordlists {

// A wrong option for a list-quiz question on word w at option index slot:
// PickDistractor's meaning, drawn again from the same band (a bounded number of
// times) while it reads like one of the texts already on the question.
QString pickListDistractor(qint16 w, qint16 slot, const QStringList& placed);

// Whether two option texts look the same on screen.
bool readsLike(const QString& a, const QString& b);

}  // namespace wordlists
