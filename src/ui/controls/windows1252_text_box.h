#pragma once
// A plain-text box for a text stored as Windows-1252 (a question, an
// explanation): what is typed, pasted or dropped loses the characters that
// Windows-1252 cannot hold, and a tooltip at the box says why, so that what
// the user sees is what is saved.
#include <QPlainTextEdit>

namespace velisto {

class Windows1252TextBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    // Pasting and dropping both come here.
    void insertFromMimeData(const QMimeData *source) override;

private:
    // One tooltip at the text cursor, however many characters were dropped.
    void sayWhyRefused();
};

} // namespace velisto
