// Velisto-Fotografie: creates the windows and runs until the main window closes.
#include "base/shared_state.h"
#include "base/usable_cores.h"
#include "base/worker_guard.h"
#include "finder/person_finder.h"
#include "finder/person_search.h"
#include "framework/main_window_role.h"
#include "framework/program_font.h"
#include "history/history_window.h"
#include "photo/photo_window.h"
#include "pictures/picture_io.h"
#include "pictures/thumbnail_cache.h"
#include "pictures/thumbnail_loader.h"
#include "program/program_windows.h"
#include "program/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QThreadPool>
#include <QTimer>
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

    // Qt's pool (the person search, the finder's preparation) gets as many
    // threads as the process has CPUs, whatever the machine has.
    QThreadPool::globalInstance()->setMaxThreadCount(velisto::usableCores());

    // The data root (AppDir) is the folder the program was started in.
    velisto::SharedState state;
    // The data-set pickers share the desktop's thumbnails, and keep the
    // ones made in memory while the program runs.
    velisto::ThumbnailLoader thumbnails(velisto::desktopThumbnailFolder());
    velisto::QtDialogs dialogs(thumbnails);
    velisto::ProgramWindows windows(state, dialogs, QDir::currentPath());
    // The photo window suggests the person's frame and chakra points; the
    // finder's models are loaded meanwhile, before the first photograph.
    // Without them everything works and nothing is suggested.
    velisto::TForm5 &photoWindow = windows.registry().window<velisto::TForm5>();
    if (velisto::personModelsFound()) {
        photoWindow.setPersonFinder(&velisto::suggestPersonIn);
        QThreadPool::globalInstance()->start(
            [] { velisto::resultOrNothing("Personensuche vorbereiten", &velisto::preparePersonFinder); });
    } else {
        photoWindow.setPersonFinderMissing();
    }
    windows.add<velisto::HistoryWindow>(state);
    velisto::MainWindowRole *mainWindow = windows.registry().Form1;
    mainWindow->show();
    // Qt does not activate a shown window on every platform; the activation
    // runs the main window's FormActivate.
    mainWindow->activateWindow();
    // Once the event loop runs, so that the message stands over the window.
    QTimer::singleShot(0, mainWindow, [&] { windows.showStartupNotices(state); });
    return QApplication::exec();
}
