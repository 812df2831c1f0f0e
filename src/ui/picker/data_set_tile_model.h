#pragma once
// The saved data sets of a folder as tiles for the data-set picker: newest
// first, filtered by a typed name, each with its thumbnail (asked for from
// the loader when the tile is shown) and its marks.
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

    DataSetTileModel(ThumbnailLoader &thumbnails, DataSetChoice choice, QObject *parent = nullptr);

    // Reads the folder again; the typed filter stays.
    void rescan();
    void setSearch(const QString &typed);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const DataSetSummary &summary(int row) const { return m_all[m_shown[row]]; }
    // The tile selected when the picker opens or the search changes: the
    // newest shown; in a comparison's second choice the newest that is
    // neither the first set nor marked, so that Return picks one that fits
    // (when none does, the newest that is not the first set). -1 when
    // nothing is shown.
    int preferredRow() const;
    // The row showing the picture, or -1.
    int rowOf(const QString &picturePath) const { return m_rowOfPicture.value(picturePath, -1); }
    // Every data set of the folder, shown or filtered out.
    int totalCount() const { return m_all.size(); }
    // Whether a set of the folder has a file name that is not valid UTF-8.
    bool hasInvalidFileNames() const { return m_hasInvalidFileNames; }

private:
    void refilter();
    void thumbnailReady(const QString &picturePath);
    QList<TileBadge> badges(const DataSetSummary &summary) const;

    ThumbnailLoader &m_thumbnails;
    const DataSetChoice m_choice;
    // The first set's questions as summaries keep them, to compare with theirs.
    std::optional<std::array<QByteArray, kChakraCount + 1>> m_firstQuestions;
    QList<DataSetSummary> m_all; // newest first
    bool m_hasInvalidFileNames = false;
    QList<int> m_shown; // rows of m_all that match the typed name
    QHash<QString, int> m_rowOfPicture;
    QString m_typed;
};

} // namespace velisto

Q_DECLARE_METATYPE(velisto::TileBadge)
