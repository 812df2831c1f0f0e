#pragma once
// TForm3: the question-set editor, to choose the active set and edit its texts.
#include "framework/protocol_window.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velisto {

class PictureBox;
class SetNumberField;

class TForm3 : public ProtocolWindow {
    Q_OBJECT
public:
    TForm3(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    PictureBox *Image1;                      // background picture m1..m9.bmp
    QLineEdit *Edit1;                        // title of the shown set
    QPlainTextEdit *Memo8;                   // the explanation text of the shown set
    std::array<QPlainTextEdit *, 8> Memos{}; // Memo1..Memo7 at 1..7: question k
    std::array<QLabel *, 8> NameLabels{};    // Label1a..Label7a at 1..7
    std::array<QLabel *, 8> WordLabels{};    // Label1b..Label7b at 1..7
    QLabel *Label1;
    QLabel *Label0a;
    SetNumberField *SpinEdit1; // number of the shown and active set
    QPushButton *Button1;      // "Änderung speichern"
    QPushButton *Button2;      // "?"

    // The explanation text shown and edited, as lines (none when empty).
    void setExplanation(const QStringList &lines);
    QStringList explanation() const;

    void GetDaten();
    void PutDaten();
    void SpinEdit1Change();
    void Button1Click();
    void Button2Click();

protected:
    // Each activation: a new background; a fresh opening shows the active set.
    void PrepareEachActivation() override;
    void PrepareFreshOpening() override;

private:
    void createControls();
    void connectCommands();
    QLabel *addLabel(const QByteArray &name, const QString &caption, QPoint place, int pixelSize, bool bold);
    void loadBackground();

    // Per question box: the text as shown when a long question had to be
    // broken inside a word to be shown cheaply, else null (see showOneLine).
    std::array<QString, 8> m_brokenQuestions; // 1..7
};

} // namespace velisto
