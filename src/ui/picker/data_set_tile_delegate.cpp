/*
 * Paints one tile from top to bottom: selection or hover fill, thumbnail square, name, recorded
 * moment and a row of badges. It keeps no state of its own; texts, badges and the thumbnail's
 * state come from DataSetTileModel through its roles, and most colours come from the view's
 * palette. Asking for the thumbnail while painting is also what makes the model request that
 * picture ahead of others. The width follows the view's grid, while the height is fixed.
 */
#include "picker/data_set_tile_delegate.h"

#include "framework/program_font.h"
#include "picker/data_set_tile_model.h"
#include "pictures/thumbnail_cache.h"

#include <QListView>
#include <QPainter>
#include <QPainterPath>

namespace velisto {
namespace {

constexpr int kTileWidth = 176;
// Nothing works this height out from the parts. Below the thumbnail paint() uses 6 pixels of
// padding, 36 for the two text lines and their gap, and 18 for the badges, so a change to one of
// these or to the thumbnail's side has to be matched here.
constexpr int kTileHeight = 206;
constexpr int kMargin = 4;
constexpr int kPadding = 6;
constexpr int kBadgeHeight = 18;

void drawThumbnail(QPainter *painter, const QRect &area, const QModelIndex &index, const QPalette &palette)
{
    // Fills the square first, because a thumbnail smaller than the area leaves part of it
    // uncovered.
    painter->fillRect(area, palette.color(QPalette::AlternateBase));
    const auto state = index.data(DataSetTileModel::ThumbnailStateRole).toInt();
    if (state == DataSetTileModel::ThumbnailShown) {
        const QImage thumbnail = index.data(Qt::DecorationRole).value<QImage>();
        // Never larger than the area: drawn at its own size, centred.
        QRect place(QPoint(), thumbnail.size().boundedTo(area.size()));
        place.moveCenter(area.center());
        painter->drawImage(place, thumbnail);
        return;
    }
    painter->setPen(palette.color(QPalette::PlaceholderText));
    painter->setFont(programFont(11));
    painter->drawText(area, Qt::AlignCenter | Qt::TextWordWrap,
                      state == DataSetTileModel::ThumbnailUnreadable ? QStringLiteral("Bild nicht lesbar")
                                                                     : QStringLiteral("…"));
}

void drawBadges(QPainter *painter, const QRect &line, const QList<TileBadge> &badges)
{
    const QFont font = programFont(11, true);
    const QFontMetrics metrics(font);
    // Texts of 60 and 40 pixels give 72 + 4 and 52 + 4, in all 132. The gap after the last badge
    // does not count, so the row is 128 wide and starts 64 left of the centre. The 12 is 6 pixels
    // beside the text on either side. Without badges the loops do nothing.
    int width = 0;
    for (const TileBadge &badge : badges)
        width += metrics.horizontalAdvance(badge.text) + 12 + 4;
    int x = line.center().x() - (width - 4) / 2;
    painter->setFont(font);
    for (const TileBadge &badge : badges) {
        const QRect pill(x, line.top(), metrics.horizontalAdvance(badge.text) + 12, kBadgeHeight);
        QPainterPath path;
        // A radius of half the height turns the short sides into half circles.
        path.addRoundedRect(pill, kBadgeHeight / 2.0, kBadgeHeight / 2.0);
        painter->fillPath(path, badge.colour);
        painter->setPen(Qt::white);
        painter->drawText(pill, Qt::AlignCenter, badge.text);
        x += pill.width() + 4;
    }
}

} // namespace

QSize DataSetTileDelegate::tileSize() { return {kTileWidth, kTileHeight}; }

QSize DataSetTileDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // A tile takes its whole grid cell, which the picker widens to fill the view.
    if (const auto *view = qobject_cast<const QListView *>(option.widget); view && view->gridSize().isValid())
        return view->gridSize();
    return tileSize();
}

void DataSetTileDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QPalette &palette = option.palette;
    // The margin keeps neighbouring tiles 8 pixels apart and gives the selection's outline room
    // inside the tile's own cell.
    const QRect tile = option.rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // The view paints its tiles with the same painter, so the pen, font and render hint set here
    // must not reach the next tile.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    const bool selected = option.state & QStyle::State_Selected;
    if (selected || option.state & QStyle::State_MouseOver) {
        QColor fill = palette.color(QPalette::Highlight);
        // Of 255: a selected tile is filled at about 27 percent, one just under the mouse at about
        // 10. A tile that is both counts as selected.
        fill.setAlpha(selected ? 70 : 25);
        QPainterPath path;
        path.addRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        painter->fillPath(path, fill);
        if (selected) {
            painter->setPen(QPen(palette.color(QPalette::Highlight), 2));
            painter->drawPath(path);
        }
    }

    // The square keeps its size when the grid is widened; the extra width goes evenly to both
    // sides, and the text below gains room.
    QRect thumbnailArea(0, 0, kNormalThumbnailSide, kNormalThumbnailSide);
    thumbnailArea.moveCenter(QPoint(tile.center().x(), tile.top() + kPadding + kNormalThumbnailSide / 2));
    drawThumbnail(painter, thumbnailArea, index, palette);

    // In a cell of 176 the tile is 168 wide and the text 156; a longer name is cut with an
    // ellipsis.
    const QRect text(tile.left() + kPadding, thumbnailArea.bottom() + kPadding, tile.width() - 2 * kPadding, 16);
    painter->setPen(palette.color(QPalette::Text));
    painter->setFont(programFont(12, true));
    painter->drawText(text, Qt::AlignCenter,
                      painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                        text.width()));
    painter->setFont(programFont(11));
    painter->setPen(palette.color(QPalette::PlaceholderText));
    painter->drawText(text.translated(0, 16), Qt::AlignCenter, index.data(DataSetTileModel::MomentRole).toString());

    // 36 is two text lines of 16 and a gap of 4. A second row of badges has no room: the row is
    // centred in the tile and not wrapped.
    drawBadges(painter, QRect(text.left(), text.top() + 36, text.width(), kBadgeHeight),
               index.data(DataSetTileModel::BadgesRole).value<QList<TileBadge>>());
    painter->restore();
}

} // namespace velisto
