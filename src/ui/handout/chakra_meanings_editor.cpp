/*
 * Edits a grid of texts, one per subject and band, through a single text box. m_meanings is the
 * working copy, m_saved the state last read or saved, and the box holds the newest wording of the
 * entry named by m_shownSubject and m_shownBand. Changing either combo box first stores the box's
 * text in the working copy, then loads the newly chosen entry. Saving writes the whole working
 * copy, while leaving otherwise compares it with m_saved and asks before discarding changes.
 */
#include "handout/chakra_meanings_editor.h"

#include "base/chakra_names.h"
#include "base/windows1252.h"
#include "controls/windows1252_text_box.h"
#include "framework/command_guard.h"
#include "framework/control_colours.h"
#include "framework/dialogs.h"
#include "framework/program_font.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velisto {
namespace {

const QColor kSilver(192, 192, 192);

} // namespace

ChakraMeaningsEditor::ChakraMeaningsEditor(const QString &appDir, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_appDir(appDir), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("ChakraMeaningsEditor"));
    setWindowTitle(QStringLiteral("Texte für „Ihre Chakren“ bearbeiten"));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, kSilver);
    setFont(programFont(12));
    resize(620, 420);
    m_meanings = readChakraMeanings(appDir);
    m_saved = m_meanings;

    auto *layout = new QVBoxLayout(this);
    auto *hint = new QLabel(QStringLiteral(
                                "Für jedes Chakra und die Gesamtintensität drei Texte: niedrig (unter 34 %), "
                                "mittel (34 bis 66 %), hoch (über 66 %). Die Seite „Ihre Chakren“ druckt "
                                "den Text des Bereichs, in dem der Wert liegt."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto *choice = new QHBoxLayout;
    subjectBox = new QComboBox(this);
    subjectBox->setObjectName(QStringLiteral("subjectBox"));
    for (int chakra = 1; chakra <= 7; ++chakra)
        subjectBox->addItem(chakraName(chakra));
    subjectBox->addItem(QStringLiteral("Aura-Gesamtintensität"));
    bandBox = new QComboBox(this);
    bandBox->setObjectName(QStringLiteral("bandBox"));
    bandBox->addItems({QStringLiteral("niedrig"), QStringLiteral("mittel"), QStringLiteral("hoch")});
    auto *subjectLabel = new QLabel(QStringLiteral("&Chakra:"), this);
    subjectLabel->setBuddy(subjectBox);
    auto *bandLabel = new QLabel(QStringLiteral("&Bereich:"), this);
    bandLabel->setBuddy(bandBox);
    choice->addWidget(subjectLabel);
    choice->addWidget(subjectBox, 1);
    choice->addWidget(bandLabel);
    choice->addWidget(bandBox);
    layout->addLayout(choice);
    auto *textLabel = new QLabel(QStringLiteral("&Text:"), this);
    textBox = new Windows1252TextBox(this);
    textBox->setObjectName(QStringLiteral("textBox"));
    textBox->setTabChangesFocus(true);
    textLabel->setBuddy(textBox);
    layout->addWidget(textLabel);
    layout->addWidget(textBox, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    saveButton = new QPushButton(QStringLiteral("&Speichern"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    closeButton = new QPushButton(QStringLiteral("Abbrechen"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    // Connected only after both combo boxes are filled: adding the first item moves the index from
    // -1 to 0 and emits this signal, which would run showChosenText before textBox exists.
    connect(subjectBox, &QComboBox::currentIndexChanged, this, &ChakraMeaningsEditor::showChosenText);
    connect(bandBox, &QComboBox::currentIndexChanged, this, &ChakraMeaningsEditor::showChosenText);
    connect(saveButton, &QPushButton::clicked, this, [this] { runCommand(this, m_dialogs, [this] { save(); }); });
    connect(closeButton, &QPushButton::clicked, this, &ChakraMeaningsEditor::reject);
    // No index change follows the connections, so the first text is loaded here by hand.
    textBox->setPlainText(fromWindows1252(m_meanings.texts[m_shownSubject][m_shownBand]));
    subjectBox->setFocus();
}

// Overlays the box's current text on a copy of m_meanings, so edits not yet stored by a combo box
// change count too. reject relies on this to notice them.
ChakraMeanings ChakraMeaningsEditor::meanings() const
{
    ChakraMeanings meanings = m_meanings;
    meanings.texts[m_shownSubject][m_shownBand] = toWindows1252(textBox->toPlainText());
    return meanings;
}

void ChakraMeaningsEditor::save()
{
    keepShownText();
    saveChakraMeanings(m_appDir, m_meanings);
    // Reached only if saveChakraMeanings did not throw; after an exception the dialog stays open
    // and the edits still count as unsaved.
    m_saved = m_meanings;
    accept();
}

// Qt routes Escape and the window's close box through reject as well, so the question covers them
// along with the Abbrechen button.
void ChakraMeaningsEditor::reject()
{
    // Changed texts go only when the user says so.
    if (meanings() != m_saved && !m_dialogs.question(this, QStringLiteral("Die geänderten Texte verwerfen?")))
        return;
    QDialog::reject();
}

void ChakraMeaningsEditor::keepShownText() { m_meanings = meanings(); }

void ChakraMeaningsEditor::showChosenText()
{
    // Must run before the two members change, or the old entry's text would overwrite the newly
    // chosen one.
    keepShownText();
    // Subjects count from 1, bands from 0: the last subject item has index 7 and gives subject 8,
    // so with "hoch" (index 2) the entry is texts[8][2].
    m_shownSubject = subjectBox->currentIndex() + 1;
    m_shownBand = bandBox->currentIndex();
    textBox->setPlainText(fromWindows1252(m_meanings.texts[m_shownSubject][m_shownBand]));
}

} // namespace velisto
