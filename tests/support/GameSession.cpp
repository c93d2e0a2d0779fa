#include "support/GameSession.h"

#include <QCoreApplication>
#include <QTime>
#include <memory>

#include "shell/Program.h"
#include "shell/toolkit/Form.h"
#include "vocabulary/Module1.h"
#include "vocabulary/Random.h"

StartedGame::StartedGame() {
    tk::Forms::resetForTesting();
    Module1::resetForTesting();
    auto now = std::make_shared<int>(36000000);
    Random::setClockForTesting([now] {
        *now = (*now + 1237) % 86400000;
        return QTime::fromMSecsSinceStartOfDay(*now);
    });
    tk::Forms::setEndHandler([this] { ++ends_; });
    startProgram();
}

StartedGame::~StartedGame() {
    tk::Forms::resetForTesting();
    tk::Forms::setEndHandler([] { QCoreApplication::exit(0); });
    Random::setClockForTesting({});
}
