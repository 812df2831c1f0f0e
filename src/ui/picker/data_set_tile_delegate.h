#pragma once
// Paints one data set as a tile of the data-set picker: the thumbnail (or
// what stands in for it while it comes), the name, the recorded date and
// time, and the tile's marks.
#include <QStyledItemDelegate>

namespace velisto {

class DataSetTileDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QSize tileSize();

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace velisto
