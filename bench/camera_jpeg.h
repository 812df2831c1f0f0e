#pragma once
// Camera JPEGs for the benchmarks, each written once into a temporary
// folder: photograph-like pictures with gradients and detail, so that a
// file is of a camera's size (several megabytes), not a flat colour.
#include <QString>

// 24 megapixels, 6000 x 4000.
constexpr int kCameraWidth = 6000;
constexpr int kCameraHeight = 4000;
const QString &cameraJpeg();

// 35 megapixels, 7248 x 4832.
constexpr int kLargeCameraWidth = 7248;
constexpr int kLargeCameraHeight = 4832;
const QString &largeCameraJpeg();
