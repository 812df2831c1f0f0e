#pragma once
// The two chakra clicks of the road benchmarks in the photo window: the
// name typed anew (which arms the first click), chakra 6 and chakra 1 on
// the 640 x 480 display.
#include "photo/photo_window.h"

#include <QLineEdit>
#include <QtGlobal>

inline void placeBothChakras(velisto::TForm5 &photo)
{
    photo.Edit1->clear();
    photo.Edit1->setText(QStringLiteral("Anna"));
    photo.Image1MouseDown(QPoint(320, 100));
    photo.Image1MouseDown(QPoint(320, 400));
    if (photo.clickState() != velisto::ChakraPositioning::Complete)
        qFatal("the chakras were not placed");
}
