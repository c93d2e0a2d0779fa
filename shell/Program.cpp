/*
 * Starts the program by registering the resources and building the window icon from every size
 * stored in the book icon. It then waits for the font warm-up and shows the start window centred
 * on the screen.
 */
#include "shell/Program.h"

#include <QApplication>
#include <QIcon>

#include "shell/FontWarmUp.h"
#include "shell/Resources.h"
#include "shell/frmStart.h"
#include "shell/toolkit/Picture.h"

void startProgram() {
    initResources();
    QIcon icon;
    for (const QPixmap& size : tk::loadPictures(QStringLiteral(":/assets/book.ico")))
        icon.addPixmap(size);
    QApplication::setWindowIcon(icon);
    waitForFontWarmUp();
    frmStart& start = tk::Forms::get<frmStart>();
    start.centreOnScreen();
    start.Show();
}
