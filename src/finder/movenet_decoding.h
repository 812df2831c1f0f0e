#pragma once
// MoveNet-MultiPose's heads decoded as the TF.js graph itself decodes them
// after its heads (which OpenCV cannot run: TopK, GatherND): the six most
// certain centres, each person's keypoints found near where the centre
// points them, inside the person's box.
#include "finder/pose_models.h"

#include <array>
#include <vector>

namespace velisto {

// Keypoints in COCO order: nose, eyes, ears, shoulders, elbows, wrists,
// hips, knees, ankles, the left one first.
constexpr int kMoveNetKeypoints = 17;

struct MoveNetPoint {
    double x = 0; // in pixels of MoveNet's input
    double y = 0;
    double score = 0;
};

struct MoveNetPerson {
    std::array<MoveNetPoint, kMoveNetKeypoints> keypoints;
    double top = 0, left = 0, bottom = 0, right = 0; // the box, in input pixels
    double score = 0;
};

// The six people in the graph's order, the most certain centre first.
std::vector<MoveNetPerson> decodeMoveNet(const MoveNetHeads &heads);

} // namespace velisto
