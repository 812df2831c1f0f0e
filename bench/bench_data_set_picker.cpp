// The data-set picker with 500 saved data sets (640 x 480 aura pictures, as
// the program saves them), offscreen: how long until it is on screen, until
// the thumbnails on screen and all thumbnails are shown (with an empty and
// a filled desktop thumbnail cache, and on a second opening), how long one
// scrolling frame takes (also while thumbnails are still being made), and
// how long reading the folder again takes.
#include "base/shared_state.h"
#include "base/windows1252.h"
#include "data_sets/data_set_file.h"
#include "data_sets/data_set_summary.h"
#include "peak_memory.h"
#include "picker/data_set_picker.h"
#include "picker/data_set_tile_model.h"
#include "pictures/picture_io.h"
#include "pictures/thumbnail_loader.h"
#include "program/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kDataSetCount = 500;

// 500 data sets with names, dates and pictures of their own.
struct GeneratedDataSets {
    QTemporaryDir root;
    QString folder = root.path() + QStringLiteral("/AuraEval");
    QString cache = root.path() + QStringLiteral("/thumbnails");

    GeneratedDataSets()
    {
        QDir().mkpath(folder);
        const QList<QByteArray> first{"Anna", "Berta", "Jörg", "Günther", "Claudia", "Dieter", "Erika", "Frank"};
        const QList<QByteArray> last{"Müller", "Schmidt", "Bär", "Weiß", "Köhler", "Fischer", "Wagner", "Schäfer"};
        QImage picture(640, 480, QImage::Format_RGB888);
        for (int i = 0; i < kDataSetCount; ++i) {
            velisto::SharedState set;
            set.PersonName = velisto::toWindows1252(QString::fromUtf8(first[i % 8] + ' ' + last[(i / 8) % 8]))
                             + QByteArray::number(i);
            const QDateTime moment = QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(qint64(i) * 17 * 3600);
            set.RecordDate = moment.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
            set.RecordTime = moment.toString(QStringLiteral("hh:mm")).toLatin1() + " Uhr";
            for (int k = 1; k <= velisto::kChakraCount; ++k)
                set.ChakraText[k] = "Wie geht es dir heute, Frage " + QByteArray::number(k) + "?";
            for (int y = 0; y < picture.height(); ++y) {
                uchar *row = picture.scanLine(y);
                for (int x = 0; x < picture.width(); ++x) {
                    row[3 * x] = uchar(x + i);
                    row[3 * x + 1] = uchar(y * 2 + i);
                    row[3 * x + 2] = uchar(i * 7);
                }
            }
            const QString path = folder
                                 + QStringLiteral("/%1%2.bmp")
                                       .arg(velisto::fromWindows1252(set.PersonName))
                                       .arg(QString::fromLatin1(velisto::defaultDataSetName(set).right(12)));
            velisto::savePictureBmp(picture, path);
            velisto::EvalSpeichern(path, set);
        }
    }
};

GeneratedDataSets &dataSets()
{
    static GeneratedDataSets sets;
    return sets;
}

velisto::DataSetChoice loadChoice()
{
    return {QStringLiteral("Datensatz laden"), dataSets().folder, QStringLiteral("Bitmap-Dateien (*.bmp)"), {}, {}};
}

// Waits, answering events, until the condition holds.
template <typename Condition>
void waitUntil(Condition condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 5);
}

// Notes the first paint of a widget.
class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

struct OpenPicker {
    velisto::QtDialogs dialogs;
    velisto::DataSetPicker picker;
    PaintSeen painted;

    explicit OpenPicker(velisto::ThumbnailLoader &thumbnails)
        : dialogs(thumbnails), picker(nullptr, dialogs, thumbnails, loadChoice())
    {
        picker.tiles->viewport()->installEventFilter(&painted);
        picker.show();
        waitUntil([this] { return painted.seen; });
    }

    // Every tile in view shows its thumbnail (or knows it has none).
    bool visibleThumbnailsShown() const
    {
        const QRect view = picker.tiles->viewport()->rect();
        const velisto::DataSetTileModel &model = picker.tileModel();
        for (int row = 0; row < model.rowCount(); ++row) {
            if (!picker.tiles->visualRect(model.index(row)).intersects(view))
                continue;
            if (model.index(row).data(velisto::DataSetTileModel::ThumbnailStateRole).toInt()
                == velisto::DataSetTileModel::ThumbnailComing)
                return false;
        }
        return true;
    }
};

