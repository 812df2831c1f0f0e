#pragma once
// The history window's legend: a check box per line of the chart, in the
// line's colour, that hides the line or shows it again, by mouse or by
// keyboard (Tab, Space). Beside the chart, in one column, so that every
// entry stays whole at the window's smallest size.
#include <QList>
#include <QWidget>

class QCheckBox;

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace velisto {

class HistoryLegend : public QWidget {
    Q_OBJECT
public:
    explicit HistoryLegend(QWidget *parent = nullptr);

    // One entry per series of the chart, named and coloured as the series;
    // every line shown.
    void showLinesOf(QChart *chart);
    const QList<QCheckBox *> &entries() const { return m_entries; }

signals:
    // A line was hidden or shown again.
    void lineToggled(int series, bool shown);

private:
    QList<QCheckBox *> m_entries;
};

} // namespace velisto
