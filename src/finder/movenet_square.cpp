/*
 * Fits a picture into the model's fixed square and keeps the scale and corner, from which
 * toPicture undoes the placement.
 */
#include "finder/movenet_square.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace velisto {

cv::Mat matrixOf(const QImage &rgb)
{
    // The matrix owns no pixels, so the QImage must outlive it; the row step is passed because
    // QImage may pad its rows.
    return cv::Mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                   static_cast<std::size_t>(rgb.bytesPerLine()));
}

MoveNetSquare moveNetSquareOf(const cv::Mat &rgb)
{
    MoveNetSquare placed;
    placed.scale = static_cast<double>(kMoveNetSide) / std::max(rgb.cols, rgb.rows);
    // The floor of 1 keeps very thin pictures from vanishing: 4000 x 4 has scale 0.096, and its
    // height of 0.384 would round to 0.
    const cv::Size size(std::max(1, static_cast<int>(std::lround(rgb.cols * placed.scale))),
                        std::max(1, static_cast<int>(std::lround(rgb.rows * placed.scale))));
    placed.square = cv::Mat(kMoveNetSide, kMoveNetSide, CV_8UC3, cv::Scalar());
    placed.corner = cv::Point((kMoveNetSide - size.width) / 2, (kMoveNetSide - size.height) / 2);
    cv::resize(rgb, placed.square(cv::Rect(placed.corner, size)), size, 0, 0,
               placed.scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    return placed;
}

void MoveNetSquare::toPicture(MoveNetPerson &person) const
{
    for (MoveNetPoint &keypoint : person.keypoints) {
        keypoint.x = (keypoint.x - corner.x) / scale;
        keypoint.y = (keypoint.y - corner.y) / scale;
    }
}

} // namespace velisto
