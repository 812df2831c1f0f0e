/*
 * Puts the seven questions of the active set to the user one at a time and keeps each slider value
 * as a chakra intensity in the shared state. A fresh opening restarts the question order and asks
 * the first question through NextQuestion. Button1Click then stores the answer and either moves on
 * or, after the last question, copies the question texts, closes this window and opens TForm5.
 * Mouse and keys both move the one slider, and its change signal redraws the gauge and the colour
 * strip, so nothing else needs to repaint them.
 */
#include "windows/questionnaire_window.h"

#include "aura/aura_colours.h"
#include "base/shared_state.h"
#include "charts/shown_text.h"
#include "controls/gauge.h"
#include "controls/picture_box.h"
#include "framework/control_colours.h"
#include "framework/program_font.h"
#include "framework/window_opening.h"
#include "framework/window_registry.h"
#include "palette/colour_palette.h"
#include "photo/photo_window.h"
#include "start_page/chakra_figure.h"
#include "windows/explanation_boxes.h"
#include "windows/help_window.h"
#include "windows/main_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>

namespace velisto {
namespace {

constexpr QSize kClientSize(801, 464);
constexpr Anchors kFixed = AnchorLeft | AnchorTop;
// Slider value that NextQuestion sets before each answer. If the previous answer was also 75, the
// slider emits no change, which does no harm because the strip depends on nothing but the palette
// and the value.
constexpr int kFirstPosition = 75;

const QString &instructions()
{
    static const QString text = QString(21, QLatin1Char(' '))
                                + QStringLiteral("Studiere jede Frage zunächst sorgfältig und gib dann \n")
                                + QString(18, QLatin1Char(' '))
                                + QStringLiteral("am Schieberegler unten einen Wert zwischen 0 und 100 Prozent ein. \n"
                                                 "Eine spontan auftauchende intuitive Eingebung hat Vorrang vor "
                                                 "analytischen Einschätzungen!!! \n");
    return text;
}

// Place of figurine k (1..7): left and width; all stand at top 296, 120 high.
QRect figurinePlace(int k)
{
    // Entry 0 is a dummy so that k indexes directly, and k is not checked here. For k = 3 the
    // result is left 139 and width 96, so it ends just before figurine 4 at 238.
    static constexpr std::array<int, 8> lefts{0, 30, 139, 238, 349, 458, 567, 672};
    static constexpr std::array<int, 8> widths{0, 85, 68, 96, 89, 83, 71, 95};
    const auto i = static_cast<std::size_t>(k);
    return QRect(lefts[i], 296, widths[i], 120);
}

} // namespace

TForm4::TForm4(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form4"), QStringLiteral("Start mit Fragenkatalog"),
                     kClientSize),
      m_palette(PaintColors())
{
    setBackgroundColour(Qt::black);
    createControls();
    // Connected only after createControls, so the slider's initial setValue(30) does not reach
    // ScrollBar1Change. The first question then moves it from 30 to 75, and that change draws the
    // first strip.
    connectCommands();
}

QPlainTextEdit *TForm4::addTextBox(const char *name, const QRect &place, int pixelSize, bool bold)
{
    QPlainTextEdit *box = addDarkTextBox(name, place, Qt::white, kFixed);
    box->setFont(programFont(pixelSize, bold));
    box->setReadOnly(true);
    // The texts are laid out for the box: no scroll bars, a thin margin.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(1);
    return box;
}

PictureBox *TForm4::addPicture(const char *name, const QRect &place, const QImage &picture)
{
    auto *box = placeControl(new PictureBox(this), name, place, kFixed);
    box->setPicture(picture);
    return box;
}

void TForm4::createControls()
{
    // Created bottom to top: the pictures, gauge and label first, in the
    // order they overlap, then the edits, memos, slider and buttons above them.
    ImageBack = addPicture("ImageBack", QRect(0, 226, 801, 225), QImage());
    Gauge1 = placeControl(new Gauge(Gauge::Kind::Text, Qt::black, this), "Gauge1", QRect(0, 428, 803, 37), kFixed);
    Gauge1->setFont(programFont(13, true));
    // Stays hidden: ScrollBar1Change puts the one-row strip here and hands the same picture on to
    // ImageBack.
    Image0 = addPicture("Image0", QRect(16, 166, 775, 1), QImage());
    Image0->hide();
    Label1 = placeControl(new QLabel(QStringLiteral("Label1"), this), "Label1", QRect(462, 437, 120, 16), kFixed);
    Label1->setFont(programFont(13));
    setColour(Label1, QPalette::WindowText, Qt::white);
    const QImage outline(QStringLiteral(":/pictures/body_outline.png"));
    Image8 = addPicture("Image8", QRect(3, 102, 44, 122), outline);
    for (int k = 1; k <= kChakraCount; ++k) {
        const QByteArray name = "Image" + QByteArray::number(k);
        // The figurines come after ImageBack and so lie above it; their transparent copies let the
        // colour strip show around the figure.
        PictureBox *figurine = addPicture(name.constData(), figurinePlace(k),
                                          transparentCopy(QImage(QStringLiteral(":/pictures/chakra%1.png").arg(k))));
        figurine->hide();
        Images[static_cast<std::size_t>(k)] = figurine;
    }
    Image9 = addPicture("Image9", QRect(754, 102, 44, 122), outline);

    Edit1 = placeControl(new QLineEdit(QStringLiteral("Edit1"), this), "Edit1", QRect(5, 8, 250, 21), kFixed);
    Edit1->setReadOnly(true);
    Edit1->setFrame(false);
    Edit1->setFont(programFont(13));
    setColour(Edit1, QPalette::Text, Qt::white);
    setColour(Edit1, QPalette::Base, Qt::black);
    Memo3 = addTextBox("Memo3", QRect(5, 30, 790, 70), 11, false);
    setColour(Memo3, QPalette::Text, QColor(192, 192, 192));
    Memo3->setTabChangesFocus(false);
    Memo2 = addTextBox("Memo2", QRect(108, 124, 551, 39), 11, true);
    Memo2->setPlainText(instructions());
    Memo1 = addTextBox("Memo1", QRect(50, 180, 700, 40), 13, false);
    Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setColour(Memo1, QPalette::Text, Qt::black);
    setColour(Memo1, QPalette::Base, Qt::white);
    // The key filter sits on Button1 and ScrollBar1 only. A memo that took the focus on a click
    // would receive the answer keys itself, and the slider would stand still.
    for (QPlainTextEdit *memo : {Memo3, Memo2, Memo1})
        memo->setFocusPolicy(Qt::NoFocus);

    ScrollBar1 = placeControl(new QScrollBar(Qt::Horizontal, this), "ScrollBar1", QRect(20, 437, 329, 17), kFixed);
    ScrollBar1->setRange(0, 100);
    // The thumb spans 10 of the 100 units; Page Up/Down move by that much.
    ScrollBar1->setPageStep(10);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setValue(30);
    Button1 = addButton("Button1", QStringLiteral("Weiter"), QRect(594, 434, 155, 25), kFixed, 11, true);
    Button2 = addButton("Button2", QStringLiteral("?"), QRect(758, 434, 25, 25), kFixed, 16, true);
    Button2->setFocusPolicy(Qt::NoFocus);
    // The keys of the answer reach the slider and the button wherever the focus is.
    Button1->installEventFilter(this);
    ScrollBar1->installEventFilter(this);
}

void TForm4::connectCommands()
{
    connect(Button1, &QPushButton::clicked, this, command(&TForm4::Button1Click));
    connect(Button2, &QPushButton::clicked, this, command(&TForm4::Button2Click));
    connect(ScrollBar1, &QScrollBar::valueChanged, this, command(&TForm4::ScrollBar1Change));
}

bool TForm4::eventFilter(QObject *watched, QEvent *event)
{
    // Key presses alone are handled. The check also makes the cast to QKeyEvent below valid.
    if (event->type() != QEvent::KeyPress)
        return ProtocolWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up: ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_Left:
    case Qt::Key_Down: ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_PageUp: ScrollBar1->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
    // Page steps are 10 units and stop at the ends of the range: from 75 Page Up gives 85, from 95
    // it gives 100. Returning true keeps the focused control from handling the same key a second
    // time.
    case Qt::Key_PageDown: ScrollBar1->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
    case Qt::Key_Home: ScrollBar1->triggerAction(QAbstractSlider::SliderToMinimum); return true;
    case Qt::Key_End: ScrollBar1->triggerAction(QAbstractSlider::SliderToMaximum); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: Button1->click(); return true;
    default: return ProtocolWindow::eventFilter(watched, event);
    }
}

