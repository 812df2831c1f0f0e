#pragma once
// A percentage gauge: a vertical bar that fills from the bottom with the
// percentage written across it, or the percentage as text alone.
#include <QColor>
#include <QWidget>

namespace velisto {

class Gauge : public QWidget {
    Q_OBJECT
public:
    enum class Kind { VerticalBar, Text };
    Gauge(Kind kind, const QColor &barColour, QWidget *parent = nullptr);

    // 0..100; values outside are brought into the range.
    void setProgress(int percent);
    int progress() const { return m_progress; }
    // "75%"
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QColor m_barColour;
    int m_progress = 0;
};

} // namespace velisto
