#pragma once
// The two person models, MoveNet-MultiPose (finds the people) and
// BlazePose-Full (measures one of them), converted to ONNX at build time
// (models/tfjs_to_onnx.py) and run by OpenCV's dnn module. A loaded model
// holds working memory: run each from one thread at a time.
#include <QString>
#include <array>
#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>
#include <optional>

namespace velisto {

// MoveNet's input is this square (one ONNX per size), its grid a quarter.
constexpr int kMoveNetSide = 384;
constexpr int kMoveNetGrid = kMoveNetSide / 4;
constexpr int kBlazePoseSide = 256;
constexpr int kBlazePoseLandmarks = 39;

// MoveNet's six heads, each [1 x channels x grid x grid], in cells, y first.
struct MoveNetHeads {
    cv::Mat centre;    // 1 channel: where a person's centre is
    cv::Mat heatmaps;  // 17: each keypoint's likelihood
    cv::Mat regress;   // 34: each keypoint's displacement from the centre
    cv::Mat offset;    // 34: the sub-cell offset of a keypoint
    cv::Mat boxScale;  // 2: the person's box, height and width
    cv::Mat boxOffset; // 2: the box's offset from the centre

    // Channel c at cell (y, x) of a head.
    static float at(const cv::Mat &head, int c, int y, int x)
    {
        return head.ptr<float>()[(c * kMoveNetGrid + y) * kMoveNetGrid + x];
    }
};

// BlazePose's outputs for one square crop.
struct BlazePoseOutput {
    // 39 x (x, y in crop pixels, z, visibility logit, presence logit).
    std::array<float, 5 * kBlazePoseLandmarks> landmarks{};
    float poseFlag = 0; // how sure it is that the crop holds a person
    cv::Mat mask;       // kBlazePoseSide square, CV_32F, the person's probability
};

class PoseModels {
public:
    // Loads both models from `folder`; throws Error when it cannot.
    explicit PoseModels(const QString &folder);

    // The folder that holds the program's models: beside the installed
    // program (share/velisto-fotografie/models) or in the build tree.
    // Nothing when neither holds both.
    static std::optional<QString> programFolder();

    // MoveNet on a kMoveNetSide square RGB picture (CV_8UC3).
    MoveNetHeads moveNet(const cv::Mat &rgb);
    // BlazePose on a kBlazePoseSide square RGB picture (CV_8UC3).
    BlazePoseOutput blazePose(const cv::Mat &rgb);

private:
    cv::dnn::Net m_moveNet;
    cv::dnn::Net m_blazePose;
};

} // namespace velisto
