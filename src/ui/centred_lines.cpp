/*
 * Puts the lines into a text box as one paragraph each and centres them with a single format merge
 * over the whole document.
 */
#include "centred_lines.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace velisto {

void setCentredLines(QTextEdit *box, const QStringList &lines)
{
    box->setPlainText(lines.join(QLatin1Char('\n')));
    // Selected only after the text is set, so that the merge reaches every new paragraph.
    QTextCursor cursor(box->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
}

QStringList textLines(const QTextEdit *box) { return box->toPlainText().split(QLatin1Char('\n')); }

} // namespace velisto
