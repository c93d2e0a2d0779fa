// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/Resources.h"

#include <QtGlobal>

// Each call registers one compiled resource collection by its base name.
void initResources() {
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(assets_sharp);
    Q_INIT_RESOURCE(decoded);
}
