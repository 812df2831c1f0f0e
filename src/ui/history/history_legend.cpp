/*
 * Builds a column of check boxes from a chart's series and ties each box to the visibility of its
 * line. Toggling a box changes the series directly and then emits lineToggled with the series'
 * index. The boxes hold plain pointers to the series, so showLinesOf() must be called again
 * whenever another chart takes the place of the first.
 */
#include "history/history_legend.h"

#include "framework/program_font.h"

#include <QAbstractSeries>
#include <QChart>
#include <QCheckBox>
#include <QLineSeries>
#include <QPainter>
#include <QVBoxLayout>

namespace velisto {
namespace {

// A short piece of the line, as the chart draws it.
QIcon lineIcon(const QPen &pen, qreal devicePixelRatio)
{
    const QSize size(22, 12);
    // At a ratio of 2 the pixmap has 44 x 24 pixels, while the painter still works in 22 x 12.
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen shown = pen;
    shown.setWidthF(std::min<qreal>(pen.widthF(), 3));
    painter.setPen(shown);
    painter.drawLine(QPointF(1, size.height() / 2.0), QPointF(size.width() - 1, size.height() / 2.0));
    painter.setBrush(pen.color());
    painter.drawEllipse(QPointF(size.width() / 2.0, size.height() / 2.0), 2.5, 2.5);
    return QIcon(picture);
}

} // namespace

HistoryLegend::HistoryLegend(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    setStyleSheet(QStringLiteral("QCheckBox { color: white; } QCheckBox:!checked { color: #808080; }"));
}

void HistoryLegend::showLinesOf(QChart *chart)
{
    // Deleting the old boxes also takes them out of the layout, leaving just the stretch, so
    // inserting at s puts the new ones above it in series order.
    qDeleteAll(m_entries);
    m_entries.clear();
    auto *column = static_cast<QVBoxLayout *>(layout());
    const QList<QAbstractSeries *> series = chart->series();
    for (int s = 0; s < series.size(); ++s) {
        auto *entry = new QCheckBox(series[s]->name(), this);
        entry->setObjectName(QStringLiteral("legendEntry%1").arg(s));
        QFont font = programFont();
        font.setPixelSize(11);
        entry->setFont(font);
        entry->setChecked(true);
        entry->setToolTip(QStringLiteral("Linie ausblenden oder wieder einblenden"));
        if (auto *line = qobject_cast<QLineSeries *>(series[s]))
            entry->setIcon(lineIcon(line->pen(), devicePixelRatioF()));
        // Connected after setChecked(true), so filling the legend emits no lineToggled.
        connect(entry, &QCheckBox::toggled, this, [this, line = series[s], s](bool shown) {
            line->setVisible(shown);
            emit lineToggled(s, shown);
        });
        column->insertWidget(s, entry);
        m_entries << entry;
    }
}

} // namespace velisto
