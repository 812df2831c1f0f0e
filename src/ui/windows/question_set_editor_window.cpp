/*
 * Shows one question set at a time for editing and stores its texts on request. The sets and the
 * number of the active one live in m_state; the boxes hold a working copy. GetDaten fills the
 * boxes from the active set, and PutDaten writes them back to the set whose number SpinEdit1
 * shows. A new number makes that set active at once and reloads the boxes, whereas edited texts
 * reach m_state and the settings only through Button1Click. GetDaten must run before PutDaten,
 * which compares the questions with what GetDaten showed.
 */
#include "windows/question_set_editor_window.h"

#include "base/colour_value.h"
#include "base/data_root.h"
#include "base/error.h"
#include "base/shared_state.h"
#include "base/windows1252.h"
#include "controls/long_text_box.h"
#include "controls/picture_box.h"
#include "controls/set_number_field.h"
#include "controls/windows1252_text_box.h"
#include "controls/windows1252_validator.h"
#include "framework/control_colours.h"
#include "framework/program_font.h"
#include "framework/settings_saving.h"
#include "framework/window_registry.h"
#include "pictures/picture_io.h"
#include "windows/explanation_boxes.h"
#include "windows/help_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <algorithm>

namespace velisto {
namespace {

constexpr QSize kClientSize(788, 584);
constexpr Anchors kFixed = AnchorLeft | AnchorTop;
const QColor kLightGrey(0xDF, 0xDF, 0xDF);
// The pictures are numbered from 1, so this is also the highest number loadBackground asks for; a
// tenth picture would have to be m10.bmp.
constexpr int kBackgroundCount = 9;

// Position and text of the two caption lines of one chakra. wordOffset counts down from nameTop:
// chakra 3 has its name at 350 and its word at 350 + 14 = 364.
struct ChakraLabels {
    int nameTop;
    const char *name;
    const char *word;
    int wordOffset;
};

// Chakra 1..7: the name label's top and the captions, whose blanks place them.
const std::array<ChakraLabels, 8> kChakraLabels{{
    {0, "", "", 0},
    {454, "    Muladhara-          ", "       Chakra              ", 16},
    {402, " Svadhisthana-       ", "       Chakra            ", 16},
    {350, "    Manipura-          ", "       Chakra            ", 14},
    {296, "     Anahata-           ", "       Chakra            ", 16},
    {244, "   Vishuddha-         ", "      Chakra             ", 16},
    {190, "         Anja-              ", "      Chakra            ", 16},
    {138, "   Sahasrara-          ", "      Chakra            ", 16},
}};

constexpr int kMemoLeft = 90;
// Memo k's top; Memo7 at the top, Memo1 at the bottom.
constexpr std::array<int, 8> kMemoTops{0, 452, 400, 348, 294, 242, 188, 136};

} // namespace

TForm3::TForm3(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form3"), QStringLiteral("Fragenset wählen/abändern"),
                     kClientSize)
{
    setBackgroundColour(Qt::black);
    // The controls get their first values before the signals are connected, so that
    // SpinEdit1->setValue(1) does not reach SpinEdit1Change and overwrite QuestionSetNo.
    createControls();
    connectCommands();
}

QLabel *TForm3::addLabel(const QByteArray &name, const QString &caption, QPoint place, int pixelSize, bool bold)
{
    auto *label = new QLabel(caption, this);
    // The font must be set before sizeHint() is asked, because the label's size is worked out from
    // it.
    label->setFont(programFont(pixelSize, bold));
    // As wide as its text, like a label that sizes itself.
    return placeControl(label, name.constData(), QRect(place, label->sizeHint()), kFixed);
}

void TForm3::createControls()
{
    Image1 = placeControl(new PictureBox(this), "Image1", QRect(0, 0, 790, 587), kFixed);

    for (int k = 1; k <= kChakraCount; ++k) {
        const ChakraLabels &captions = kChakraLabels[static_cast<std::size_t>(k)];
        const QByteArray number = QByteArray::number(k);
        QLabel *name = addLabel("Label" + number + "a", QString::fromLatin1(captions.name), QPoint(0, captions.nameTop),
                                13, false);
        QLabel *word = addLabel("Label" + number + "b", QString::fromLatin1(captions.word),
                                QPoint(0, captions.nameTop + captions.wordOffset), 13, false);
        for (QLabel *label : {name, word}) {
            label->setFixedHeight(16);
            // A label paints no background of its own by default; without this the chakra colour
            // that GetDaten sets would not be seen.
            label->setAutoFillBackground(true);
        }
        NameLabels[static_cast<std::size_t>(k)] = name;
        WordLabels[static_cast<std::size_t>(k)] = word;
    }
    Label1 = addLabel("Label1",
                      QStringLiteral("Sie können ein Fragenset auswählen, dessen Bezeichnung, Erläuterung oder die "
                                     "Fragen selbst modifizieren:"),
                      QPoint(22, 514), 13, true);
    setColour(Label1, QPalette::WindowText, Qt::white);
    setColour(Label1, QPalette::Window, Qt::black);
    Label0a = addLabel("Label0a", QStringLiteral(" Fragenset  Nr.                    von 7 "), QPoint(20, 548), 15,
                       false);
    Label0a->setAutoFillBackground(true);
    setColour(Label0a, QPalette::WindowText, Qt::white);
    setColour(Label0a, QPalette::Window, Qt::black);

    Edit1 = placeControl(new QLineEdit(QStringLiteral("Edit1"), this), "Edit1", QRect(0, 16, 250, 22), kFixed);
    Edit1->setFrame(false);
    Edit1->setFont(programFont(13));
    Edit1->setValidator(new Windows1252Validator(Edit1));
    setColour(Edit1, QPalette::Text, Qt::white);
    setColour(Edit1, QPalette::Base, Qt::black);
    // The boxes end at the window's right edge (788), so that a scroll bar
    // stays inside the window; a five-line explanation fits without one.
    // The boxes take only what Windows-1252 can hold, as the files store it.
    Memo8 = placeDarkTextBox(new Windows1252TextBox(this), "Memo8", QRect(0, 36, kClientSize.width(), 70), Qt::white);
    Memo8->document()->setDocumentMargin(1);
    // Counts down because Qt's default tab order follows creation: Tab then leads from Memo7 at
    // the top of the window down to Memo1 at the bottom.
    for (int k = kChakraCount; k >= 1; --k) {
        const QByteArray name = "Memo" + QByteArray::number(k);
        QPlainTextEdit *memo = placeDarkTextBox(
            new Windows1252TextBox(this), name.constData(),
            QRect(kMemoLeft, kMemoTops[static_cast<std::size_t>(k)], kClientSize.width() - kMemoLeft, 36), Qt::white);
        memo->setFont(programFont(13));
        // Tab moves on to the next field: questions are one line of text.
        memo->setTabChangesFocus(true);
        Memos[static_cast<std::size_t>(k)] = memo;
    }

    // The number field sits in the gap of " Fragenset  Nr.  ...  von 7 ",
    // just after the "." of "Nr.".
    const int numberLeft = Label0a->x() + Label0a->fontMetrics().horizontalAdvance(QStringLiteral(" Fragenset  Nr. "));
    // The measured text width follows the font in use. If it gives 120, the field stands at 120;
    // if it gives 105, the field stays at 114.
    SpinEdit1 = placeControl(new SetNumberField(1, kQuestionSetCount, this), "SpinEdit1",
                             QRect(std::max(114, numberLeft), 546, 45, 22), kFixed);
    SpinEdit1->setValue(1);
    Button1 = addButton("Button1", QStringLiteral("Änderung speichern"), QRect(548, 542, 175, 30), kFixed);
    Button2 = addButton("Button2", QStringLiteral("?"), QRect(736, 542, 30, 30), kFixed, 16, true);
}

void TForm3::connectCommands()
{
    connect(Button1, &QPushButton::clicked, this, command(&TForm3::Button1Click));
    connect(Button2, &QPushButton::clicked, this, command(&TForm3::Button2Click));
    connect(SpinEdit1, &QSpinBox::valueChanged, this, command(&TForm3::SpinEdit1Change));
}

void TForm3::loadBackground()
{
    // With below(9) giving 0..8, n runs from 1 to 9.
    const int n = 1 + m_state.Random.below(kBackgroundCount);
    try {
        Image1->setPicture(loadPicture(dataFilePath(m_state.AppDir, QStringLiteral("m%1.bmp").arg(n))));
    } catch (const Error &) {
        // The background only decorates: without it the window shows black.
        Image1->setPicture(QImage());
    }
}

// Sets colours and the background but touches no text, so edits not yet saved stay in the boxes
// when the window is merely activated again.
void TForm3::PrepareEachActivation()
{
    loadBackground();
    setColour(Edit1, QPalette::Text, kLightGrey);
    setColour(Memo8, QPalette::Text, kLightGrey);
    for (int k = 1; k <= kChakraCount; ++k)
        setColour(Memos[static_cast<std::size_t>(k)], QPalette::Text, kLightGrey);
    setColour(SpinEdit1, QPalette::Text, Qt::black);
    setColour(SpinEdit1, QPalette::Base, QColor(0xEE, 0xEE, 0xEE));
}

void TForm3::PrepareFreshOpening()
{
    // Needed although SpinEdit1Change also calls GetDaten: setValue signals only a changed number.
    // If the field already shows 3 and set 3 is active, this call alone fills the boxes; if the
    // number differs, they are filled twice with the same set.
    GetDaten();
    SpinEdit1->setValue(m_state.QuestionSetNo);
}

// Replaces the contents of the boxes without asking, so whatever was typed and not stored by
// PutDaten is gone afterwards.
void TForm3::GetDaten()
{
    const QuestionSet &set = m_state.activeQuestionSet();
    for (int k = 1; k <= kChakraCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const QColor colour(rgbFromBgr(m_state.ChakraColor[i]));
        for (QLabel *label : {NameLabels[i], WordLabels[i]}) {
            setColour(label, QPalette::WindowText, Qt::black);
            setColour(label, QPalette::Window, colour);
        }
        // The result is kept for PutDaten, which needs it to tell an edited question from one that
        // was only shown differently from how it is stored.
        m_brokenQuestions[i] = showOneLine(Memos[i], fromWindows1252(set.Questions[i]));
    }
    Edit1->setText(fromWindows1252(set.Title));
    // A long title would otherwise be scrolled to its end, where setText leaves the cursor.
    Edit1->setCursorPosition(0);
    PutGetErlauterungText(m_state, m_windows, 1, m_state.QuestionSetNo);
}

void TForm3::setExplanation(const QStringList &lines) { showLines(Memo8, lines); }

QStringList TForm3::explanation() const { return linesInBox(Memo8); }

// Changes only the sets in memory; writing them out is left to saveSettings. The number comes from
// the field, whose range 1..7 keeps at() from throwing.
void TForm3::PutDaten()
{
    const int n = SpinEdit1->value();
    QuestionSet &set = m_state.QuestionSets.at(static_cast<std::size_t>(n));
    for (int k = 1; k <= kChakraCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // A null entry means the question was shown unbroken, so its box is always stored. With an
        // entry, the box is stored only if its text differs from that entry; otherwise the breaks
        // put in for display would end up in the set.
        const QString shown = Memos[i]->toPlainText();
        // Unchanged, a question broken inside a word stays as stored (see showOneLine).
        if (m_brokenQuestions[i].isNull() || shown != m_brokenQuestions[i])
            set.Questions[i] = toWindows1252Line(shown);
    }
    set.Title = toWindows1252Line(Edit1->text());
    PutGetErlauterungText(m_state, m_windows, 2, static_cast<std::uint8_t>(n));
}

// The number takes effect in m_state before GetDaten runs, since GetDaten reads the set through
// it. Going from 2 to 5 thus makes set 5 active even if Button1 is never pressed.
void TForm3::SpinEdit1Change()
{
    m_state.QuestionSetNo = static_cast<std::uint8_t>(SpinEdit1->value());
    GetDaten();
}

void TForm3::Button1Click()
{
    // The boxes must be copied into m_state first, because saveSettings is given only that state
    // and not the boxes.
    PutDaten();
    saveSettings(this, m_dialogs, m_state);
    close();
}

void TForm3::Button2Click() { m_windows.FormHilfe->showAndActivate(); }

} // namespace velisto
