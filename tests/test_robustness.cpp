// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>
#include <deque>
#include <random>

#include "program/Program.h"
#include "support/InvariantWatch.h"
#include "support/MessageBoxes.h"
#include "support/RestlessPlayer.h"
#include "toolkit/Form.h"
#include "vocabulary/Module1.h"
#include "vocabulary/Random.h"

namespace {

// Enough for every window, panel and message box many times over, and a few
// minutes in the sanitizer build.
constexpr qint64 kDefaultEvents = 16000;
constexpr quint32 kDefaultSeed = 20261212;
constexpr int kEventsKept = 20;

qint64 fromEnvironment(const char* name, qint64 otherwise) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : otherwise;
}

// The program reads the time of day for its reseeds; here the time follows
// the seed and the event, and moves on at every reading within an event.
quint64 mix(quint64 x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// The offscreen platform says this at every window it shows; a long run would
// drown in it. Installed over Qt Test's own handler, which gets the rest.
QtMessageHandler defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints()"))) return;
    defaultHandler(type, context, message);
}

}  // namespace

class TestRobustness : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { defaultHandler = qInstallMessageHandler(quietHandler); }

    // Plays life after life of the program at random, from start to end, and
    // checks after every step that everything a player relies on still holds.
    void aRestlessPlayerBreaksNothing() {
        const auto seed =
            static_cast<quint32>(fromEnvironment("ZENTHAR_ROBUSTNESS_SEED", kDefaultSeed));
        const qint64 events = fromEnvironment("ZENTHAR_ROBUSTNESS_EVENTS", kDefaultEvents);
        qInfo("seed %u, %lld events (ZENTHAR_ROBUSTNESS_SEED, ZENTHAR_ROBUSTNESS_EVENTS)", seed,
              events);

        std::mt19937 rng(seed);
        qint64 event = 0;
        int reading = 0;
        Random::setClockForTesting([&] {
            const quint64 ms =
                (mix(quint64(seed) << 32 ^ quint64(event)) + 1237u * quint64(reading++)) %
                86400000u;
            return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
        });

        std::deque<QString> recent;
        auto remember = [&](const QString& what) {
            recent.push_back(what);
            if (recent.size() > kEventsKept) recent.pop_front();
        };
        QStringList answers;  // what was done to the boxes of the event under way
        InvariantWatch watch;
        RestlessPlayer player(rng);
        MessageBoxes boxes;
        boxes.answerUnqueuedWith([&](QMessageBox& box) {
            answers << QStringLiteral("    box \"%1\"").arg(boxes.prompts().last().left(50));
            QStringList done;
            const MessageBoxes::Answer answer = player.answerBox(box, done);
            for (const QString& d : done) answers << QStringLiteral("      ") + d;
            return answer;
        });
        tk::Forms::setEndHandler([] {});
        auto startLife = [&] {
            tk::Forms::resetForTesting();
            Module1::resetForTesting();
            startProgram();
            watch.programStarted();
            remember(QStringLiteral("#%1 the program starts, the player is ").arg(event) +
                     player.newLife());
        };
        auto failure = [&](const QString& what) {
            QString text = QStringLiteral("seed %1, event %2: %3\nthe last events:\n")
                               .arg(seed)
                               .arg(event)
                               .arg(what);
            for (const QString& e : recent) text += QStringLiteral("  ") + e + QLatin1Char('\n');
            text += QStringLiteral("again: ZENTHAR_ROBUSTNESS_SEED=%1 ZENTHAR_ROBUSTNESS_EVENTS=%2")
                        .arg(seed)
                        .arg(event);
            return text;
        };

        QElapsedTimer clock;
        clock.start();
        startLife();
        for (event = 1; event <= events; ++event) {
            reading = 0;
            if (tk::Forms::hasEnded()) startLife();
            watch.beforeEvent();
            answers.clear();
            const QString done = player.step();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            remember(QStringLiteral("#%1 ").arg(event) + done);
            for (const QString& a : answers) remember(a);
            if (QTest::currentTestFailed()) QFAIL(qPrintable(failure(QStringLiteral("see above"))));
            const QString broken = watch.afterEvent();
            if (!broken.isEmpty()) QFAIL(qPrintable(failure(broken)));
        }

        tk::Forms::resetForTesting();
        Random::setClockForTesting({});
        Module1::resetForTesting();

        qInfo("%lld events in %.1f s; seen:", events, clock.elapsed() / 1000.0);
        const QMap<QString, int> seen = watch.seen();
        for (auto it = seen.begin(); it != seen.end(); ++it)
            qInfo("  %6d  %s", it.value(), qPrintable(it.key()));
        QMap<QString, int> prompts;
        for (const QString& p : boxes.prompts())
            ++prompts[p.section(QLatin1Char('\n'), 0, 0).left(70)];
        for (auto it = prompts.begin(); it != prompts.end(); ++it)
            qInfo("  %6d  box \"%s\"", it.value(), qPrintable(it.key()));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    // The length of the run is its number of events; ctest's timeout bounds it in CI.
    if (qgetenv("QTEST_FUNCTION_TIMEOUT").isEmpty()) qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    QApplication app(argc, argv);
    TestRobustness test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_robustness.moc"
