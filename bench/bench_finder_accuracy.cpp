// The person finder's accuracy on the project's own test photographs
// (tests/data/photos, marked by hand) and on parts and compositions of
// them: for each photograph with a whole standing person, how far the
// suggested root of the nose and pelvic floor lie from the marked ones (in
// hundredths of the body's height, head top to soles), whether the frame
// holds the whole body and how much room it leaves above the head; for each
// photograph without one, whether anything was suggested. The time is the
// finder's on the photograph as decoded.
#include "finder/person_finder.h"
#include "finder/person_search.h"
#include "pictures/picture_io.h"

#include <QLineF>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

QString photo(const char *name) { return QStringLiteral(VELISTO_PHOTOS "/") + QLatin1String(name); }

// Marked by hand on the upright portrait of the child seen from behind:
// the hood's top and the boots' soles with the body's width, the root of
// the nose at eye height in the head's middle, the pelvic floor at the top
// of the gap between the legs.
constexpr QRect kChildBody(447, 1103, 145, 462);
constexpr QPoint kChildNoseRoot(519, 1140);
constexpr QPoint kChildPelvicFloor(520, 1356);

struct Marked {
    QRect body;
    QPoint noseRoot;
    QPoint pelvicFloor;
};

QImage portrait() { return velisto::loadPicture(photo("Portrait_1.jpg")); }

// Two children: the portrait, and beside it its left edge stretched (no one
// in it) with the child cut out at 0.7 of the size standing on about the
// same ground line: the nearer child, the portrait's, is the subject.
QImage twoChildren()
{
    const QImage left = portrait();
    QImage both(2 * left.width(), left.height(), QImage::Format_RGB888);
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(QRect(left.width(), 0, left.width(), left.height()), left.copy(0, 0, 300, left.height()));
    const QImage child = left.copy(380, 1050, 280, 560);
    const QImage small = child.scaled(child.size() * 0.7, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(left.width() + 600, 1610 - small.height(), small);
    return both;
}

void measure(benchmark::State &run, const std::function<QImage()> &picture, std::optional<Marked> marked)
{
    const QImage shown = picture();
    velisto::preparePersonFinder();
    std::optional<velisto::PersonSuggestion> suggestion;
    for (auto _ : run)
        suggestion = velisto::suggestPerson(shown);
    run.counters["Vorschlag"] = suggestion ? 1 : 0;
    if (!marked || !suggestion)
        return;
    const double height = marked->body.height();
    run.counters["Nasenwurzel_%H"] = 100 * QLineF(suggestion->chakra6, marked->noseRoot).length() / height;
    run.counters["Beckenboden_%H"] = 100 * QLineF(suggestion->chakra1, marked->pelvicFloor).length() / height;
    run.counters["Rahmen_hält"] = suggestion->frame.contains(marked->body) ? 1 : 0;
    run.counters["über_Kopf_%Rahmen"] = 100.0 * (marked->body.top() - suggestion->frame.top())
                                        / suggestion->frame.height();
}

const Marked kChild{kChildBody, kChildNoseRoot, kChildPelvicFloor};
const Marked kChildInLowerHalf{kChildBody.translated(0, -800), kChildNoseRoot - QPoint(0, 800),
                               kChildPelvicFloor - QPoint(0, 800)};

void registerAll()
{
    const auto positive = [](const char *name, std::function<QImage()> picture, Marked marked) {
        benchmark::RegisterBenchmark(name, [=](benchmark::State &run) { measure(run, picture, marked); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    };
    const auto negative = [](const char *name, std::function<QImage()> picture) {
        benchmark::RegisterBenchmark(name, [=](benchmark::State &run) { measure(run, picture, std::nullopt); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    };
    positive("stehend_von_hinten/Portrait_1", portrait, kChild);
    positive(
        "stehend_von_hinten/Portrait_6_EXIF", [] { return velisto::loadPicture(photo("Portrait_6.jpg")); }, kChild);
    positive(
        "klein_in_4:3/Portrait_1_untere_Hälfte", [] { return portrait().copy(0, 800, 1200, 900); }, kChildInLowerHalf);
    positive("zwei_Personen/Portrait_1_neben_kleinerer_Kopie", twoChildren, kChild);
    negative("Kopf_und_Schultern/astronaut", [] { return velisto::loadPicture(photo("astronaut.jpg")); });
    negative("abgeschnitten_Oberschenkel/camera", [] { return velisto::loadPicture(photo("camera.jpg")); });
    negative("abgeschnitten_Knie/Portrait_1", [] { return portrait().copy(0, 0, 1200, 1460); });
    negative("abgeschnitten_Füße/Portrait_1", [] { return portrait().copy(0, 0, 1200, 1540); });
    negative("abgeschnitten_Kopf/Portrait_1", [] { return portrait().copy(0, 1130, 1200, 670); });
    negative("niemand/Katze_chelsea", [] { return velisto::loadPicture(photo("chelsea.jpg")); });
    negative("niemand/Tasse_coffee", [] { return velisto::loadPicture(photo("coffee.jpg")); });
}

} // namespace

int main(int argc, char **argv)
{
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
