#pragma once
// TForm4: the questionnaire, seven questions answered by slider.
#include "framework/protocol_window.h"
#include "questionnaire/question_order.h"

#include <QImage>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace velisto {

class Gauge;
class PictureBox;

class TForm4 : public ProtocolWindow {
    Q_OBJECT
public:
    TForm4(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    QLineEdit *Edit1;                     // title of the active set
    QPlainTextEdit *Memo3;                // the explanation text of the active set
    PictureBox *Image8;                   // left chakra figure
    PictureBox *Image9;                   // right chakra figure
    QPlainTextEdit *Memo2;                // the fixed instructions
    PictureBox *Image0;                   // the 775 x 1 colour line, never shown
    QPlainTextEdit *Memo1;                // the current question
    PictureBox *ImageBack;                // the colour strip behind the figurines
    std::array<PictureBox *, 8> Images{}; // Image1..Image7 at 1..7: the chakra figurines
    Gauge *Gauge1;                        // the slider position in percent
    QScrollBar *ScrollBar1;               // the answer
    QLabel *Label1;                       // " Frage n  von  7 "
    QPushButton *Button1;                 // "Nächste Frage" / "Weiter"
    QPushButton *Button2;                 // "?"

    // The explanation text shown above the questions.
    void setExplanation(const QStringList &lines);

    void NextQuestion();
    void ScrollBar1Change();
    void Button1Click();
    void Button2Click();

    const QuestionOrder &order() const { return m_order; }

protected:
    // Each activation: title and explanation reloaded; a fresh opening
    // starts a new run with its first question.
    void PrepareEachActivation() override;
    void PrepareFreshOpening() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void connectCommands();
    QPlainTextEdit *addTextBox(const char *name, const QRect &place, int pixelSize, bool bold);
    PictureBox *addPicture(const char *name, const QRect &place, const QImage &picture);
    QByteArray question(int k) const;
    void showQuestion(const QString &text);

    QuestionOrder m_order;
    const QImage m_palette; // the colour chooser's palette, which the colour strip darkens
};

} // namespace velisto
