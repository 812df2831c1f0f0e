#pragma once
// A picture control: shows its picture stretched over its own size, drawn
// with nearest-neighbour scaling; transparent pixels let whatever lies
// below the control show through.
#include <QImage>
#include <QWidget>

namespace velisto {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

} // namespace velisto
