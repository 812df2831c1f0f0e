/*
 * Cuts a square around one person out of the picture, runs BlazePose on it and keeps the results.
 * The constructor fixes the square's centre and side and takes the landmarks back into picture
 * pixels at once. The mask stays in crop pixels, so inMask maps each queried point into the crop
 * with the same centre and side. The forward matrix, the way back and inMask must therefore agree
 * on one mapping.
 */
#include "finder/pose_landmarks.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace velisto {
namespace {

// MoveNet's keypoints that reach out far enough to count for the square.
constexpr double kReachingKeypoint = 0.1;
// The square: 2.5 times 1.15 times the longest reach from the hips.
constexpr double kSquarePerReach = 2.5 * 1.15;

// Indices into MoveNet's keypoints, not into the landmark namespace, where 11 and 12 are the
// shoulders.
constexpr int kMoveNetLeftHip = 11;
constexpr int kMoveNetRightHip = 12;

double sigmoid(double logit) { return 1 / (1 + std::exp(-logit)); }

} // namespace

PosedPerson::PosedPerson(PoseModels &models, const cv::Mat &rgb, const MoveNetPerson &person)
{
    const MoveNetPoint &leftHip = person.keypoints[kMoveNetLeftHip];
    const MoveNetPoint &rightHip = person.keypoints[kMoveNetRightHip];
    m_centre = QPointF((leftHip.x + rightHip.x) / 2, (leftHip.y + rightHip.y) / 2);
    double reach = 0;
    for (const MoveNetPoint &keypoint : person.keypoints)
        if (keypoint.score > kReachingKeypoint)
            reach = std::max(reach, QLineF(m_centre, QPointF(keypoint.x, keypoint.y)).length());
    // A reach of 100 pixels gives a side of 287.5. With no keypoint above the threshold the reach
    // is 0, and the floor of 1 keeps the scale finite.
    m_side = std::max(1.0, kSquarePerReach * reach);

    // Crop pixel u shows picture pixel centre + (u - 128) * side / 256:
    // bilinear, black outside the picture.
    const double scale = kBlazePoseSide / m_side;
    // warpAffine expects the matrix from picture to crop here and inverts it itself; the centre
    // lands on crop pixel (128, 128).
    const cv::Matx23d toCrop(scale, 0, kBlazePoseSide / 2.0 - scale * m_centre.x(), 0, scale,
                             kBlazePoseSide / 2.0 - scale * m_centre.y());
    cv::Mat crop;
    cv::warpAffine(rgb, crop, toCrop, cv::Size(kBlazePoseSide, kBlazePoseSide), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                   cv::Scalar());
    const BlazePoseOutput output = models.blazePose(crop);
    // Five values belong to each landmark. The model gives more landmarks than are kept, and z at
    // index 2 is passed over.
    for (int i = 0; i < landmark::Count; ++i) {
        const float *values = output.landmarks.data() + 5 * i;
        m_landmarks[i].point = QPointF(m_centre.x() + (values[0] - kBlazePoseSide / 2.0) / scale,
                                       m_centre.y() + (values[1] - kBlazePoseSide / 2.0) / scale);
        m_landmarks[i].visibility = sigmoid(values[3]);
        m_landmarks[i].presence = sigmoid(values[4]);
    }
    m_poseFlag = output.poseFlag;
    m_mask = output.mask;
}

bool PosedPerson::inMask(double x, double y) const
{
    // Where the crop showed the picture's pixel, interpolated.
    const double scale = kBlazePoseSide / m_side;
    const double u = (x - m_centre.x()) * scale + kBlazePoseSide / 2.0;
    const double v = (y - m_centre.y()) * scale + kBlazePoseSide / 2.0;
    if (u < 0 || v < 0 || u > kBlazePoseSide - 1 || v > kBlazePoseSide - 1)
        return false;
    // At u = 255 the cell starts at 254 with a = 1, so the right neighbour is still inside the
    // mask and gives the whole value.
    const int u0 = std::min(static_cast<int>(u), kBlazePoseSide - 2);
    const int v0 = std::min(static_cast<int>(v), kBlazePoseSide - 2);
    const double a = u - u0;
    const double b = v - v0;
    const float *row0 = m_mask.ptr<float>(v0);
    const float *row1 = m_mask.ptr<float>(v0 + 1);
    const double value = (1 - b) * ((1 - a) * row0[u0] + a * row0[u0 + 1])
                         + b * ((1 - a) * row1[u0] + a * row1[u0 + 1]);
    return value > 0.5;
}

} // namespace velisto
