#include "shell/Program.h"

#include <QApplication>
#include <QIcon>

#include "shell/Resources.h"
#include "shell/frmStart.h"

void startProgram() {
    initResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/book.ico")));
    tk::Forms::get<frmStart>().Show();
}
