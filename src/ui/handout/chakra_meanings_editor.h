#pragma once
// The editor of the texts the page "Ihre Chakren" prints for each chakra
// and the overall value in its band: choose the chakra and the band, write
// the text (Windows-1252 only, as the questions), save through the safe
// save into data/Deutung.txt. Opened from the print dialog's tab "Praxis",
// over the print dialog.
#include "handout/chakra_meanings.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace velisto {

class Dialogs;
class Windows1252TextBox;

class ChakraMeaningsEditor : public QDialog {
    Q_OBJECT
public:
    ChakraMeaningsEditor(const QString &appDir, Dialogs &dialogs, QWidget *parent);

    QComboBox *subjectBox; // the seven chakras, then the overall value
    QComboBox *bandBox;    // niedrig, mittel, hoch
    Windows1252TextBox *textBox;
    QPushButton *saveButton;  // "Speichern": writes the file and closes
    QPushButton *closeButton; // "Abbrechen"

    // The texts as edited so far, the one in the box included.
    ChakraMeanings meanings() const;
    // Writes every text into data/Deutung.txt and closes. Throws Error.
    void save();

    void reject() override;

private:
    void showChosenText();
    void keepShownText();

    const QString m_appDir;
    Dialogs &m_dialogs;
    ChakraMeanings m_meanings;
    ChakraMeanings m_saved;
    int m_shownSubject = 1;
    int m_shownBand = 0;
};

} // namespace velisto
