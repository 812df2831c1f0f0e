#include "controls/centred_lines.h"

#include "charts/shown_text.h"
#include "framework/program_font.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace velisto {

void setCentredLines(QTextEdit *box, const QStringList &lines)
{
    // Laying out and centring a line costs more than its length: a line of
    // megabytes would freeze the window, so each is cut to what can be seen.
    box->setPlainText(shownLines(lines).join(QLatin1Char('\n')));
    QTextCursor cursor(box->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
}

QStringList textLines(const QTextEdit *box) { return box->toPlainText().split(QLatin1Char('\n')); }

QTextEdit *newGuidanceBox(QWidget *parent)
{
    auto *box = new QTextEdit(parent);
    box->setReadOnly(true);
    box->setFont(programFont(10));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFocusPolicy(Qt::NoFocus);
    box->document()->setDocumentMargin(1);
    return box;
}

} // namespace velisto
