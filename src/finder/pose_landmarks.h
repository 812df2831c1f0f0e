#pragma once
// BlazePose on one person MoveNet found: an upright square around the
// middle of their hips, large enough for the whole body, cut out of the
// picture and measured; its 33 landmarks and its person mask read back in
// the picture's pixels.
#include "finder/movenet_decoding.h"
#include "finder/pose_models.h"

#include <QPointF>
#include <array>

namespace velisto {

// Landmarks by BlazePose's numbers (the person's left first).
namespace landmark {
constexpr int Nose = 0;
constexpr int LeftInnerEye = 1, LeftEye = 2, RightInnerEye = 4, RightEye = 5;
constexpr int LeftEar = 7, RightEar = 8;
constexpr int LeftShoulder = 11, RightShoulder = 12;
constexpr int LeftHip = 23, RightHip = 24, LeftKnee = 25, RightKnee = 26;
constexpr int LeftAnkle = 27, RightAnkle = 28, LeftHeel = 29, RightHeel = 30;
constexpr int LeftFootIndex = 31, RightFootIndex = 32;
constexpr int Count = 33;
} // namespace landmark

struct PoseLandmark {
    QPointF point; // in the picture's pixels
    double visibility = 0;
    double presence = 0; // how sure it is that the point lies inside the crop
};

// One person measured: the landmarks, the pose flag and the mask.
class PosedPerson {
public:
    // The square around `person` (MoveNet's, in pixels of the picture,
    // which `rgb` is) cut out and run through BlazePose.
    PosedPerson(PoseModels &models, const cv::Mat &rgb, const MoveNetPerson &person);

    const PoseLandmark &at(int number) const { return m_landmarks[number]; }
    QPointF point(int number) const { return m_landmarks[number].point; }
    QPointF middle(int a, int b) const { return (point(a) + point(b)) / 2; }
    double poseFlag() const { return m_poseFlag; }
    // Whether the mask counts the picture's pixel at (x, y) as the person
    // (its probability above one half; nothing outside the square).
    bool inMask(double x, double y) const;

private:
    std::array<PoseLandmark, landmark::Count> m_landmarks;
    double m_poseFlag = 0;
    cv::Mat m_mask;
    QPointF m_centre;  // the square's middle, in picture pixels
    double m_side = 0; // its side, in picture pixels
};

} // namespace velisto
