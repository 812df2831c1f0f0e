#pragma once
// A program for window tests: a fresh data root (with an empty data folder),
// a fixed random seed, and scripted dialogs.
#include "base/shared_state.h"
#include "files/settings_file.h"
#include "photo/photo_window.h"
#include "pictures/picture_io.h"
#include "program/program_windows.h"
#include "support/scripted_dialogs.h"
#include "windows/help_window.h"
#include "windows/main_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace velisto {

class ProgramFixture {
public:
    ProgramFixture()
    {
        QDir().mkpath(root.path() + QStringLiteral("/data"));
        state.Random.fixSeed(20120101);
        program = std::make_unique<ProgramWindows>(state, dialogs, root.path());
        // The photo window gives its waiting picture a second to show before
        // the aura is computed; on the offscreen screen it shows at once.
        window<TForm5>().Timer1->setInterval(10);
    }

    TForm1 &main() { return window<TForm1>(); }
    TFormHilfe &help() { return window<TFormHilfe>(); }
    WindowRegistry &windows() { return program->registry(); }
    template <typename Window>
    Window &window()
    {
        return windows().window<Window>();
    }
    // The protocol window of the given object name ("Form2"), or nullptr.
    ProtocolWindow *protocolWindow(const QString &objectName)
    {
        for (ProgramWindow *window : windows().created)
            if (window->objectName() == objectName)
                return qobject_cast<ProtocolWindow *>(window);
        return nullptr;
    }
    QString dataFile(const QString &name) const { return root.path() + QStringLiteral("/data/") + name; }

    // A settings file with the given chakra colours (1..7, 0x00BBGGRR).
    void writeSettings(const std::array<std::int32_t, 8> &colours) const
    {
        SharedState stored;
        stored.AppDir = root.path();
        stored.ChakraColor = colours;
        stored.QuestionSetNo = 2;
        Speichern(stored);
    }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(dataFile(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    // The eleven help pictures bild12..bild22, each of a width of its own
    // (10..20 pixels).
    void writeHelpPictures() const
    {
        for (int i = 0; i < 11; ++i) {
            QImage picture(10 + i, 10, QImage::Format_RGB888);
            picture.fill(Qt::darkCyan);
            savePictureBmp(picture, dataFile(QStringLiteral("bild%1.bmp").arg(12 + i)));
        }
    }

    // Shows the main window as the program starts it.
    void start()
    {
        main().show();
        main().activateWindow();
    }

    QTemporaryDir root;
    SharedState state;
    ScriptedDialogs dialogs;
    std::unique_ptr<ProgramWindows> program;
};

} // namespace velisto
