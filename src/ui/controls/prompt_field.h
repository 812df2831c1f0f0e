#pragma once
// A one-line text field whose text may be a prompt (" Hier Namen
// eingeben..."): whenever it holds the prompt and gets the focus, by Tab, by
// a click or from the program, the whole prompt is selected, so that typing
// replaces it instead of landing in its middle.
#include <QLineEdit>

namespace velisto {

class PromptField : public QLineEdit {
    Q_OBJECT
public:
    PromptField(const QString &text, const QString &prompt, QWidget *parent);

    const QString &prompt() const { return m_prompt; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool holdsPrompt() const { return text() == m_prompt; }

    QString m_prompt;
};

} // namespace velisto
