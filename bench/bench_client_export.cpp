// "Alle Daten exportieren …" for one person with 50 visits (aura pictures of
// 640 x 480, about 0.9 MB each, with a note each) among 150 data sets:
// reading her history, drawing the history's page, and writing the checked
// archive (her files, 50 pages, the tables, the JSON); the archive's size
// and the peak memory above what the process held before.
#include "base/shared_state.h"
#include "base/windows1252.h"
#include "data_sets/client_export.h"
#include "data_sets/data_set_file.h"
#include "data_sets/data_set_members.h"
#include "framework/document_pdf.h"
#include "history/history_page.h"
#include "peak_memory.h"
#include "pictures/picture_io.h"
#include "visit_data_set.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kDataSetCount = 150;
constexpr int kVisitCount = 50;
const QString kPerson = QStringLiteral("Jürgen Weiß");
const std::array<std::int32_t, velisto::kChakraCount + 1> kColours{0,        0x0000FF, 0x0080FF, 0x00FFFF,
                                                                   0x00FF00, 0xFF8000, 0xFF0080, 0xFF00FF};

// An aura-like picture: soft colour gradients with a little grain, which
// compresses about as a rendered aura does (a flat colour would not count).
QImage auraLikePicture(int seed)
{
    QImage picture(640, 480, QImage::Format_RGB888);
    std::uint32_t grain = 2166136261u + std::uint32_t(seed);
    for (int y = 0; y < picture.height(); ++y) {
        uchar *row = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int noise = int(grain >> 29);
            row[3 * x] = uchar((x / 3 + seed * 7 + noise) & 0xFF);
            row[3 * x + 1] = uchar((y / 2 + noise) & 0xFF);
            row[3 * x + 2] = uchar(((x + y) / 5 + seed + noise) & 0xFF);
        }
    }
    return picture;
}

struct Folder {
    QTemporaryDir root;
    QString folder = root.filePath(QStringLiteral("AuraEval"));

    Folder()
    {
        QDir().mkpath(folder);
        for (int i = 0; i < kDataSetCount; ++i) {
            const bool visit = i % (kDataSetCount / kVisitCount) == 0;
            const velisto::SharedState set = visitDataSet(i, visit ? kPerson : QStringLiteral("Person %1").arg(i),
                                                          "Wie sehr fühlen Sie sich heute in diesem Bereich wohl? ");
            const QString path = folder + QStringLiteral("/set%1.bmp").arg(i);
            velisto::savePictureBmp(auraLikePicture(i), path);
            velisto::EvalSpeichern(path, set);
            QFile note(velisto::dataSetNoteName(path));
            if (visit && note.open(QIODevice::WriteOnly))
                note.write("Ruhiger als beim letzten Besuch; die Schultern entspannt.\n");
        }
    }
};

void BM_ExportOnePersonWith50Visits(benchmark::State &state)
{
    static Folder data;
    const QString archive = data.root.filePath(QStringLiteral("Jürgen Weiß Daten.zip"));
    double peak = 0;
    int files = 0;
    for (auto _ : state) {
        const PeakAboveStart memory;
        const velisto::ClientHistory history = velisto::readClientHistory(data.folder, kPerson);
        QList<velisto::PagePainter> pages;
        for (int page = 0; page < velisto::historyPageCount(history); ++page)
            pages << [&, page](QPainter &painter, int width, int height) {
                velisto::paintHistoryPage(painter, width, height, history, kColours, page);
            };
        const QByteArray page = velisto::documentPdf(
            {.name = kPerson, .orientation = QPageLayout::Landscape, .pages = pages});
        files = velisto::exportClientData(archive, history, kColours,
                                          {{QString::fromLatin1(velisto::kHistoryPageEntry), page}})
                    .files;
        peak = std::max(peak, memory.megabytes());
    }
    state.counters["files"] = files;
    state.counters["archive_MB"] = double(QFileInfo(archive).size()) / (1 << 20);
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_ExportOnePersonWith50Visits)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
