/*
 * Collects the practice's details, logo and, for a single visit, the choice of the extra page and
 * the note, from widgets laid out once in the constructor. prepare() loads the stored details into
 * the fields and keeps them in m_prepared, the baseline against which keepDetails() later decides
 * whether to write. In between, details() and letterhead() read the fields afresh, so a printout
 * can use edits that are not saved yet. The logo has no field of its own: m_logo holds its file
 * name, and showLogo() must run after every change to it.
 */
#include "handout/practice_tab.h"

#include "framework/command_guard.h"
#include "framework/dialogs.h"
#include "handout/chakra_meanings_editor.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velisto {
namespace {

constexpr QSize kLogoPreviewSize(160, 80);

} // namespace

PracticeTab::PracticeTab(const QString &appDir, Dialogs &dialogs, VisitChoices visitChoices, QWidget *parent)
    : QWidget(parent), m_appDir(appDir), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("practiceTab"));
    // The print dialog names the tab by its title.
    setWindowTitle(QStringLiteral("Praxis"));
    // A child widget created before its parent is shown would appear with it; hidden explicitly,
    // the tab stays out of sight until something shows it.
    hide();
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *form = new QFormLayout;
    // addRow makes the field the buddy of its label, so the letter after "&" moves the focus
    // there. The letters in this tab are all different (N, A, T, M, W, L, F, C, X, O); a new
    // control needs one that is still free.
    auto field = [this, form](const char *name, const QString &label) {
        auto *line = new QLineEdit(this);
        line->setObjectName(QLatin1String(name));
        form->addRow(label, line);
        return line;
    };
    nameField = field("nameField", QStringLiteral("&Name der Praxis:"));
    addressFields[0] = field("address1Field", QStringLiteral("&Adresse:"));
    addressFields[1] = field("address2Field", QString());
    addressFields[2] = field("address3Field", QString());
    phoneField = field("phoneField", QStringLiteral("&Telefon:"));
    emailField = field("emailField", QStringLiteral("E-&Mail:"));
    webField = field("webField", QStringLiteral("&Web:"));
    top->addLayout(form, 1);

    auto *logoColumn = new QVBoxLayout;
    logoPreview = new QLabel(this);
    logoPreview->setObjectName(QStringLiteral("logoPreview"));
    logoPreview->setFixedSize(kLogoPreviewSize);
    logoPreview->setAlignment(Qt::AlignCenter);
    logoPreview->setFrameShape(QFrame::StyledPanel);
    logoButton = new QPushButton(QStringLiteral("&Logo wählen …"), this);
    logoButton->setObjectName(QStringLiteral("logoButton"));
    logoRemoveButton = new QPushButton(QStringLiteral("Logo ent&fernen"), this);
    logoRemoveButton->setObjectName(QStringLiteral("logoRemoveButton"));
    logoColumn->addWidget(logoPreview);
    logoColumn->addWidget(logoButton);
    logoColumn->addWidget(logoRemoveButton);
    logoColumn->addStretch();
    top->addLayout(logoColumn);
    layout->addLayout(top);

    auto *pageRow = new QHBoxLayout;
    handoutCheck = new QCheckBox(QStringLiteral("Seite „Ihre &Chakren“ mitdrucken"), this);
    handoutCheck->setObjectName(QStringLiteral("handoutCheck"));
    meaningsButton = new QPushButton(QStringLiteral("Te&xte bearbeiten …"), this);
    meaningsButton->setObjectName(QStringLiteral("meaningsButton"));
    pageRow->addWidget(handoutCheck);
    pageRow->addStretch();
    pageRow->addWidget(meaningsButton);
    layout->addLayout(pageRow);
    auto *noteLabel = new QLabel(QStringLiteral("N&otiz zu diesem Besuch:"), this);
    noteField = new QPlainTextEdit(this);
    noteField->setObjectName(QStringLiteral("noteField"));
    // Without this, Tab would insert a tab character and keyboard users could not leave the note
    // with it.
    noteField->setTabChangesFocus(true);
    noteLabel->setBuddy(noteField);
    layout->addWidget(noteLabel);
    layout->addWidget(noteField, 1);
    // Without visit choices the controls are only hidden, not left out. prepare() still fills
    // them, and handoutChosen() and note() still report what they hold.
    const bool visit = visitChoices == VisitChoices::Offered;
    for (QWidget *control : std::initializer_list<QWidget *>{handoutCheck, meaningsButton, noteLabel, noteField})
        control->setVisible(visit);
    // The note field normally takes the spare height; once it is hidden, this stretch keeps the
    // details at the top.
    if (!visit)
        layout->addStretch(1);

    // Choosing a logo and opening the editor can throw Error, so both go through runCommand with
    // the dialogs; removing the logo only clears the name and redraws, and is connected directly.
    connect(logoButton, &QPushButton::clicked, this, [this] { runCommand(this, m_dialogs, [this] { chooseLogo(); }); });
    connect(logoRemoveButton, &QPushButton::clicked, this, &PracticeTab::removeLogo);
    connect(meaningsButton, &QPushButton::clicked, this,
            [this] { runCommand(this, m_dialogs, [this] { editMeanings(); }); });
}

