// SPDX-License-Identifier: GPL-3.0-or-later
// The answerer every other suite relies on: a box it leaves waiting hangs the
// suite until its time runs out.
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "support/BoxAnswerer.h"
#include "support/TestMain.h"

namespace {

// A box with two buttons of the same kind has no escape button, so it
// ignores Escape and its close box.
std::unique_ptr<QMessageBox> boxWithoutEscape(const QString& text) {
    auto box = std::make_unique<QMessageBox>();
    box->setText(text);
    box->addButton(QStringLiteral("Left"), QMessageBox::AcceptRole);
    box->addButton(QStringLiteral("Right"), QMessageBox::AcceptRole);
    return box;
}

QString clickedText(const QMessageBox& box) {
    return box.clickedButton() ? box.clickedButton()->text() : QString();
}

// Ends every box still open after a while, so that a failure is reported
// rather than the suite left hanging.
class Watchdog {
public:
    Watchdog() {
        QTimer::singleShot(5000, &guard_, [this] {
            fired_ = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    box->done(0);
        });
    }
    bool fired() const { return fired_; }

private:
    QObject guard_;
    bool fired_ = false;
};

}  // namespace

class BoxAnswererTest : public QObject {
    Q_OBJECT
private slots:
    void aBoxThatIgnoresItsAnswerIsAskedAgain_data() {
        QTest::addColumn<int>("ignoredKey");
        QTest::newRow("close box") << int(Qt::Key_unknown);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void aBoxThatIgnoresItsAnswerIsAskedAgain() {
        QFETCH(int, ignoredKey);
        int asked = 0;
        BoxAnswerer answerer([&](QMessageBox& box) -> std::optional<BoxAnswerer::Answer> {
            ++asked;
            if (asked > 1) {
                QTest::mouseClick(box.buttons().last(), Qt::LeftButton);
                return std::nullopt;
            }
            BoxAnswerer::Answer slip;
            if (ignoredKey == Qt::Key_unknown)
                slip.closeBox = true;
            else
                slip.key = Qt::Key(ignoredKey);
            return slip;
        });
        Watchdog watchdog;
        auto box = boxWithoutEscape(QStringLiteral("Which side?"));
        box->exec();
        QVERIFY(!watchdog.fired());
        QCOMPARE(asked, 2);
        QCOMPARE(clickedText(*box), QStringLiteral("Right"));
    }

    // A chooser that waits lets other work run; a box that work opens is
    // answered then, before the box the chooser was asked about.
    void aBoxOpenedWhileTheChooserWaitsIsAnswered() {
        QStringList answered;
        std::unique_ptr<QMessageBox> inner;
        BoxAnswerer answerer([&](QMessageBox& box) -> std::optional<BoxAnswerer::Answer> {
            if (box.text() == QLatin1String("outer") && !inner) {
                QTimer::singleShot(0, [&] {
                    inner = boxWithoutEscape(QStringLiteral("inner"));
                    inner->exec();
                });
                QTest::qWait(300);
            }
            answered << box.text();
            const bool isInner = &box == inner.get();
            QTest::mouseClick(isInner ? box.buttons().first() : box.buttons().last(),
                              Qt::LeftButton);
            return std::nullopt;
        });
        Watchdog watchdog;
        auto outer = boxWithoutEscape(QStringLiteral("outer"));
        outer->exec();
        QVERIFY(!watchdog.fired());
        QCOMPARE(answered, QStringList({"inner", "outer"}));
        QVERIFY(!inner->isVisible());
        QCOMPARE(clickedText(*inner), QStringLiteral("Left"));
        QCOMPARE(clickedText(*outer), QStringLiteral("Right"));
    }
};

ZENTHAR_TEST_MAIN(BoxAnswererTest)
#include "test_box_answerer.moc"
