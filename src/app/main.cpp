// Velisto-Fotografie: creates the windows and runs until the main window closes.
#include "main_window.h"
#include "picture_io.h"
#include "program_font.h"
#include "program_windows.h"
#include "qt_dialogs.h"
#include "shared_state.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Only the name, not a display name: Qt would append that to every window caption.
    QApplication::setApplicationName(QStringLiteral("Velisto-Fotografie"));
    QApplication::setFont(velisto::programFont());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app_icon.png")));
    velisto::raiseImageAllocationLimit();

    // Standard dialogs speak German like the rest of the program.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    // The data root (AppDir) is the current directory; the main window takes
    // it when it is created.
    velisto::SharedState state;
    velisto::QtDialogs dialogs;
    velisto::ProgramWindows windows(state, dialogs);
    velisto::TForm1 *mainWindow = windows.registry().Form1;
    mainWindow->show();
    // Qt does not activate a shown window on every platform; the activation
    // runs the main window's FormActivate.
    mainWindow->activateWindow();
    return QApplication::exec();
}
