#include "finder/person_finder.h"

#include "finder/movenet_decoding.h"
#include "finder/pose_landmarks.h"
#include "finder/pose_models.h"
#include "finder/standing_person.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <opencv2/imgproc.hpp>

namespace velisto {
namespace {

// MoveNet's people less certain than this are not measured.
constexpr double kLeastPersonScore = 0.1;

// The models, loaded on first use; the lock lets one search at a time use
// them (a network keeps its working memory between runs).
struct LoadedModels {
    std::mutex lock;
    std::optional<PoseModels> models;
    bool tried = false;
};

LoadedModels &loadedModels()
{
    static LoadedModels loaded;
    return loaded;
}

// Under the lock: the models, loaded once; nullptr without them.
PoseModels *modelsLocked(LoadedModels &loaded)
{
    if (!loaded.tried) {
        loaded.tried = true;
        if (const std::optional<QString> folder = PoseModels::programFolder())
            loaded.models.emplace(*folder);
    }
    return loaded.models ? &*loaded.models : nullptr;
}

// The picture as an RGB matrix sharing its pixels.
cv::Mat matrixOf(const QImage &rgb)
{
    return cv::Mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                   static_cast<std::size_t>(rgb.bytesPerLine()));
}

// MoveNet's people in the picture's pixels: the picture scaled to fit its
// square, centred on black.
std::vector<MoveNetPerson> peopleIn(PoseModels &models, const cv::Mat &rgb)
{
    const double scale = static_cast<double>(kMoveNetSide) / std::max(rgb.cols, rgb.rows);
    const cv::Size size(std::max(1, static_cast<int>(std::lround(rgb.cols * scale))),
                        std::max(1, static_cast<int>(std::lround(rgb.rows * scale))));
    cv::Mat square(kMoveNetSide, kMoveNetSide, CV_8UC3, cv::Scalar());
    const int left = (kMoveNetSide - size.width) / 2;
    const int top = (kMoveNetSide - size.height) / 2;
    cv::resize(rgb, square(cv::Rect(cv::Point(left, top), size)), size, 0, 0,
               scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    std::vector<MoveNetPerson> people = decodeMoveNet(models.moveNet(square));
    for (MoveNetPerson &person : people)
        for (MoveNetPoint &keypoint : person.keypoints) {
            keypoint.x = (keypoint.x - left) / scale;
            keypoint.y = (keypoint.y - top) / scale;
        }
    return people;
}

// The subject among those standing whole: the tallest, counting less the
// farther the middle of their hips is from the picture's middle across.
double subjectWeight(const PosedPerson &posed, const PersonMeasures &person, QSize picture)
{
    const double half = picture.width() / 2.0;
    const double across = std::abs(posed.middle(landmark::LeftHip, landmark::RightHip).x() - half) / half;
    return person.body.height() * (1 - 0.5 * across);
}

} // namespace

bool personModelsFound() { return PoseModels::programFolder().has_value(); }

void preparePersonFinder()
{
    LoadedModels &loaded = loadedModels();
    const std::lock_guard<std::mutex> guard(loaded.lock);
    modelsLocked(loaded);
}

std::optional<PersonMeasures> measurePerson(const QImage &picture)
{
    if (picture.isNull())
        return std::nullopt;
    LoadedModels &loaded = loadedModels();
    const std::lock_guard<std::mutex> guard(loaded.lock);
    PoseModels *models = modelsLocked(loaded);
    if (!models)
        return std::nullopt;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const cv::Mat image = matrixOf(rgb);
    std::optional<PersonMeasures> subject;
    double subjectsWeight = 0;
    for (const MoveNetPerson &candidate : peopleIn(*models, image)) {
        if (candidate.score < kLeastPersonScore)
            continue;
        const PosedPerson posed(*models, image, candidate);
        const std::optional<PersonMeasures> person = standingPerson(posed, rgb.size());
        if (!person)
            continue;
        const double weight = subjectWeight(posed, *person, rgb.size());
        if (!subject || weight > subjectsWeight) {
            subject = person;
            subjectsWeight = weight;
        }
    }
    return subject;
}

} // namespace velisto