QByteArray TForm4::question(int k) const
{
    // Relies on QuestionSetNo lying in 1..7, which PrepareEachActivation ensures through
    // activeQuestionSet().
    return m_state.QuestionSets.at(m_state.QuestionSetNo).Questions.at(static_cast<std::size_t>(k));
}

void TForm4::setExplanation(const QStringList &lines)
{
    // Only shown here: each line is cut to what the box holds.
    Memo3->setPlainText(shownLines(lines).join(QLatin1Char('\n')));
}

void TForm4::PrepareEachActivation()
{
    setColour(Edit1, QPalette::Text, QColor(0xDF, 0xDF, 0xDF));
    setColour(Memo3, QPalette::Text, QColor(0xDD, 0xDD, 0xDD));
    setColour(Memo2, QPalette::Text, QColor(0xDF, 0xDF, 0xDF));
    setColour(Memo1, QPalette::Base, QColor(0xEE, 0xEE, 0xEE));
    // Keeps QuestionSetNo in 1..7 before it is used as a set number.
    const QuestionSet &set = m_state.activeQuestionSet();
    PutGetErlauterungText(m_state, m_windows, 1, m_state.QuestionSetNo);
    Edit1->setText(shownText(set.Title));
    // setText leaves the cursor at the end, which would scroll a long title to its tail; position
    // 0 shows its beginning.
    Edit1->setCursorPosition(0);
}

