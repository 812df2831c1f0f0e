#include "questionnaire_window.h"

#include "program_font.h"

#include <QPlainTextEdit>

namespace velisto {

TForm4::TForm4(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form4"), QStringLiteral("Start mit Fragenkatalog"), QSize(801, 464))
{
    Memo3 = new QPlainTextEdit(this);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setGeometry(5, 30, 790, 70);
    Memo3->setReadOnly(true);
    Memo3->setTabChangesFocus(false);
    Memo3->setFrameStyle(QFrame::NoFrame);
    Memo3->setFont(programFont(11));
    QPalette palette = Memo3->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, QColor(192, 192, 192));
    Memo3->setPalette(palette);
    setBackgroundColour(Qt::black);
}

} // namespace velisto
