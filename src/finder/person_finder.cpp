#include "finder/person_finder.h"

#include "finder/movenet_decoding.h"
#include "finder/movenet_square.h"
#include "finder/pose_landmarks.h"
#include "finder/pose_models.h"
#include "finder/standing_person.h"

#include <algorithm>
#include <cmath>
#include <mutex>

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

// MoveNet's people in the picture's pixels.
std::vector<MoveNetPerson> peopleIn(PoseModels &models, const cv::Mat &rgb)
{
    const MoveNetSquare placed = moveNetSquareOf(rgb);
    std::vector<MoveNetPerson> people = decodeMoveNet(models.moveNet(placed.square));
    for (MoveNetPerson &person : people)
        placed.toPicture(person);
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