void TForm4::PrepareFreshOpening()
{
    // Fetched at each fresh opening, so both side figures carry the markers as the start page last
    // painted them and replace the plain outline set in createControls.
    const QImage &figure = m_windows.window<TForm1>().figure();
    Image8->setPicture(figure);
    Image9->setPicture(figure);
    // Must precede NextQuestion, which draws from this order; the figurines of the previous run
    // are hidden for the same reason.
    m_order.restart();
    Button1->setText(QStringLiteral("Nächste Frage"));
    for (int k = 1; k <= kChakraCount; ++k)
        Images[static_cast<std::size_t>(k)]->hide();
    NextQuestion();
}

void TForm4::showQuestion(const QString &text)
{
    // A question longer than the box's two lines grows the box downwards
    // over the colour strip, down to just above the figurines, so that it is
    // read whole; what still does not fit scrolls. A question that fits keeps
    // the box as designed.
    constexpr QSize kDesignSize(700, 40);
    // Two pixels above the figurines, which start at 296. With the box at y 180 its height can
    // grow from 40 to 114.
    constexpr int kLowestBottom = 294;
    Memo1->setPlainText(text);
    // The box's own layout of the text at its width gives the height it needs.
    QTextDocument *document = Memo1->document();
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(document->documentLayout());
    // Stays 0 if the cast to the plain text layout fails; the clamp below then gives the design
    // height.
    qreal textHeight = 0;
    for (QTextBlock block = document->begin(); layout && block.isValid(); block = block.next())
        textHeight += layout->blockBoundingRect(block).height();
    // The text height is rounded up and the margin and frame are counted on both sides, otherwise
    // the last line would be cut off.
    const int needed = qCeil(textHeight + 2 * document->documentMargin()) + 2 * Memo1->frameWidth();
    const int height = std::clamp(needed, kDesignSize.height(), kLowestBottom - Memo1->y());
    m_anchors.resize(Memo1, QSize(kDesignSize.width(), height));
    Memo1->setVerticalScrollBarPolicy(needed > height ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TForm4::NextQuestion()
{
    // The order is random, so k is the chakra number and not the position in the run. Figurines
    // shown for earlier questions stay visible, and the row fills up until the next fresh opening.
    const int k = m_order.next(m_state.Random);
    // Only shown here: a question of megabytes is cut to what the box holds.
    showQuestion(shownText(question(k)));
    Label1->setText(m_order.counterText());
    Label1->adjustSize();
    Images[static_cast<std::size_t>(k)]->show();
    Button1->setText(m_order.lastQuestion() ? QStringLiteral("Weiter") : QStringLiteral("Nächste Frage"));
    ScrollBar1->setValue(kFirstPosition);
}

void TForm4::ScrollBar1Change()
{
    const int p = ScrollBar1->value();
    Gauge1->setProgress(p);
    Image0->setPicture(colourStrip(m_palette, p));
    ImageBack->setPicture(Image0->picture());
    // Dragging with the mouse can leave the focus elsewhere. On Button1 Return goes on to the next
    // question, and the arrow keys still move the slider through the event filter.
    Button1->setFocus();
}

void TForm4::Button1Click()
{
    // Stored under the chakra asked about, not under the running number. The range 0 to 100 fits
    // the byte.
    m_state.ChakraIntensity[static_cast<std::size_t>(m_order.currentChakra())] = static_cast<std::uint8_t>(
        ScrollBar1->value());
    if (!m_order.lastQuestion()) {
        NextQuestion();
        return;
    }
    // Copies the full question bytes, not the shortened text shown in Memo1, so the record keeps
    // the whole question.
    for (int k = 1; k <= kChakraCount; ++k)
        m_state.ChakraText[static_cast<std::size_t>(k)] = question(k);
    // Set before close(), so that the handling of the close already sees the value.
    ReleaseMain = 0;
    close();
    TForm5 &photo = m_windows.window<TForm5>();
    openWindow(m_state, m_windows, photo, 5, QStringLiteral("Hilfe zu Start mit Fragenkatalog Teil 2"));
    photo.setWindowTitle(QStringLiteral("Start mit Fragenkatalog Teil 2"));
    // Derives the aura colours from the chakra colours and the intensities just stored, so it has
    // to come after the last answer.
    SelectColors(m_state);
}

void TForm4::Button2Click() { m_windows.FormHilfe->showAndActivate(); }

} // namespace velisto