void PracticeTab::prepare(const QString &note)
{
    m_prepared = readPracticeDetails(m_appDir);
    nameField->setText(m_prepared.name);
    for (int line = 0; line < int(addressFields.size()); ++line)
        addressFields[line]->setText(m_prepared.address[line]);
    phoneField->setText(m_prepared.phone);
    emailField->setText(m_prepared.email);
    webField->setText(m_prepared.web);
    // Set before showLogo(), which draws from m_logo and not from m_prepared.
    m_logo = m_prepared.logo;
    showLogo();
    handoutCheck->setChecked(!m_prepared.isEmpty());
    noteField->setPlainText(note);
}

// Outer spaces are dropped here, so " Praxis Nord " is printed, compared and saved as "Praxis
// Nord".
PracticeDetails PracticeTab::details() const
{
    PracticeDetails details;
    details.name = nameField->text().trimmed();
    for (int line = 0; line < int(addressFields.size()); ++line)
        details.address[line] = addressFields[line]->text().trimmed();
    details.phone = phoneField->text().trimmed();
    details.email = emailField->text().trimmed();
    details.web = webField->text().trimmed();
    details.logo = m_logo;
    return details;
}

Letterhead PracticeTab::letterhead() const
{
    Letterhead letterhead;
    letterhead.practice = details();
    letterhead.logo = practiceLogo(m_appDir, letterhead.practice);
    return letterhead;
}

bool PracticeTab::handoutChosen() const { return handoutCheck->isChecked(); }

QString PracticeTab::note() const { return noteField->toPlainText(); }

void PracticeTab::keepDetails()
{
    const PracticeDetails now = details();
    if (now == m_prepared)
        return;
    // The baseline moves only after the save has returned. If it throws, m_prepared keeps the old
    // details and the next call tries to write again.
    savePracticeDetails(m_appDir, now);
    m_prepared = now;
}

void PracticeTab::takeLogo(const QString &picturePath)
{
    // If the copy throws, m_logo and the preview stay as they were. The new name reaches the
    // stored details only through keepDetails().
    m_logo = copyLogo(m_appDir, picturePath);
    showLogo();
}

void PracticeTab::chooseLogo()
{
    const QString path = m_dialogs.openFileName(this, QStringLiteral("Logo wählen"), m_appDir,
                                                QStringLiteral("Bilder (*.png *.jpg *.jpeg *.bmp)"));
    if (!path.isEmpty())
        takeLogo(path);
}

void PracticeTab::removeLogo()
{
    // Only the name is cleared; the picture copied earlier is not deleted here.
    m_logo.clear();
    showLogo();
}

void PracticeTab::editMeanings()
{
    auto *editor = new ChakraMeaningsEditor(m_appDir, m_dialogs, this);
    // open() returns at once while the dialog stays up, so no code here can delete the editor; it
    // deletes itself when closed.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
}

void PracticeTab::showLogo()
{
    PracticeDetails named;
    named.logo = m_logo;
    const QImage logo = practiceLogo(m_appDir, named);
    // The picture is fitted into 152 x 72, the label less 8 each way, in its own proportions: a
    // logo of 400 x 100 is scaled by 0.38 to 152 x 38.
    logoPreview->setPixmap(logo.isNull()
                               ? QPixmap()
                               : QPixmap::fromImage(logo.scaled(kLogoPreviewSize - QSize(8, 8), Qt::KeepAspectRatio,
                                                                Qt::SmoothTransformation)));
    logoPreview->setText(logo.isNull() ? QStringLiteral("kein Logo") : QString());
    // Depends on the name, not on the picture, so a logo whose file yields no image can still be
    // removed.
    logoRemoveButton->setEnabled(!m_logo.isEmpty());
}

} // namespace velisto
