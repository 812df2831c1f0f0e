#include "controls/prompt_field.h"

#include <QMouseEvent>

namespace velisto {

PromptField::PromptField(const QString &text, const QString &prompt, QWidget *parent)
    : QLineEdit(text, parent), m_prompt(prompt)
{
}

void PromptField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (holdsPrompt())
        selectAll();
}

void PromptField::mousePressEvent(QMouseEvent *event)
{
    // The click places the cursor first; the prompt is then taken whole.
    QLineEdit::mousePressEvent(event);
    if (holdsPrompt())
        selectAll();
}

void PromptField::mouseMoveEvent(QMouseEvent *event)
{
    // A hand that moves a little while clicking must not shrink the
    // selection of the prompt to a part of it.
    if (holdsPrompt() && selectedText() == text()) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

} // namespace velisto
