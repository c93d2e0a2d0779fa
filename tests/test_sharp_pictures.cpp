// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen with 2 (or, with QT_SCALE_FACTOR=3, 3) device pixels to each of
// ours, every window shows each picture as drawn for that screen: the area of
// the window under a picture holds the picture's @2x (@3x) file pixel for pixel.
#include <QApplication>
#include <QDirIterator>
#include <QHash>
#include <QImageReader>
#include <QtTest>

#include "program/Program.h"
#include "quiz/frmMainQuiz2.h"
#include "start/frmStart.h"
#include "support/MessageBoxes.h"
#include "toolkit/Controls.h"
#include "wordlists/frmLessons.h"

namespace {

QString atScale(const QString& path, int scale) {
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

QImage pixels(QImage image) {
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The built-in pictures at scale 1, by size, to tell which one a control shows.
const QHash<QSize, QList<QPair<QString, QImage>>>& picturesBySize() {
    static QHash<QSize, QList<QPair<QString, QImage>>> bySize;
    if (bySize.isEmpty()) {
        QDirIterator it(QStringLiteral(":/assets"),
                        {QStringLiteral("*.gif"), QStringLiteral("*.jpg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1Char('@'))) continue;
            const QImage image = pixels(QImage(path));
            bySize[image.size()] << qMakePair(path, image);
        }
    }
    return bySize;
}

// The path of the built-in picture with exactly these pixels, or none.
QString pathOf(const QImage& shown) {
    const QImage wanted = pixels(shown);
    for (const auto& [path, image] : picturesBySize().value(wanted.size()))
        if (image == wanted) return path;
    return {};
}

// The built-in picture that a window's ground shows from its top left
// corner, the window's size give or take a few pixels, or none.
QString backgroundOf(const QImage& ground) {
    const QImage shown = pixels(ground);
    for (const auto& sameSize : picturesBySize())
        for (const auto& [path, image] : sameSize) {
            const QSize overlap = image.size().boundedTo(shown.size());
            if ((image.size() - overlap).width() <= 4 && (image.size() - overlap).height() <= 4 &&
                (shown.size() - overlap).width() <= 4 && (shown.size() - overlap).height() <= 4 &&
                image.copy(QRect({}, overlap)) == shown.copy(QRect({}, overlap)))
                return path;
        }
    return {};
}

// Where `area` (at `at`, in device pixels) differs from the picture's opaque
// pixels inside `shown` (the picture's own coordinates): empty if the picture
// shows as drawn.
QString mismatch(const QImage& area, QPoint at, const QImage& picture, const QRegion& shown) {
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb want = picture.pixel(x, y);
            if (qAlpha(want) != 255 || !shown.contains(QPoint(x, y))) continue;
            ++opaque;
            const QRgb got = area.pixel(at + QPoint(x, y));
            if ((got | 0xff000000u) != want)
                return QStringLiteral("pixel (%1, %2) is #%3, not #%4")
                    .arg(x)
                    .arg(y)
                    .arg(got, 8, 16, QLatin1Char('0'))
                    .arg(want, 8, 16, QLatin1Char('0'));
        }
    return opaque > 0 ? QString() : QStringLiteral("no opaque pixel");
}

}  // namespace

class SharpPicturesTest : public QObject {
    Q_OBJECT

    int scale_ = 0;
    QStringList seen_;

    template <typename Control>
    void checkControls(tk::Form& window, const QImage& grab, const QString& state) {
        for (Control* control : window.findChildren<Control*>()) {
            if (!control->isVisibleTo(&window) || control->picture().isNull()) continue;
            const QString path = pathOf(control->picture().toImage());
            QVERIFY2(!path.isEmpty(), qPrintable(state + ": " + control->objectName() +
                                                 " shows no built-in picture"));
            // Only what no panel covers is on screen.
            const QPoint origin = control->contentsRect().topLeft();
            const QRegion shown = control->visibleRegion().translated(-origin);
            if (shown.isEmpty()) continue;
            const QPoint at = control->mapTo(&window, origin) * scale_;
            const QImage sharp = pixels(QImage(atScale(path, scale_)));
            QCOMPARE(sharp.size(), control->picture().size() * scale_);
            QRegion onDevice;
            for (const QRect& r : shown) onDevice += QRect(r.topLeft() * scale_, r.size() * scale_);
            const QString wrong = mismatch(grab, at, sharp, onDevice);
            QVERIFY2(wrong.isEmpty(), qPrintable(state + ": " + control->objectName() + " (" +
                                                 path + "): " + wrong));
            seen_ << path;
        }
    }

    // The window as the screen shows it, each picture compared with its file
    // for this scale; the window's own picture alone, without its controls.
    void checkWindow(tk::Form& window, const QString& state) {
        QApplication::processEvents();
        QVERIFY2(window.isVisible(), qPrintable(state));
        const QImage grab = pixels(window.grab().toImage());
        QCOMPARE(grab.size(), window.size() * scale_);
        checkControls<tk::Image>(window, grab, state);
        checkControls<tk::PictureBox>(window, grab, state);

        QPixmap once(window.size());
        window.render(&once, {}, {}, QWidget::DrawWindowBackground);
        QPixmap ground(window.size() * scale_);
        ground.setDevicePixelRatio(scale_);
        window.render(&ground, {}, {}, QWidget::DrawWindowBackground);
        const QString own = backgroundOf(once.toImage());
        if (own.isEmpty()) return;  // a window without a picture of its own
        const QString wrong =
            mismatch(pixels(ground.toImage()), {}, pixels(QImage(atScale(own, scale_))),
                     QRect({}, window.size() * scale_));
        QVERIFY2(wrong.isEmpty(), qPrintable(state + ": background (" + own + "): " + wrong));
        seen_ << own;
    }

    static void click(tk::Form& window, const char* button) {
        window.control<tk::CommandButton>(QString::fromLatin1(button))->click();
    }

private slots:
    void initTestCase() {
        scale_ = int(qApp->devicePixelRatio());
        QVERIFY(scale_ == 2 || scale_ == 3);
        tk::Forms::setEndHandler([] {});
    }

    void everyWindowInItsMainStates() {
        MessageBoxes boxes;
        startProgram();
        frmStart& start = tk::Forms::get<frmStart>();
        checkWindow(start, QStringLiteral("start"));

        click(start, "cmdLessons");
        frmLessons& lessons = tk::Forms::get<frmLessons>();
        checkWindow(lessons, QStringLiteral("first word list"));
        click(lessons, "cmdNextLesson");
        checkWindow(lessons, QStringLiteral("second word list"));
        click(lessons, "cmdLessonQuiz");
        checkWindow(lessons, QStringLiteral("list quiz"));

        click(lessons, "cmdFullQuiz");
        frmMainQuiz2& quiz = tk::Forms::get<frmMainQuiz2>();
        checkWindow(quiz, QStringLiteral("instructions"));
        click(quiz, "cmdContinue");
        checkWindow(quiz, QStringLiteral("question"));
        // The hand over the options is drawn for the screen too, pointing from
        // the same fingertip.
        const QCursor hand =
            quiz.control<tk::OptionButton>(QStringLiteral("OptionButton1_1"))->cursor();
        QCOMPARE(hand.pixmap().size(), QSize(32, 32) * scale_);
        QCOMPARE(pixels(hand.pixmap().toImage()),
                 pixels(QImage(atScale(QStringLiteral(":/assets/hand.cur"), scale_))));
        QCOMPARE(hand.hotSpot(), QPoint(12, 1));
        const auto option = [&](int i) {
            return quiz.control<tk::OptionButton>(QStringLiteral("OptionButton1_%1").arg(i));
        };
        option((quiz.run().intCorrectOption + 1) % 4)->click();
        click(quiz, "cmdClue2");
        checkWindow(quiz, QStringLiteral("wrong answer, clue shown"));
        while (quiz.control<tk::Frame>(QStringLiteral("frSetChange"))->isHidden()) {
            click(quiz, "cmdNext");
            if (option(0)->isEnabled()) option(quiz.run().intCorrectOption)->click();
        }
        checkWindow(quiz, QStringLiteral("set end"));
        click(quiz, "cmdWrongAnswers");
        checkWindow(quiz, QStringLiteral("review"));
        click(quiz, "cmdWrongPractise");
        checkWindow(quiz, QStringLiteral("practice"));

        for (const char* expected :
             {"start.gif", "quiz.gif", "list01-first.jpg", "lists/02.gif", "words/", "clues/"})
            QVERIFY2(!seen_.filter(QLatin1String(expected)).isEmpty(), expected);
        tk::Forms::resetForTesting();
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    SharpPicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sharp_pictures.moc"
