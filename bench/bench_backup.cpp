// "Sichern …" and "Wiederherstellen …" of a practice's data root with 2,000
// data sets of 1 MB each (a BMP-like picture of a gradient with noise and
// its companion): the time of a backup (written, then read back and
// checked) and of a restore (written into a new folder, checked), with and
// without a password, and how far each raises the resident memory at its
// peak: the archive is streamed, so it stays far below 100 MB.
#include "backup/data_root_backup.h"
#include "backup/data_root_restore.h"
#include "peak_memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace velisto;

namespace {

constexpr int kDataSets = 2000;
constexpr qint64 kPictureBytes = 1000 * 1000;

struct Practice {
    QTemporaryDir folder;
    QString root = folder.filePath(QStringLiteral("Praxis"));
    qint64 bytes = 0;

    Practice()
    {
        QDir().mkpath(root + QStringLiteral("/data"));
        QDir().mkpath(root + QStringLiteral("/AuraEval"));
        write(root + QStringLiteral("/data/bild8.bmp"), QByteArray("255\r\n65280\r\n16711680\r\n"));
        QRandomGenerator noise(2000);
        QByteArray picture(kPictureBytes, 0);
        for (int set = 0; set < kDataSets; ++set) {
            // A smooth aura with a little noise, as a photograph has.
            for (qint64 i = 0; i < picture.size(); ++i)
                picture[i] = char((i / 3000 + set + (noise.generate() & 7)) & 0xFF);
            const QString name = QStringLiteral("%1/AuraEval/Klient %2 010320260930").arg(root).arg(set);
            write(name + QStringLiteral(".bmp"), picture);
            write(name + QStringLiteral(".dat"), QByteArray("Klient\r\n01.03.2026\r\n09:30 Uhr\r\n50\r\n"));
        }
    }

    void write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        bytes += content.size();
    }

    QString archive(bool sealed) const
    {
        return folder.filePath(sealed ? QStringLiteral("verschluesselt.zip") : QStringLiteral("offen.zip"));
    }
};

Practice &practice()
{
    static Practice made;
    return made;
}

SecretBytes passwordFor(bool sealed) { return SecretBytes(sealed ? QByteArray("ein langes Passwort") : QByteArray()); }

void BM_Backup(benchmark::State &state)
{
    const bool sealed = state.range(0) != 0;
    Practice &data = practice();
    double peak = 0;
    ArchiveSummary summary;
    for (auto _ : state) {
        QFile::remove(data.archive(sealed));
        const PeakAboveStart measured;
        summary = backUpDataRoot(data.root, data.archive(sealed), passwordFor(sealed));
        peak = measured.megabytes();
    }
    state.counters["files"] = summary.files;
    state.counters["data_MB"] = double(summary.dataBytes) / 1e6;
    state.counters["archive_MB"] = double(summary.archiveBytes) / 1e6;
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_Backup)->ArgName("password")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Restore(benchmark::State &state)
{
    const bool sealed = state.range(0) != 0;
    Practice &data = practice();
    if (!QFileInfo::exists(data.archive(sealed)))
        backUpDataRoot(data.root, data.archive(sealed), passwordFor(sealed));
    const QString target = data.folder.filePath(QStringLiteral("Neu"));
    double peak = 0;
    ArchiveSummary summary;
    for (auto _ : state) {
        const PeakAboveStart measured;
        summary = restoreDataRoot(data.archive(sealed), target, passwordFor(sealed));
        peak = measured.megabytes();
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["files"] = summary.files;
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_Restore)->ArgName("password")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
