/*
 * Keeps the data sets of one folder and the persons derived from them, and offers one of the two
 * lists as rows to a view. A new scan, search text or view goes through refilter inside a model
 * reset, after which m_shown translates each row into an index of the current list. preferredRow
 * proposes the row to select, which depends on whether a first data set was chosen before.
 * Thumbnails are requested in advance by a scan and urgently by painting; thumbnailReady then has
 * the tile painted again.
 */
#include "picker/data_set_tile_model.h"

#include "data_sets/client_history.h"
#include "files/file_errors.h"
#include "pictures/thumbnail_loader.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace velisto {
namespace {

const QColor kFirstChosenColour(31, 95, 191);
const QColor kOtherQuestionsColour(194, 94, 0);

// Compares absolute paths without following symbolic links, so a link and its target count as two
// pictures. An empty first path, meaning no first choice, matches nothing.
bool samePicture(const QString &a, const QString &b)
{
    return !a.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

DataSetTileModel::DataSetTileModel(ThumbnailLoader &thumbnails, DataSetChoice choice, QObject *parent)
    : QAbstractListModel(parent), m_thumbnails(thumbnails), m_choice(std::move(choice))
{
    if (m_choice.firstQuestions)
        m_firstQuestions = summaryQuestions(*m_choice.firstQuestions);
    // Read once: the first set may lie in another folder.
    if (!m_choice.firstPicture.isEmpty())
        m_firstPerson = personOf(readDataSetSummary(m_choice.firstPicture));
    // Connected before the scan below sends out its first requests, so no answer can be missed.
    connect(&m_thumbnails, &ThumbnailLoader::thumbnailReady, this, &DataSetTileModel::thumbnailReady);
    rescan();
}

void DataSetTileModel::rescan()
{
    beginResetModel();
    m_all = recoverAndListDataSets(m_choice.folder);
    // Derived from m_all, so it has to be renewed after it and inside the same reset.
    m_clients = listClients(m_all);
    // Looks at all sets, not only at those the search shows.
    m_hasInvalidFileNames = std::any_of(m_all.cbegin(), m_all.cend(), [](const DataSetSummary &summary) {
        return !summary.invalidFileName.isEmpty();
    });
    // m_shown still holds indexes into the old lists, so it must be rebuilt before the reset ends
    // and the view asks for rows.
    refilter();
    endResetModel();
    // All of them come in list order; the ones on screen move ahead as they are painted.
    for (const DataSetSummary &summary : std::as_const(m_all)) {
        // Qt cannot open a picture under an invalid name, so none is requested.
        if (summary.invalidFileName.isEmpty())
            m_thumbnails.thumbnail(summary.picturePath, summary.pictureModified, ThumbnailLoader::Urgency::Later);
    }
}

void DataSetTileModel::setSearch(const QString &typed)
{
    // Without a change there is no reset, which would cost the view its selection and scroll
    // position.
    if (typed == m_typed)
        return;
    beginResetModel();
    m_typed = typed;
    refilter();
    endResetModel();
}

void DataSetTileModel::setView(View view)
{
    if (view == m_view)
        return;
    beginResetModel();
    m_view = view;
    refilter();
    endResetModel();
}

// Rebuilds both directions, from row to list index and from picture to row; callers must hold a
// model reset open. If entries 1 and 4 of the list match, m_shown becomes {1, 4} and the picture
// of entry 4 is found at row 1.
void DataSetTileModel::refilter()
{
    m_shown.clear();
    m_rowOfPicture.clear();
    const NameSearch search(m_typed);
    // The index below goes into either list, so this count has to belong to the current view.
    const int count = totalCount();
    for (int i = 0; i < count; ++i) {
        const bool persons = m_view == View::Persons;
        if (!(persons ? matchesSearch(m_clients[i], search) : matchesSearch(m_all[i], search)))
            continue;
        // The size before appending is the row the entry is about to get. A person is filed under
        // her newest picture, so a selection and an arriving thumbnail can find her by path.
        m_rowOfPicture.insert(persons ? m_clients[i].newest.picturePath : m_all[i].picturePath, m_shown.size());
        m_shown.append(i);
    }
}

int DataSetTileModel::preferredRow() const
{
    if (m_shown.isEmpty())
        return -1;
    const bool secondChoice = !m_choice.firstPicture.isEmpty() || m_firstQuestions;
    if (!secondChoice)
        return typedRow();
    // The same person as the history finds her: the whole name, under the search's rules.
    const NameSearch firstPerson(m_firstPerson);
    int fitting = -1;
    int notTheFirst = -1;
    for (int row = 0; row < m_shown.size(); ++row) {
        // No badge means that the set can be opened, is not the first one and has the same
        // questions where these are known. Say row 0 is the first set, row 1 has other questions,
        // row 2 fits and row 3 fits and is of the same person: the result is 3, without row 3 it
        // is 2, and with rows 0 and 1 alone it is 1.
        if (badges(summary(row)).isEmpty()) {
            if (!m_firstPerson.isEmpty() && firstPerson.matchesWhole(personOf(summary(row))))
                return row;
            if (fitting < 0)
                fitting = row;
        }
        if (notTheFirst < 0 && !samePicture(m_choice.firstPicture, summary(row).picturePath))
            notTheFirst = row;
    }
    if (fitting >= 0)
        return fitting;
    return notTheFirst >= 0 ? notTheFirst : 0;
}

// Prefers a whole-name match over an earlier partial one. The result can be -1 although rows are
// shown, when none of the sets can be opened; the picker then selects nothing new.
int DataSetTileModel::typedRow() const
{
    // "anna-lena mueller" is Anna-Lena Müller herself, not Anna-Lena Müller-Schmidt.
    const NameSearch typed(m_typed);
    const bool persons = m_view == View::Persons;
    int firstFitting = -1;
    for (int row = 0; row < m_shown.size(); ++row) {
        if (!persons && !summary(row).canOpen())
            continue;
        const QString name = persons ? client(row).name : personOf(summary(row));
        // A blank search names nobody, so the first row that can be opened wins.
        if (!m_typed.trimmed().isEmpty() && typed.matchesWhole(name))
            return row;
        if (firstFitting < 0)
            firstFitting = row;
    }
    return firstFitting;
}

// The list is flat: a valid parent is itself a tile and has no rows below it.
int DataSetTileModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_shown.size(); }

// preferredRow takes an empty list as the sign of a suitable second set, so a badge added here
// also makes its set unsuitable there.
QList<TileBadge> DataSetTileModel::badges(const DataSetSummary &summary) const
{
    QList<TileBadge> badges;
    if (!summary.invalidFileName.isEmpty())
        badges.append({QStringLiteral("Dateiname ungültig"), kProblemColour});
    else if (summary.companion == DataSetSummary::Companion::Missing)
        badges.append({QStringLiteral("ohne Datendatei"), kProblemColour});
    else if (summary.companion == DataSetSummary::Companion::Damaged)
        badges.append({QStringLiteral("Datendatei beschädigt"), kProblemColour});
    // The first set is not compared with its own questions, and a set that cannot be opened is not
    // compared at all.
    if (samePicture(m_choice.firstPicture, summary.picturePath))
        badges.append({QStringLiteral("1. Datensatz"), kFirstChosenColour});
    else if (m_firstQuestions && summary.canOpen() && !sameQuestions(*m_firstQuestions, summary.questions))
        badges.append({QStringLiteral("andere Fragen"), kOtherQuestionsColour});
    return badges;
}

QVariant DataSetTileModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    // In the persons' view this is the person's newest set, from which the picture roles below are
    // answered.
    const DataSetSummary &set = summary(index.row());
    if (m_view == View::Persons) {
        const ClientEntry &person = client(index.row());
        switch (role) {
        case Qt::DisplayRole: return person.name;
        case MomentRole: return person.visitsText();
        case BadgesRole: return QVariant::fromValue(QList<TileBadge>());
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole: return person.name + QStringLiteral(", ") + person.visitsText();
        default: break; // her newest picture
        }
    }
    switch (role) {
    case Qt::DisplayRole: return set.displayName();
    case MomentRole: return set.displayMoment();
    case BadgesRole: return QVariant::fromValue(badges(set));
    case Qt::AccessibleTextRole: {
        QStringList parts{set.displayName(), set.displayMoment()};
        for (const TileBadge &badge : badges(set))
            parts << badge.text;
        return parts.join(QStringLiteral(", "));
    }
    case Qt::ToolTipRole: {
        const QString picture = set.invalidFileName.isEmpty()
                                    ? set.picturePath
                                    : QFileInfo(set.picturePath).dir().filePath(set.invalidFileName);
        QString tip = set.displayName() + QLatin1Char('\n') + set.displayMoment() + QLatin1Char('\n')
                      + QDir::toNativeSeparators(picture);
        if (!set.invalidFileName.isEmpty())
            tip += QStringLiteral("\nDer Dateiname ist kein gültiges UTF-8; bitte umbenennen.");
        else if (set.companion == DataSetSummary::Companion::Missing)
            tip += QStringLiteral("\nZu diesem Bild fehlt die Datendatei.");
        else if (set.companion == DataSetSummary::Companion::Damaged)
            tip += QStringLiteral("\nDie Datendatei ist beschädigt. ") + asSentence(set.damageInWords);
        return tip;
    }
    case Qt::DecorationRole:
    // Urgent here, while the scan asks for the same picture without hurry; tiles on screen thus
    // overtake the rest of the folder.
    case ThumbnailStateRole: {
        // Qt cannot open the picture under its name.
        if (!set.invalidFileName.isEmpty())
            return role == Qt::DecorationRole ? QVariant() : QVariant(ThumbnailUnreadable);
        // Asked for while painting: this tile is on screen.
        const ThumbnailLoader::Thumbnail thumbnail = m_thumbnails.thumbnail(set.picturePath, set.pictureModified,
                                                                            ThumbnailLoader::Urgency::Now);
        if (role == Qt::DecorationRole)
            return thumbnail.picture.isNull() ? QVariant() : QVariant(thumbnail.picture);
        // Still on its way; thumbnailReady announces both picture roles once it has come. A known
        // but empty picture, by contrast, could not be read.
        if (!thumbnail.known)
            return ThumbnailComing;
        return thumbnail.picture.isNull() ? ThumbnailUnreadable : ThumbnailShown;
    }
    default: return {};
    }
}

void DataSetTileModel::thumbnailReady(const QString &picturePath)
{
    // The picture may be hidden by the search or gone since the last scan; then there is no tile
    // to paint again.
    const int row = rowOf(picturePath);
    if (row >= 0)
        emit dataChanged(index(row), index(row), {Qt::DecorationRole, ThumbnailStateRole});
}

} // namespace velisto
