/*
 * Carries out two commands on saved data sets: showing one in the evaluation view and comparing
 * two. Both take the same path: the picker gives a file path, loadDataSet returns its picture and
 * has EvalLaden fill the shared state, and an empty path or a null picture ends the command. The
 * shared state has room for one set's questions, so a comparison must finish with the first set
 * before it loads the second.
 */
#include "picker/data_set_commands.h"

#include "base/data_root.h"
#include "base/shared_state.h"
#include "data_sets/data_set_file.h"
#include "data_sets/data_set_summary.h"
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

QString DataSetCommands::chooseDataSet(const QString &title, const QString &firstPicture,
                                       const std::optional<std::array<QByteArray, kChakraCount + 1>> &firstQuestions,
                                       const std::function<void(const QString &personName)> &showHistory)
{
    // The fields are filled by position, so this order must match the members of DataSetChoice.
    return m_dialogs.chooseDataSet(&m_owner, DataSetChoice{title, auraEvalFolder(m_state.AppDir), kDataSetPictureFilter,
                                                           firstPicture, firstQuestions, showHistory});
}

// A null image tells the caller to stop; a missing data file has been reported here by then. The
// picture is read first, so if that throws, EvalLaden has not yet touched the shared state.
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
    return picture;
}

void DataSetCommands::loadOne()
{
    m_state.FreshOpen = 1;
    // Only this picker offers the history of the selected set's person.
    std::function<void(const QString &)> showHistory;
    // Without a history callback in the registry, showHistory stays empty and the picker offers no
    // history.
    if (m_windows.showClientHistory)
        showHistory = [this](const QString &person) {
            m_windows.showClientHistory(auraEvalFolder(m_state.AppDir), person);
        };
    const QString path = chooseDataSet(QStringLiteral("Datensatz laden"), {}, {}, showHistory);
    if (path.isEmpty())
        return;
    const QImage picture = loadDataSet(path);
    if (picture.isNull())
        return;
    m_windows.window<TForm6>().showSavedDataSet(picture);
}

void DataSetCommands::compareTwo()
{
    m_state.FreshOpen = 1;
    TForm7 &comparison = m_windows.window<TForm7>();
    const QString firstPath = chooseDataSet(QStringLiteral("Ersten Datensatz laden"));
    if (firstPath.isEmpty())
        return;
    const QImage first = loadDataSet(firstPath);
    if (first.isNull())
        return;
    comparison.setFirstPicture(first);
    // Must run before the second set is loaded, because that load passes the same m_state to
    // EvalLaden.
    comparison.Evaluation(1);
    // A copy, not a reference: after the second load a reference would compare ChakraText with
    // itself and never find a difference.
    const std::array<QByteArray, kChakraCount + 1> firstQuestions = m_state.ChakraText;

    // Cancelling the second choice shows nothing; the first set stays loaded.
    const QString secondPath = chooseDataSet(QStringLiteral("Zweiten Datensatz laden"), firstPath, firstQuestions);
    if (secondPath.isEmpty())
        return;
    const QImage second = loadDataSet(secondPath);
    if (second.isNull())
        return;
    comparison.setSecondPicture(second);
    comparison.Evaluation(2);

    // The question appears only when the two sets' questions differ; answering no leaves the
    // comparison window unopened, although both sets are already evaluated.
    if (!sameQuestions(firstQuestions, m_state.ChakraText)
        && !m_dialogs.question(&m_owner, QStringLiteral("Die Fragen zum 1.Datensatz stimmen nicht mit den Fragen des "
                                                        "2.Datensatzes überein, ein Vergleich ist daher nicht sinnvoll "
                                                        "und es wird nur der zweite Datensatz angezeigt. Möchten Sie "
                                                        "dennoch fortfahren?")))
        return;
    openWindow(m_state, m_windows, comparison, 7, QStringLiteral("Hilfe zu 2 Datensätze vergleichen"));
}

} // namespace velisto
