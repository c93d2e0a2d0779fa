// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtTest>

#include "program/Application.h"

// Every test runs its widgets on the offscreen platform unless told otherwise,
// in the game's own application, which also decides what a failure in a handler does.
#define ZENTHAR_TEST_MAIN(TestClass)                                    \
    int main(int argc, char** argv) {                                   \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() \
                                       ? QByteArray("offscreen")        \
                                       : qgetenv("QT_QPA_PLATFORM"));   \
        Application app(argc, argv);                                    \
        TestClass test;                                                 \
        return QTest::qExec(&test, argc, argv);                         \
    }
