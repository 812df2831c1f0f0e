#pragma once
// The batch run as one would first write it: Qt's QImage loader, the aura
// rules painted with QImage::pixel and QImage::setPixel, Qt's saver. The
// benchmark's yardstick for the real run.
#include "base/shared_state.h"

#include <QImage>
#include <QString>

QImage straightforwardRender(const QImage &photo, velisto::SharedState &state);
void straightforwardRun(const QString &photoPath, const QString &outputPath, velisto::SharedState &state);
