/*
 * Loads saved data sets and hands them to a window: one set to the evaluation, or two to the
 * comparison. Both commands load through loadDataSet, which fills the one shared state, so a
 * second set takes the place of the first there. What the comparison needs of the first set is
 * therefore taken out before the second is loaded. A cancelled choice or a missing data file ends
 * the command early.
 */
#include "picker/data_set_commands.h"

#include "base/data_root.h"
#include "base/shared_state.h"
#include "data_sets/data_set_file.h"
#include "data_sets/data_set_summary.h"
#include "data_sets/visit_note.h"
#include "framework/dialogs.h"
#include "framework/window_opening.h"
#include "framework/window_registry.h"
#include "pictures/picture_io.h"
#include "windows/comparison_window.h"
#include "windows/evaluation_window.h"

#include <QDir>

namespace velisto {

DataSetCommands::DataSetCommands(QWidget &owner, SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : m_owner(owner), m_state(state), m_dialogs(dialogs), m_windows(windows)
{
}

// The common start of each choice; callers add what only their own dialog needs, such as the
// history offer or the first set.
DataSetChoice DataSetCommands::choiceTitled(const QString &title) const
{
    DataSetChoice choice{title, auraEvalFolder(m_state.AppDir), kDataSetPictureFilter};
    choice.dataRoot = m_state.AppDir;
    return choice;
}

// Returns a null image after telling the user that the data file is missing, and callers stop on
// it without a further message. The path and the visit note are set only once EvalLaden has
// succeeded, so a set that fails there leaves both as they were.
QImage DataSetCommands::loadDataSet(const QString &path)
{
    QImage picture = loadPicture(path);
    if (!EvalLaden(path, m_state)) {
        m_dialogs.information(&m_owner,
                              QStringLiteral("Zu dem Bild %1 fehlt die Datendatei %2; der Datensatz kann "
                                             "nicht angezeigt werden.")
                                  .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(companionName(path))));
        return QImage();
    }
    m_state.DataSetPath = path;
    m_state.VisitNote = readVisitNote(path);
    return picture;
}

void DataSetCommands::loadOne()
{
    m_state.FreshOpen = 1;
    DataSetChoice choice = choiceTitled(QStringLiteral("Datensatz laden"));
    // Only this picker offers the history of the selected set's person.
    choice.offersHistory = bool(m_windows.showClientHistory);
    const DataSetAnswer answer = m_dialogs.chooseDataSet(&m_owner, choice);
    // A named person takes precedence over a chosen picture: the history is shown and no data set
    // is loaded.
    if (!answer.historyPerson.isEmpty()) {
        m_windows.showClientHistory(auraEvalFolder(m_state.AppDir), answer.historyPerson);
        return;
    }
    if (answer.picture.isEmpty())
        return;
    const QImage picture = loadDataSet(answer.picture);
    if (picture.isNull())
        return;
    m_windows.window<TForm6>().showSavedDataSet(picture);
}

void DataSetCommands::compareTwo()
{
    m_state.FreshOpen = 1;
    TForm7 &comparison = m_windows.window<TForm7>();
    const QString firstPath =
        m_dialogs.chooseDataSet(&m_owner, choiceTitled(QStringLiteral("Ersten Datensatz laden"))).picture;
    if (firstPath.isEmpty())
        return;
    const QImage first = loadDataSet(firstPath);
    if (first.isNull())
        return;
    comparison.setFirstPicture(first);
    // Must run while m_state still holds the first set, because loading the second writes to the
    // same state.
    comparison.Evaluation(1);
    // A copy, not a reference: it has to survive the second load for the comparison of the
    // questions below.
    const std::array<QByteArray, kChakraCount + 1> firstQuestions = m_state.ChakraText;

    // Cancelling the second choice shows nothing; the first set stays loaded.
    DataSetChoice secondChoice = choiceTitled(QStringLiteral("Zweiten Datensatz laden"));
    secondChoice.firstPicture = firstPath;
    secondChoice.firstQuestions = firstQuestions;
    const QString secondPath = m_dialogs.chooseDataSet(&m_owner, secondChoice).picture;
    if (secondPath.isEmpty())
        return;
    const QImage second = loadDataSet(secondPath);
    if (second.isNull())
        return;
    comparison.setSecondPicture(second);
    comparison.Evaluation(2);

    // Equal questions open the window without asking. With differing ones, answering no leaves it
    // unopened, although both pictures have already been handed to it and m_state holds the second
    // set.
    if (!sameQuestions(firstQuestions, m_state.ChakraText)
        && !m_dialogs.question(&m_owner, QStringLiteral("Die Fragen zum 1.Datensatz stimmen nicht mit den Fragen des "
                                                        "2.Datensatzes überein, ein Vergleich ist daher nicht sinnvoll "
                                                        "und es wird nur der zweite Datensatz angezeigt. Möchten Sie "
                                                        "dennoch fortfahren?")))
        return;
    openWindow(m_state, m_windows, comparison, 7, QStringLiteral("Hilfe zu 2 Datensätze vergleichen"));
}

} // namespace velisto
