#include "main_window.h"

#include "dialogs.h"
#include "program_font.h"
#include "shared_state.h"

#include <QDir>

namespace velisto {

TForm1::TForm1(SharedState &state, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    // The data root is the directory the program was started in.
    m_state.AppDir = QDir::currentPath();
    setWindowTitle(QStringLiteral("Velisto-Fotografie Version 01-01-2012"));
    setFixedSize(784, 464);
    setFont(programFont());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
}

} // namespace velisto
