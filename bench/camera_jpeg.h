#pragma once
// A 24-megapixel camera JPEG (6000 x 4000) for the benchmarks, written once
// into a temporary folder: a photograph-like picture with gradients and
// detail, so the file is of a camera's size (several megabytes), not a flat
// colour.
#include <QString>

constexpr int kCameraWidth = 6000;
constexpr int kCameraHeight = 4000;

const QString &cameraJpeg();
