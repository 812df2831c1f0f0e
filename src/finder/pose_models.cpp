/*
 * Finds the folder with both ONNX files, loads them into OpenCV networks on the CPU and runs them
 * on pictures of the right size. Each run turns the picture into a blob, asks for the outputs by
 * name and copies them into a plain struct. The order of the name lists is the order in which the
 * results are read by index, so the two must change together.
 */
#include "finder/pose_models.h"

#include "base/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <vector>

namespace velisto {
namespace {

const char *const kMoveNetFile = "movenet-multipose-384.onnx";
const char *const kBlazePoseFile = "blazepose-full.onnx";

// The outputs by their TF names (OpenCV orders them as it likes).
const std::vector<cv::String> kMoveNetOutputs = {
    "StatefulPartitionedCall/Sigmoid",
    "StatefulPartitionedCall/Sigmoid_1",
    "StatefulPartitionedCall/kpt_regress_0/conv2d_8/BiasAdd",
    "StatefulPartitionedCall/kpt_offset_0/conv2d_9/BiasAdd",
    "StatefulPartitionedCall/box_scale_0/conv2d_5/BiasAdd",
    "StatefulPartitionedCall/box_offset_0/conv2d_6/BiasAdd",
};
// blazePose reads these by position: landmarks, pose flag, mask.
const std::vector<cv::String> kBlazePoseOutputs = {"Identity_2", "Identity_3", "Identity_1"};

cv::dnn::Net loaded(const QString &path)
{
    // OpenCV's exception is turned into Error here, so callers need not know of cv::Exception when
    // a model fails to load.
    try {
        cv::dnn::Net net = cv::dnn::readNetFromONNX(QFile::encodeName(path).toStdString());
        net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
        net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
        return net;
    } catch (const cv::Exception &error) {
        throw Error(QStringLiteral("Das Personenmodell %1 lässt sich nicht laden: %2")
                        .arg(QDir::toNativeSeparators(path), QString::fromStdString(error.what())));
    }
}

// A picture as the models take it: [1 x 3 x side x side] float, each value
// the byte times `factor`.
cv::Mat blobOf(const cv::Mat &rgb, double factor)
{
    // The empty size means no resizing, so the picture must already have the model's side. Red and
    // blue are not swapped, since it comes in as RGB.
    return cv::dnn::blobFromImage(rgb, factor, cv::Size(), cv::Scalar(), false, false, CV_32F);
}

// Both files must be there; a folder with only one is passed over, as the constructor needs the
// pair.
bool holdsModels(const QString &folder)
{
    return QFileInfo(folder + QLatin1Char('/') + QLatin1String(kMoveNetFile)).isFile()
           && QFileInfo(folder + QLatin1Char('/') + QLatin1String(kBlazePoseFile)).isFile();
}

} // namespace

PoseModels::PoseModels(const QString &folder)
    : m_moveNet(loaded(folder + QLatin1Char('/') + QLatin1String(kMoveNetFile))),
      m_blazePose(loaded(folder + QLatin1Char('/') + QLatin1String(kBlazePoseFile)))
{
}

std::optional<QString> PoseModels::programFolder()
{
    // The installed folder comes before the build tree. applicationDirPath needs an application
    // object, so without one only the build tree is searched.
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/velisto-fotografie/models");
    folders << QStringLiteral(VELISTO_BUILD_MODELS_DIR);
    for (const QString &folder : folders)
        if (holdsModels(folder))
            return QDir::cleanPath(folder);
    return std::nullopt;
}

MoveNetHeads PoseModels::moveNet(const cv::Mat &rgb)
{
    // The graph itself scales the bytes to -1 .. 1.
    m_moveNet.setInput(blobOf(rgb, 1.0));
    std::vector<cv::Mat> outputs;
    m_moveNet.forward(outputs, kMoveNetOutputs);
    // The order follows MoveNetHeads' fields. The clones keep the heads independent of the
    // network's working memory, which a later run may overwrite.
    return MoveNetHeads{outputs[0].clone(), outputs[1].clone(), outputs[2].clone(),
                        outputs[3].clone(), outputs[4].clone(), outputs[5].clone()};
}

BlazePoseOutput PoseModels::blazePose(const cv::Mat &rgb)
{
    // This model takes values from 0 to 1, so byte 255 becomes 1.0.
    m_blazePose.setInput(blobOf(rgb, 1.0 / 255));
    std::vector<cv::Mat> outputs;
    m_blazePose.forward(outputs, kBlazePoseOutputs);
    BlazePoseOutput output;
    std::copy_n(outputs[0].ptr<float>(), output.landmarks.size(), output.landmarks.begin());
    output.poseFlag = outputs[1].ptr<float>()[0];
    // The output is first viewed as a plain two-dimensional matrix, which inMask needs for its row
    // access, then cloned because that view owns nothing.
    output.mask = cv::Mat(kBlazePoseSide, kBlazePoseSide, CV_32F, outputs[2].ptr<float>()).clone();
    return output;
}

} // namespace velisto