void emptyThumbnailCache() { QDir(dataSets().cache).removeRecursively(); }

void fillThumbnailCache()
{
    velisto::ThumbnailLoader loader(dataSets().cache);
    OpenPicker open(loader);
    loader.waitForDone();
}

// Times each opening of the picker until it is painted on screen.
void timePickerOpenings(benchmark::State &state)
{
    for (auto _ : state) {
        velisto::ThumbnailLoader loader(dataSets().cache);
        QElapsedTimer clock;
        clock.start();
        OpenPicker open(loader);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.PauseTiming();
        loader.cancelWaiting();
        state.ResumeTiming();
    }
}

// From the command's call to the picker painted on screen, the program's first opening.
void BM_PickerOnScreen(benchmark::State &state)
{
    dataSets();
    timePickerOpenings(state);
}
BENCHMARK(BM_PickerOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Opening until every tile on screen shows its thumbnail, and until all 500
// do. Arg 0: empty desktop cache; 1: filled cache (a later program start).
void BM_ThumbnailsShown(benchmark::State &state)
{
    dataSets();
    const bool filledCache = state.range(0) == 1;
    double visibleSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (filledCache)
            fillThumbnailCache();
        else
            emptyThumbnailCache();
        state.ResumeTiming();
        velisto::ThumbnailLoader loader(dataSets().cache);
        QSet<QString> arrived;
        QObject::connect(&loader, &velisto::ThumbnailLoader::thumbnailReady,
                         [&](const QString &path) { arrived.insert(path); });
        QElapsedTimer clock;
        clock.start();
        OpenPicker open(loader);
        waitUntil([&] { return open.visibleThumbnailsShown(); });
        visibleSeconds += clock.nsecsElapsed() / 1e9;
        waitUntil([&] { return arrived.size() == kDataSetCount; });
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    state.counters["on_screen_ms"] = benchmark::Counter(visibleSeconds * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ThumbnailsShown)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A second opening in the same program: the thumbnails come from memory.
void BM_SecondOpening(benchmark::State &state)
{
    velisto::ThumbnailLoader loader(dataSets().cache);
    {
        OpenPicker first(loader);
        loader.waitForDone();
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        OpenPicker open(loader);
        waitUntil([&] { return open.visibleThumbnailsShown(); });
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_SecondOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// One scrolling frame: the list moved by one step and painted. Arg 0: all
// thumbnails in memory; 1: while they are still being made (empty cache).
void BM_ScrollFrame(benchmark::State &state)
{
    const bool whileMaking = state.range(0) == 1;
    if (whileMaking)
        emptyThumbnailCache();
    velisto::ThumbnailLoader loader(dataSets().cache);
    OpenPicker open(loader);
    if (!whileMaking) {
        loader.waitForDone();
        QCoreApplication::processEvents();
    }
    QScrollBar *bar = open.picker.tiles->verticalScrollBar();
    double slowest = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->singleStep());
        open.picker.tiles->viewport()->repaint();
        // Thumbnails that arrived meanwhile are taken in, as between frames.
        QCoreApplication::processEvents();
        const double seconds = clock.nsecsElapsed() / 1e9;
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(BM_ScrollFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// Reading the folder again, as when it changes while the picker is open.
void BM_RecoverAndListFolder(benchmark::State &state)
{
    dataSets();
    for (auto _ : state)
        benchmark::DoNotOptimize(velisto::recoverAndListDataSets(dataSets().folder));
}
BENCHMARK(BM_RecoverAndListFolder)->Unit(benchmark::kMillisecond)->Iterations(10);

// A data set whose name is a 5 MB line (a damaged or planted companion), put
// beside the 500 while it lives.
class LongNamedDataSet {
public:
    explicit LongNamedDataSet(bool present)
    {
        if (!present)
            return;
        velisto::SharedState set;
        set.PersonName = "Zacharias " + QByteArray(5 << 20, 'x');
        set.RecordDate = "24.12.2026";
        set.RecordTime = "08:00 Uhr";
        QImage picture(640, 480, QImage::Format_RGB888);
        picture.fill(Qt::darkBlue);
        m_path = dataSets().folder + QStringLiteral("/Lang.bmp");
        velisto::saveDataSet(picture, m_path, set);
    }
    ~LongNamedDataSet()
    {
        if (m_path.isEmpty())
            return;
        QFile::remove(m_path);
        QFile::remove(velisto::companionName(m_path));
    }

private:
    QString m_path;
};

// From the command's call to the picker painted on screen, with the
// thumbnails in the desktop's cache. Arg 0: the 500 data sets; 1: and the
// one with a 5 MB name.
void BM_PickerOnScreenWithLongName(benchmark::State &state)
{
    dataSets();
    const LongNamedDataSet longName(state.range(0) == 1);
    fillThumbnailCache();
    timePickerOpenings(state);
}
BENCHMARK(BM_PickerOnScreenWithLongName)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// One keystroke in the search field until the tiles are painted again: "x"
// typed after "Anna" (no set matches), then taken back (all that match
// "Anna" again). Arg 0: the 500 data sets; 1: and the one with a 5 MB name.
void BM_SearchKeystrokeWithLongName(benchmark::State &state)
{
    dataSets();
    const LongNamedDataSet longName(state.range(0) == 1);
    velisto::ThumbnailLoader loader(dataSets().cache);
    OpenPicker open(loader);
    open.picker.searchField->setText(QStringLiteral("Anna"));
    QCoreApplication::processEvents();
    bool typed = false;
    double slowest = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QKeyEvent key(QEvent::KeyPress, typed ? Qt::Key_Backspace : Qt::Key_X, Qt::NoModifier,
                      typed ? QString() : QStringLiteral("x"));
        QApplication::sendEvent(open.picker.searchField, &key);
        open.picker.tiles->viewport()->repaint();
        QCoreApplication::processEvents();
        typed = !typed;
        const double seconds = clock.nsecsElapsed() / 1e9;
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(BM_SearchKeystrokeWithLongName)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

// A data set whose companion is 300 MB. Arg 0: as saved (62 short lines);
// 1: its name line is 300 MB; 2: 300 MB of lines after its last question.
class HugeCompanion {
public:
    explicit HugeCompanion(int kind)
    {
        velisto::savePictureBmp(QImage(64, 48, QImage::Format_RGB888), picture);
        velisto::SharedState set;
        set.PersonName = "Anna";
        set.RecordDate = "24.12.2026";
        set.RecordTime = "08:00 Uhr";
        constexpr qsizetype kHuge = qsizetype(300) << 20;
        if (kind == 1)
            set.PersonName = QByteArray(kHuge, 'N');
        velisto::EvalSpeichern(picture, set);
        if (kind == 2) {
            QFile companion(velisto::companionName(picture));
            if (!companion.open(QIODevice::Append))
                return;
            const QByteArray lines = QByteArray("Frage ohne Ende\r\n").repeated(1 << 16);
            for (qsizetype written = 0; written < kHuge; written += lines.size())
                companion.write(lines);
        }
    }

    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("riesig.bmp"));
};

// The summary the picker reads of such a set, with its peak memory.
void BM_SummaryOfHugeCompanion(benchmark::State &state)
{
    const HugeCompanion set(int(state.range(0)));
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const PeakAboveStart measured;
        state.ResumeTiming();
        const velisto::DataSetSummary summary = velisto::readDataSetSummary(set.picture);
        peak = std::max(peak, measured.megabytes());
        if (!summary.canOpen())
            state.SkipWithError("the summary is not of a set that opens");
    }
    state.counters["peak_MB"] = peak; // above what the process held before
}
BENCHMARK(BM_SummaryOfHugeCompanion)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

// For comparison, the same companion read whole, as loading the set reads
// it (and as the summary read it before).
void BM_HugeCompanionReadWhole(benchmark::State &state)
{
    const HugeCompanion set(int(state.range(0)));
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const PeakAboveStart measured;
        state.ResumeTiming();
        velisto::SharedState loaded;
        benchmark::DoNotOptimize(velisto::EvalLaden(set.picture, loaded));
        peak = std::max(peak, measured.megabytes());
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_HugeCompanionReadWhole)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
