#pragma once
// TForm7: two saved data sets side by side with a combined chart; either
// picture or the chart can be enlarged, and all three printed on one page.
#include "charts/comparison_chart.h"
#include "framework/protocol_window.h"

#include <QImage>
#include <array>
#include <cstdint>

class QPushButton;

namespace velisto {

class PictureBox;
class PracticeTab;

class TForm7 : public ProtocolWindow {
    Q_OBJECT
public:
    TForm7(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    PictureBox *Image1;    // the first data set's aura picture
    PictureBox *Image2;    // the second data set's aura picture
    PictureBox *ImageEval; // the comparison chart
    PictureBox *Image0;    // one of the three enlarged; hidden otherwise
    QPushButton *Button1;  // full screen
    QPushButton *Button6;  // "Bild 1"
    QPushButton *Button7;  // "Bild 2"
    QPushButton *Button8;  // "Evaluation"
    QPushButton *Button9;  // "Alles"
    QPushButton *Button5;  // print
    QPushButton *Button2;  // "Startseite"
    QPushButton *Button3;  // "?"

    PracticeTab *practiceTab; // the print dialog's tab "Praxis"

    // 1 while Image0 shows the chart alone; selects Image0's layout.
    std::uint8_t EvalOnlyView = 0;

    // The opener's pictures of the first and the second data set.
    void setFirstPicture(const QImage &picture);
    void setSecondPicture(const QImage &picture);
    // Draws pass 1 (the first data set) or 2 (the second, over the first) of
    // the chart from the shared state; any other value draws nothing.
    void Evaluation(int which);
    // The chart at its own size, 900 x 370.
    QImage chart() const { return m_chart.picture(); }

    // Lays out the four pictures for the window's size and EvalOnlyView.
    void HandleSize();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void FormClose() override;

protected:
    // Each activation: back to the combined view; a fresh opening also lays
    // the pictures out.
    void PrepareEachActivation() override;
    void PrepareFreshOpening() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void connectCommands();
    PictureBox *addPicture(const char *name, const QRect &place);
    void showThreePictures(bool visible);
    // Image0 receives a copy of what the picture control shows.
    void showEnlarged(const PictureBox &shown);

    ChartDrawing m_chart;            // drawn afresh for each size it is shown at and for the printer
    std::array<QString, 2> m_titles; // the two data sets' page titles, for the printed page's name
    ComparisonState m_comparison;
};

} // namespace velisto
