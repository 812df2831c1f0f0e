/*
 * Decodes the figure from the Qt resources and gives callers one pixel format either way.
 */
#include "controls/figure_picture.h"

#include "start_page/chakra_figure.h"

namespace velisto {

QImage loadFigurePicture()
{
    QImage figure(QStringLiteral(":/pictures/chakra_figure.png"));
    if (figure.isNull()) {
        figure = QImage(kChakraFigureWidth, kChakraFigureHeight, QImage::Format_RGB32);
        // A QImage created by size holds uninitialised pixels until filled.
        figure.fill(Qt::black);
    }
    return figure.convertToFormat(QImage::Format_RGB32);
}

} // namespace velisto
