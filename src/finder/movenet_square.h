#pragma once
// A picture as MoveNet takes it: scaled to fit its kMoveNetSide square,
// centred on black; and the people MoveNet finds there taken back into the
// picture's pixels.
#include "finder/movenet_decoding.h"

#include <QImage>
#include <opencv2/core.hpp>

namespace velisto {

// An RGB888 picture as a matrix sharing its pixels.
cv::Mat matrixOf(const QImage &rgb);

struct MoveNetSquare {
    cv::Mat square;   // kMoveNetSide square, CV_8UC3
    double scale = 1; // of the picture in the square
    cv::Point corner; // where the picture's top left lies in the square

    // A person found in the square, in the picture's pixels.
    void toPicture(MoveNetPerson &person) const;
};

MoveNetSquare moveNetSquareOf(const cv::Mat &rgb);

} // namespace velisto
