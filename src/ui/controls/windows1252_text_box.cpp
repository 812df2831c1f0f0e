#include "controls/windows1252_text_box.h"

#include "base/windows1252.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QToolTip>

namespace velisto {

void Windows1252TextBox::keyPressEvent(QKeyEvent *event)
{
    const QString kept = dropNonWindows1252(event->text());
    if (kept.size() == event->text().size()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // The key's own text goes; what is left of it (a key can bring several
    // characters) is typed as usual.
    if (!kept.isEmpty()) {
        QKeyEvent filtered(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                           event->nativeVirtualKey(), event->nativeModifiers(), kept, event->isAutoRepeat(),
                           static_cast<quint16>(event->count()));
        QPlainTextEdit::keyPressEvent(&filtered);
    }
    event->accept();
    sayWhyRefused();
}

void Windows1252TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString kept = dropNonWindows1252(event->commitString());
    if (kept.size() == event->commitString().size()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
    event->accept();
    sayWhyRefused();
}

void Windows1252TextBox::insertFromMimeData(const QMimeData *source)
{
    // Only the plain text is taken, as a plain-text box does; other forms of
    // the same content (Markdown, HTML) could bring the dropped characters back.
    const QString text = source ? source->text() : QString();
    const QString kept = dropNonWindows1252(text);
    QMimeData plain;
    plain.setText(kept);
    QPlainTextEdit::insertFromMimeData(&plain);
    if (kept.size() != text.size())
        sayWhyRefused();
}

void Windows1252TextBox::sayWhyRefused()
{
    QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()),
                       QStringLiteral("Dieses Zeichen kann nicht gespeichert werden."), this);
}

} // namespace velisto
