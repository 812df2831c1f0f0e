#pragma once
// A panel with a raised bevel and a centred caption that reacts to the
// mouse only: pressing, releasing and clicking it are reported separately.
#include <QLabel>

namespace velisto {

class ClickPanel : public QLabel {
    Q_OBJECT
public:
    explicit ClickPanel(const QString &caption, QWidget *parent = nullptr);

    void setColour(const QColor &colour);
    QColor colour() const;

signals:
    void mouseDown();
    void mouseUp();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace velisto
