// Making one thumbnail of a huge picture: how long it takes and how far it
// raises the process's resident memory at its peak (the budget is 256 MB
// per thumbnail). A planted 20000 x 20000 PNG in the desktop's cache under
// a picture's name, with its keys; a black 24000 x 18000 JPEG of a few
// megabytes; a 20000 x 15000 24-bit BMP of 900 MB; a 20000 x 20000 PNG
// picture; and a 640 x 480 BMP as the program saves its data sets. For
// comparison, the JPEG and the BMP decoded whole and then scaled.
#include "peak_memory.h"
#include "pictures/picture_io.h"
#include "pictures/thumbnail_cache.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

namespace {

struct HugePictures {
    QTemporaryDir folder;
    QString cache = folder.filePath(QStringLiteral("thumbnails"));
    QString normalBmp = folder.filePath(QStringLiteral("normal.bmp"));
    QString plantedPng = folder.filePath(QStringLiteral("planted.png"));
    QString hugeJpeg = folder.filePath(QStringLiteral("riesig.jpg"));
    QString hugeBmp = folder.filePath(QStringLiteral("riesig.bmp"));
    QString hugePng = folder.filePath(QStringLiteral("riesig.png"));

    HugePictures()
    {
        QImage normal(640, 480, QImage::Format_RGB888);
        normal.fill(Qt::darkBlue);
        velisto::savePictureBmp(normal, normalBmp);
        writePng(plantedPng, true);
        writePng(hugePng, false);
        writeBlackJpeg(hugeJpeg, 24000, 18000);
        writeBlackBmp(hugeBmp, 20000, 15000);
    }

    // A grey 20000 x 20000 PNG of about a megabyte; planted: with the keys
    // of the normal BMP's thumbnail.
    void writePng(const QString &path, bool planted) const
    {
        QImage picture(20000, 20000, QImage::Format_Grayscale8);
        picture.fill(0);
        if (planted) {
            picture.setText(QStringLiteral("Thumb::URI"), QString::fromUtf8(velisto::thumbnailUri(normalBmp)));
            picture.setText(QStringLiteral("Thumb::MTime"),
                            QString::number(QFileInfo(normalBmp).lastModified().toSecsSinceEpoch()));
        }
        picture.save(path, "PNG");
    }

    static void writeBlackJpeg(const QString &path, int width, int height)
    {
        std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
        jpeg_compress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        jpeg_stdio_dest(&info, file);
        info.image_width = JDIMENSION(width);
        info.image_height = JDIMENSION(height);
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, 90, TRUE);
        jpeg_start_compress(&info, TRUE);
        std::vector<JSAMPLE> row(std::size_t(width) * 3, 0);
        while (info.next_scanline < info.image_height) {
            JSAMPROW pointer = row.data();
            jpeg_write_scanlines(&info, &pointer, 1);
        }
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        std::fclose(file);
    }

    static void writeBlackBmp(const QString &path, int width, int height)
    {
        const quint32 rowBytes = quint32((width * 3 + 3) / 4 * 4);
        QByteArray header(54, '\0');
        auto put32 = [&header](int at, quint32 value) {
            for (int i = 0; i < 4; ++i)
                header[at + i] = char(value >> (8 * i));
        };
        header[0] = 'B';
        header[1] = 'M';
        put32(2, 54 + rowBytes * quint32(height));
        put32(10, 54);
        put32(14, 40);
        put32(18, quint32(width));
        put32(22, quint32(height));
        header[26] = 1;
        header[28] = 24;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(header);
        const QByteArray rows(qsizetype(rowBytes) * 100, '\0');
        for (int y = 0; y < height; y += 100)
            file.write(rows.constData(), qint64(rowBytes) * std::min(100, height - y));
    }
};

HugePictures &pictures()
{
    static HugePictures made;
    return made;
}

// One thumbnail made with an empty cache (but for the planted one). Arg:
// 0 planted PNG in the cache, 1 JPEG, 2 BMP, 3 PNG picture, 4 normal BMP.
void BM_ThumbnailOfHugePicture(benchmark::State &state)
{
    HugePictures &made = pictures();
    const QString picture = QList<QString>{made.normalBmp, made.hugeJpeg, made.hugeBmp, made.hugePng,
                                           made.normalBmp}[int(state.range(0))];
    double peak = 0;
    QSize size;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(made.cache).removeRecursively();
        if (state.range(0) == 0) {
            const QString stored = velisto::normalThumbnailPath(made.cache, picture);
            QDir().mkpath(QFileInfo(stored).path());
            QFile::copy(made.plantedPng, stored);
        }
        const PeakAboveStart measured;
        state.ResumeTiming();
        size = velisto::cachedThumbnail(made.cache, picture).size();
        peak = std::max(peak, measured.megabytes());
    }
    state.counters["peak_MB"] = peak;
    state.counters["thumbnail_width"] = size.width(); // 0: refused
}
BENCHMARK(BM_ThumbnailOfHugePicture)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// For comparison, the way thumbnails were made before: the whole picture
// decoded, then scaled. Arg: 1 JPEG, 2 BMP.
void BM_ThumbnailFromWholePicture(benchmark::State &state)
{
    HugePictures &made = pictures();
    const QString picture = state.range(0) == 1 ? made.hugeJpeg : made.hugeBmp;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const PeakAboveStart measured;
        state.ResumeTiming();
        benchmark::DoNotOptimize(velisto::scaledThumbnail(velisto::loadPicture(picture)));
        peak = std::max(peak, measured.megabytes());
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_ThumbnailFromWholePicture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

// One thumbnail of a 640 x 480 data-set picture with a photograph's detail
// (noise in every channel) made and written to the desktop's cache, as the
// picker does for each set the first time: the PNG's compression is most
// of the writing.
void BM_ThumbnailStored(benchmark::State &state)
{
    QTemporaryDir folder;
    QImage picture(640, 480, QImage::Format_RGB888);
    std::uint32_t noise = 2463534242u;
    for (int y = 0; y < picture.height(); ++y) {
        uchar *row = picture.scanLine(y);
        for (int x = 0; x < picture.width() * 3; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            row[x] = uchar((x / 3 + y) / 5 + noise % 40);
        }
    }
    const QString path = folder.filePath(QStringLiteral("Anna.bmp"));
    velisto::savePictureBmp(picture, path);
    const QString cache = folder.filePath(QStringLiteral("thumbnails"));
    for (auto _ : state) {
        state.PauseTiming();
        QDir(cache).removeRecursively();
        state.ResumeTiming();
        benchmark::DoNotOptimize(velisto::cachedThumbnail(cache, path));
    }
    state.counters["png_bytes"] = double(QFileInfo(velisto::normalThumbnailPath(cache, path)).size());
}
BENCHMARK(BM_ThumbnailStored)->Unit(benchmark::kMillisecond);

} // namespace
