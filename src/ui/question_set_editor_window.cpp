#include "question_set_editor_window.h"

#include "program_font.h"

#include <QPlainTextEdit>

namespace velisto {

TForm3::TForm3(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form3"), QStringLiteral("Fragenset wählen/abändern"), QSize(788, 584))
{
    Memo8 = new QPlainTextEdit(this);
    Memo8->setObjectName(QStringLiteral("Memo8"));
    Memo8->setGeometry(0, 36, 790, 70);
    Memo8->setFrameStyle(QFrame::NoFrame);
    Memo8->setFont(programFont(11));
    QPalette palette = Memo8->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    Memo8->setPalette(palette);
    setBackgroundColour(Qt::black);
}

} // namespace velisto
