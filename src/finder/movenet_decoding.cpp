/*
 * Turns the network's output maps into six person candidates, each with a box, keypoints and a
 * score. strongestCentres() picks the cells to start from; for each, decodeMoveNet() reads a box
 * and rough keypoint positions at that cell, then searches the heatmaps inside the box, favouring
 * cells near the rough position. Scores need a second pass, because a keypoint's score compares
 * the weights of all candidates. Positions are worked out in grid cells and scaled to pixels when
 * they are stored.
 */
#include "finder/movenet_decoding.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velisto {
namespace {

constexpr int kInstances = 6;
// The centre's neighbourhood it must be the largest in.
constexpr int kPeakReach = 2;
// A keypoint counts into the person's score above this.
constexpr double kCountedKeypoint = 0.127;
constexpr int kGrid = kMoveNetGrid;
constexpr double kPixelsPerCell = static_cast<double>(kMoveNetSide) / kGrid;

struct Centre {
    int y = 0;
    int x = 0;
    float value = 0;
};

// Cells equal to the largest centre value within kPeakReach (a 5 x 5 max
// pool, which ignores cells beyond the grid), the largest first; ties keep
// the order of the cells, as TopK does.
std::vector<Centre> strongestCentres(const cv::Mat &centre)
{
    std::vector<Centre> cells;
    cells.reserve(kGrid * kGrid);
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            const float value = MoveNetHeads::at(centre, 0, y, x);
            float largest = value;
            for (int v = std::max(0, y - kPeakReach); v <= std::min(kGrid - 1, y + kPeakReach); ++v)
                for (int u = std::max(0, x - kPeakReach); u <= std::min(kGrid - 1, x + kPeakReach); ++u)
                    largest = std::max(largest, MoveNetHeads::at(centre, 0, v, u));
            cells.push_back({y, x, value == largest ? value : 0.0F});
        }
    std::stable_sort(cells.begin(), cells.end(), [](const Centre &a, const Centre &b) { return a.value > b.value; });
    // Cells that are no peak stay in the list with value 0, so with fewer than six peaks such
    // cells can fill the remaining places; their people end with score 0.
    cells.resize(kInstances);
    return cells;
}

} // namespace

std::vector<MoveNetPerson> decodeMoveNet(const MoveNetHeads &heads)
{
    const std::vector<Centre> centres = strongestCentres(heads.centre);
    std::vector<MoveNetPerson> people(centres.size());
    // Each instance's best cell for each keypoint and the weights there.
    std::vector<std::array<int, kMoveNetKeypoints>> bestCell(centres.size());
    // One grid of weights per candidate and keypoint, at index i * kMoveNetKeypoints + k, kept
    // whole because the second pass looks up cells chosen by other candidates.
    std::vector<std::vector<float>> weights(centres.size() * kMoveNetKeypoints);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const Centre &c = centres[i];
        MoveNetPerson &person = people[i];
        const double boxY = c.y + MoveNetHeads::at(heads.boxOffset, 0, c.y, c.x);
        const double boxX = c.x + MoveNetHeads::at(heads.boxOffset, 1, c.y, c.x);
        // A negative size counts as 0, since it would swap the box's edges. The edges are then
        // held inside the grid: boxY 2 with height 10 gives -3..7, which becomes 0..7.
        const double height = std::max(0.0F, MoveNetHeads::at(heads.boxScale, 0, c.y, c.x));
        const double width = std::max(0.0F, MoveNetHeads::at(heads.boxScale, 1, c.y, c.x));
        const double top = std::clamp(boxY - height / 2, 0.0, static_cast<double>(kGrid));
        const double bottom = std::clamp(boxY + height / 2, 0.0, static_cast<double>(kGrid));
        const double left = std::clamp(boxX - width / 2, 0.0, static_cast<double>(kGrid));
        const double right = std::clamp(boxX + width / 2, 0.0, static_cast<double>(kGrid));
        person.top = top * kPixelsPerCell;
        person.bottom = bottom * kPixelsPerCell;
        person.left = left * kPixelsPerCell;
        person.right = right * kPixelsPerCell;
        for (int k = 0; k < kMoveNetKeypoints; ++k) {
            // Each keypoint has two channels, y before x: keypoint 5 reads channels 10 and 11.
            const double ry = c.y + MoveNetHeads::at(heads.regress, 2 * k, c.y, c.x);
            const double rx = c.x + MoveNetHeads::at(heads.regress, 2 * k + 1, c.y, c.x);
            std::vector<float> &weight = weights[i * kMoveNetKeypoints + k];
            weight.assign(kGrid * kGrid, 0.0F);
            // Cell 0 stays the best when no cell weighs more, as when the box covers no cell at
            // all; among equal weights the first in row order wins.
            int best = 0;
            for (int y = 0; y < kGrid; ++y)
                for (int x = 0; x < kGrid; ++x) {
                    if (y < top || y > bottom || x < left || x > right)
                        continue;
                    const double d2 = (y - ry) * (y - ry) + (x - rx) * (x - rx);
                    // The weight falls with the squared distance from the rough position: where d2
                    // equals 0.3 * kGrid, the heatmap value is multiplied by about 0.37.
                    weight[y * kGrid + x] = static_cast<float>(MoveNetHeads::at(heads.heatmaps, k, y, x)
                                                               * std::exp(-d2 / (0.3 * kGrid)));
                    if (weight[y * kGrid + x] > weight[best])
                        best = y * kGrid + x;
                }
            bestCell[i][k] = best;
            const int y = best / kGrid;
            const int x = best % kGrid;
            person.keypoints[k].y = (y + MoveNetHeads::at(heads.offset, 2 * k, y, x)) * kPixelsPerCell;
            person.keypoints[k].x = (x + MoveNetHeads::at(heads.offset, 2 * k + 1, y, x)) * kPixelsPerCell;
        }
    }
    for (std::size_t i = 0; i < centres.size(); ++i) {
        double sum = 0;
        int counted = 0;
        for (int k = 0; k < kMoveNetKeypoints; ++k) {
            // The keypoint's score: the largest weight any instance gives its cell.
            float score = 0;
            // Another candidate's weight may win: 0.2 from this one and 0.6 from another at the
            // same cell give 0.6.
            for (std::size_t j = 0; j < centres.size(); ++j)
                score = std::max(score, weights[j * kMoveNetKeypoints + k][bestCell[i][k]]);
            people[i].keypoints[k].score = score;
            if (score > kCountedKeypoint) {
                sum += score;
                ++counted;
            }
        }
        // The mean of the counted keypoints times the centre's value: centre 0.8 with keypoints
        // 0.5, 0.7 and 0.1 gives 0.8 * 1.2 / 2 = 0.48, as 0.1 is not counted. With none counted
        // the score is 0 instead of a division by zero.
        people[i].score = counted > 0 ? centres[i].value * sum / counted : 0;
    }
    return people;
}

} // namespace velisto
