#pragma once
// TForm6: one aura photo with its evaluation chart, to save and print.
#include "charts/chart_canvas.h"
#include "framework/protocol_window.h"

#include <QImage>

class QFrame;
class QPushButton;
class QTextEdit;

namespace velisto {

class PictureBox;
class PracticeTab;

class TForm6 : public ProtocolWindow {
    Q_OBJECT
public:
    TForm6(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    QFrame *Panel1;
    PictureBox *Image0;    // the aura picture, large
    PictureBox *ImageEval; // the chart, unscaled and centred
    QPushButton *Button4;  // full screen
    QTextEdit *Memo1;      // name, date and time
    QFrame *Panel2;
    PictureBox *ImageBild; // the aura picture as a thumbnail; the one saved and printed
    PictureBox *Image3;    // arrow to the chart
    PictureBox *Image2;    // arrow to the picture
    QFrame *Panel3;
    PictureBox *ImageShow; // chart icon
    QPushButton *Button1;  // save
    QPushButton *Button2;  // print
    QPushButton *Button3;  // "Startseite"
    QPushButton *Button5;  // "?"

    PracticeTab *practiceTab; // the print dialog's tab "Praxis"

    // The opener's picture: the thumbnail and the large view get it.
    void setAuraPicture(const QImage &picture);
    // Redraws the chart from the shared state.
    void Evaluation();
    // Opens the window on a data set read back from disk (its values already
    // in the shared state): picture and chart shown, saving disabled, since
    // the set is not saved again from here.
    void showSavedDataSet(const QImage &picture);
    // Takes the full-screen mode of the window that handed over to this one.
    void takeOverFullScreen(bool fullScreen);
    const QImage &chart() const;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void FormClose() override;

protected:
    void PrepareFreshOpening() override;

private:
    void createControls();
    void connectCommands();
    PictureBox *addPicture(QWidget *parent, const char *name, const QRect &place, Anchors anchors,
                           const QString &resource);
    // A press shifts the pressed-looking control by (dx, dy) until release.
    void makePushable(PictureBox *picture, QWidget *shifted, int dx, int dy, bool showChart);
    void showChartView(bool chart);
    // The PDF file the print dialog offers: AuraEval/BASE.pdf, BASE the set's
    // own file name (or the name its save would offer).
    QString offeredPagePdf() const;
    // The note typed in the print dialog's tab becomes the visit's.
    void keepNote(const QString &note);

    ChartDrawing m_chartDrawing;
};

} // namespace velisto
