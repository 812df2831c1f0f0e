#pragma once
// The saved data sets of a folder as tiles for the data-set picker: newest
// first, filtered by a typed name, each with its thumbnail (asked for from
// the loader when the tile is shown) and its marks; or, in the persons'
// view, one tile per person of the folder (her newest picture, her name,
// her visits and the last one's date).
#include "data_sets/client_list.h"
#include "data_sets/data_set_summary.h"
#include "framework/data_set_choice.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QImage>

namespace velisto {

// The colour of a data set's problem, on its tile and in the status line.
inline const QColor kProblemColour(176, 0, 32);

class ThumbnailLoader;

// A small coloured label on a tile ("ohne Datendatei").
struct TileBadge {
    QString text;
    QColor colour;
};

class DataSetTileModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        MomentRole = Qt::UserRole + 1, // "15.12.2026, 14:05 Uhr"
        ThumbnailStateRole,            // a ThumbnailState
        BadgesRole,                    // QList<TileBadge>
    };
    enum ThumbnailState { ThumbnailComing, ThumbnailShown, ThumbnailUnreadable };
    enum class View { DataSets, Persons };

    DataSetTileModel(ThumbnailLoader &thumbnails, DataSetChoice choice, QObject *parent = nullptr);

    // Reads the folder again; the typed filter stays.
    void rescan();
    void setSearch(const QString &typed);
    // Shows the data sets or the persons; the typed filter stays.
    void setView(View view);
    View view() const { return m_view; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The row's data set; in the persons' view her newest.
    const DataSetSummary &summary(int row) const
    {
        return m_view == View::Persons ? m_clients[m_shown[row]].newest : m_all[m_shown[row]];
    }
    // The row's person, in the persons' view.
    const ClientEntry &client(int row) const { return m_clients[m_shown[row]]; }
    // The tile selected when the picker opens or the search changes: the
    // newest shown whose name is the typed text as a whole, else the newest
    // shown, never a set that cannot be opened (-1 when every shown set is
    // one); in the persons' view the same without the last rule; in a
    // comparison's second choice the newest that is neither the first set
    // nor marked, so that Return picks one that fits, and among those first
    // the newest of the first set's person (the whole name, as the history
    // finds her); when none fits, the newest that is not the first set. -1
    // when nothing is shown.
    int preferredRow() const;
    // The row showing the picture, or -1.
    int rowOf(const QString &picturePath) const { return m_rowOfPicture.value(picturePath, -1); }
    // Every data set (or person) of the folder, shown or filtered out.
    int totalCount() const { return m_view == View::Persons ? int(m_clients.size()) : int(m_all.size()); }
    // Whether a set of the folder has a file name that is not valid UTF-8.
    bool hasInvalidFileNames() const { return m_hasInvalidFileNames; }

private:
    void refilter();
    // preferredRow outside a comparison's second choice.
    int typedRow() const;
    void thumbnailReady(const QString &picturePath);
    QList<TileBadge> badges(const DataSetSummary &summary) const;

    ThumbnailLoader &m_thumbnails;
    const DataSetChoice m_choice;
    // The first set's questions as summaries keep them, to compare with theirs.
    std::optional<std::array<QByteArray, kChakraCount + 1>> m_firstQuestions;
    QString m_firstPerson;        // the first set's person (personOf), empty without a first set
    QList<DataSetSummary> m_all;  // newest first
    QList<ClientEntry> m_clients; // the persons among m_all, newest first
    View m_view = View::DataSets;
    bool m_hasInvalidFileNames = false;
    QList<int> m_shown; // rows of m_all (or m_clients) that match the typed name
    QHash<QString, int> m_rowOfPicture;
    QString m_typed;
};

} // namespace velisto

Q_DECLARE_METATYPE(velisto::TileBadge)
