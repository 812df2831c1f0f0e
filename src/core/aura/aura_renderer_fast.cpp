// Why this is fast and still exact:
// - Glow: a glow pixel is min(255, Round(rowColour * u) + Round(pixel * t)),
//   where t and u depend only on the distance dx from the axis. With AVX-512
//   both products are computed eight bytes at a time in double precision,
//   exactly as the literal renderer computes them, and rounded by the
//   processor's default rounding (nearest, halves to even: Round). Without it
//   both roundings are looked up in two 256-entry tables per |dx|, built with
//   the same expressions. Each row is painted by exactly one band (the first
//   that reaches it), so rows are independent and are shared out among
//   threads.
// - Head disc: pass r blends a pixel by f_r(o, c) = min(255, Round(o * v_r) +
//   Round(c * e_r)), o from the photograph, c from the working picture. A
//   pixel is blended in every pass from its first pass r0 up to the last, so
//   its result is T_r0(o, c), the composition of f_r0 ... f_R2. These 256x256
//   tables are built from the last pass backwards, one pass at a time
//   (T_r = T_r+1 after f_r), and applied to the ring of pixels whose first
//   pass is r. The pixels on the two axes through chakra 6 are blended twice
//   per pass (four times at the centre); they are few and computed directly.
#include "aura/aura_renderer_fast.h"

#include "aura/aura_renderer.h"
#include "aura/aura_renderer_rules.h"
#include "base/error.h"
#include "base/usable_cores.h"
#include "pictures/picture_allocation.h"

#include <algorithm>
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif
#include <cstring>
#include <thread>
#include <vector>

namespace velisto {
namespace {

struct GlowRow {
    bool painted = false;
    Rgb colour;
};

// Which rows the eight bands paint, and in which colour: the bands' loop
// without the pixels.
std::vector<GlowRow> planGlowRows(const SharedState &state, int height)
{
    std::vector<GlowRow> rows(height);
    const auto &point = state.AuraPoint;
    auto Y = [&](int k) { return static_cast<int>(point[k].Y); };
    auto half = [](int span) { return static_cast<int>(Round(span / 2.0)); };
    int firstFreeRow = 0;
    auto band = [&](int k, int p, int n, int D1, int D2) {
        const Rgb Cp = state.AuraColor[p];
        const Rgb Cc = state.AuraColor[k];
        const Rgb Cn = state.AuraColor[n];
        const int Yp = Y(p);
        const int Yc = Y(k);
        int y = Yc - D1;
        for (; y <= Yc + D2; ++y) {
            if (y < firstFreeRow || y < 0 || y >= height)
                continue;
            GlowRow &row = rows[y];
            row.painted = true;
            row.colour.red = bandRowComponent(y, Cp.red, Cc.red, Cn.red, Yp, Yc, D1, D2);
            row.colour.green = bandRowComponent(y, Cp.green, Cc.green, Cn.green, Yp, Yc, D1, D2);
            row.colour.blue = bandRowComponent(y, Cp.blue, Cc.blue, Cn.blue, Yp, Yc, D1, D2);
        }
        firstFreeRow = y;
    };
    band(8, 8, 7, half(Y(8) - Y(8)), half(Y(7) - Y(8)));
    for (int k = 7; k >= 2; --k)
        band(k, k + 1, k - 1, half(Y(k) - Y(k + 1)), half(Y(k - 1) - Y(k)));
    band(1, 2, 0, half(Y(1) - Y(2)), Y(0) - Y(1));
    return rows;
}

// Per |dx|: 256 entries Round(value * u), then 256 entries Round(value * t).
std::vector<std::uint8_t> glowTables(int halfWidth)
{
    std::vector<std::uint8_t> tables(static_cast<std::size_t>(halfWidth + 1) * 512);
    if (halfWidth == 0)
        return tables; // no glow at all (see paintGlowRows)
    for (int dx = 0; dx <= halfWidth; ++dx) {
        const double t = glowPhotoWeight(dx, halfWidth);
        const double u = 1 - t;
        std::uint8_t *table = tables.data() + static_cast<std::size_t>(dx) * 512;
        for (int value = 0; value < 256; ++value) {
            table[value] = static_cast<std::uint8_t>(Round(value * u));
            table[256 + value] = static_cast<std::uint8_t>(Round(value * t));
        }
    }
    return tables;
}

struct PictureView {
    const uchar *photo;
    qsizetype photoStride;
    uchar *work;
    qsizetype workStride;
    int width;
    int height;
};

struct GlowJob {
    PictureView view;
    const std::vector<GlowRow> *rows;
    int xc;
    int halfWidth;
    int first; // the glow's columns within the picture
    int last;
    bool painted(int y) const { return (*rows)[y].painted; }
};

// Copies rows [rowBegin, rowEnd) of the photograph where no glow goes: the
// rows no band paints and the columns beside the glow.
void copyOutsideGlow(const GlowJob &job, bool glow, int rowBegin, int rowEnd)
{
    const PictureView &view = job.view;
    const qsizetype rowBytes = static_cast<qsizetype>(view.width) * 3;
    for (int y = rowBegin; y < rowEnd; ++y) {
        const uchar *source = view.photo + y * view.photoStride;
        uchar *target = view.work + y * view.workStride;
        if (!glow || !job.painted(y)) {
            std::memcpy(target, source, rowBytes);
            continue;
        }
        std::memcpy(target, source, static_cast<std::size_t>(job.first) * 3);
        std::memcpy(target + (job.last + 1) * 3, source + (job.last + 1) * 3,
                    static_cast<std::size_t>(view.width - 1 - job.last) * 3);
    }
}

// The glow from the per-|dx| tables, column block by column block, so the
// tables of one block stay in the nearest cache while all rows pass.
void paintGlowPortable(const GlowJob &job, const std::vector<std::uint8_t> &tables, int rowBegin, int rowEnd)
{
    const PictureView &view = job.view;
    constexpr int kBlockColumns = 32;
    for (int blockFirst = job.first; blockFirst <= job.last; blockFirst += kBlockColumns) {
        const int blockLast = std::min(job.last, blockFirst + kBlockColumns - 1);
        for (int y = rowBegin; y < rowEnd; ++y) {
            if (!job.painted(y))
                continue;
            const Rgb colour = (*job.rows)[y].colour;
            const uchar *in = view.photo + y * view.photoStride + 3 * blockFirst;
            uchar *out = view.work + y * view.workStride + 3 * blockFirst;
            for (int x = blockFirst; x <= blockLast; ++x, in += 3, out += 3) {
                const int dx = x > job.xc ? x - job.xc : job.xc - x;
                const std::uint8_t *table = tables.data() + static_cast<std::size_t>(dx) * 512;
                out[0] = static_cast<uchar>(std::min(255, table[colour.red] + table[256 + in[0]]));
                out[1] = static_cast<uchar>(std::min(255, table[colour.green] + table[256 + in[1]]));
                out[2] = static_cast<uchar>(std::min(255, table[colour.blue] + table[256 + in[2]]));
            }
        }
    }
}

// The weights t and u = 1 - t of every byte of the glow's columns (three per
// pixel), computed as the literal renderer computes them.
struct ByteWeights {
    std::vector<double> t;
    std::vector<double> u;
};

ByteWeights byteWeights(const GlowJob &job)
{
    ByteWeights weights;
    const std::size_t bytes = static_cast<std::size_t>(job.last - job.first + 1) * 3;
    weights.t.resize(bytes);
    weights.u.resize(bytes);
    for (int x = job.first; x <= job.last; ++x) {
        const double t = glowPhotoWeight(x - job.xc, job.halfWidth);
        const double u = 1 - t;
        for (int channel = 0; channel < 3; ++channel) {
            weights.t[static_cast<std::size_t>(x - job.first) * 3 + channel] = t;
            weights.u[static_cast<std::size_t>(x - job.first) * 3 + channel] = u;
        }
    }
    return weights;
}

#if defined(__GNUC__) && defined(__x86_64__)
#define VELISTO_HAVE_AVX512_KERNELS 1
// The glow in double precision, eight bytes at a time: the products are the
// literal renderer's, the conversion rounds to nearest with halves to even
// (the processor's default rounding, as Round), and the saturating narrowing
// to bytes stores a sum above 255 as 255.
__attribute__((target("avx2,avx512f,avx512vl"))) void paintGlowAvx512(const GlowJob &job, const ByteWeights &weights,
                                                                      int rowBegin, int rowEnd)
{
    const PictureView &view = job.view;
    constexpr int kBlockBytes = 3 * 128; // 128 pixels: 6 KB of weights stay in the nearest cache
    const int glowBytes = (job.last - job.first + 1) * 3;
    for (int blockBegin = 0; blockBegin < glowBytes; blockBegin += kBlockBytes) {
        const int blockEnd = std::min(glowBytes, blockBegin + kBlockBytes);
        for (int y = rowBegin; y < rowEnd; ++y) {
            if (!job.painted(y))
                continue;
            const Rgb colour = (*job.rows)[y].colour;
            const double channel[3] = {double(colour.red), double(colour.green), double(colour.blue)};
            // The row colour of eight bytes in a row starting at channel 0, 1 or 2.
            __m512d rowColour[3];
            for (int phase = 0; phase < 3; ++phase) {
                alignas(64) double lanes[8];
                for (int i = 0; i < 8; ++i)
                    lanes[i] = channel[(phase + i) % 3];
                rowColour[phase] = _mm512_load_pd(lanes);
            }
            const uchar *in = view.photo + y * view.photoStride + 3 * job.first;
            uchar *out = view.work + y * view.workStride + 3 * job.first;
            int b = blockBegin;
            for (; b + 8 <= blockEnd; b += 8) {
                const __m512d pixel = _mm512_cvtepi32_pd(
                    _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(in + b))));
                const __m256i photoPart = _mm512_cvtpd_epi32(
                    _mm512_mul_pd(pixel, _mm512_loadu_pd(weights.t.data() + b)));
                const __m256i glowPart = _mm512_cvtpd_epi32(
                    _mm512_mul_pd(rowColour[b % 3], _mm512_loadu_pd(weights.u.data() + b)));
                _mm_storel_epi64(reinterpret_cast<__m128i *>(out + b),
                                 _mm256_cvtusepi32_epi8(_mm256_add_epi32(photoPart, glowPart)));
            }
            for (; b < blockEnd; ++b) {
                const long long sum = Round(channel[b % 3] * weights.u[b]) + Round(in[b] * weights.t[b]);
                out[b] = ClampByte(sum);
            }
        }
    }
}

bool avx512GlowAvailable()
{
    static const bool available = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f")
                                  && __builtin_cpu_supports("avx512vl");
    return available;
}
#endif

template <typename Work>
void runOnThreads(unsigned threadCount, int itemCount, const Work &work)
{
    threadCount = std::max(1u, std::min<unsigned>(threadCount, static_cast<unsigned>(std::max(1, itemCount))));
    std::vector<std::thread> helpers;
    for (unsigned part = 1; part < threadCount; ++part) {
        const int begin = static_cast<int>(static_cast<long long>(itemCount) * part / threadCount);
        const int end = static_cast<int>(static_cast<long long>(itemCount) * (part + 1) / threadCount);
        helpers.emplace_back([&work, begin, end] { work(begin, end); });
    }
    work(0, static_cast<int>(static_cast<long long>(itemCount) / threadCount));
    for (std::thread &helper : helpers)
        helper.join();
}

// One step of the head disc's composites for the photograph values
// oBegin .. oBegin + span - 1: current[o][c] = later[o][min(255, V[o] + E[c])],
// where pass holds V[o] = Round(o * v) at [0..255] and E[c] = Round(c * e) at
// [256..511].
void composePassPortable(const std::uint8_t *later, std::uint8_t *current, const std::uint8_t *pass, int oBegin,
                         int span)
{
    for (int o = 0; o < span; ++o) {
        const int keep = pass[oBegin + o];
        const std::uint8_t *laterRow = later + o * 256;
        std::uint8_t *row = current + o * 256;
        for (int c = 0; c < 256; ++c)
            row[c] = laterRow[std::min(255, keep + pass[256 + c])];
    }
}

#ifdef VELISTO_HAVE_AVX512_KERNELS
// The same step with AVX-512 VBMI byte permutes: a saturating byte add gives
// min(255, a + b) exactly, and two two-register permutes look up all 256
// entries of a composite row, 64 at a time.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void
composePassVbmi(const std::uint8_t *later, std::uint8_t *current, const std::uint8_t *pass, int oBegin, int span)
{
    __m512i photoShare[4];
    for (int q = 0; q < 4; ++q)
        photoShare[q] = _mm512_loadu_si512(pass + 256 + 64 * q);
    for (int o = 0; o < span; ++o) {
        const __m512i keep = _mm512_set1_epi8(static_cast<char>(pass[oBegin + o]));
        const std::uint8_t *laterRow = later + o * 256;
        const __m512i l0 = _mm512_loadu_si512(laterRow);
        const __m512i l1 = _mm512_loadu_si512(laterRow + 64);
        const __m512i l2 = _mm512_loadu_si512(laterRow + 128);
        const __m512i l3 = _mm512_loadu_si512(laterRow + 192);
        std::uint8_t *row = current + o * 256;
        for (int q = 0; q < 4; ++q) {
            const __m512i index = _mm512_adds_epu8(keep, photoShare[q]);
            const __m512i low = _mm512_permutex2var_epi8(l0, index, l1);
            const __m512i high = _mm512_permutex2var_epi8(l2, index, l3);
            const __mmask64 upperHalf = _mm512_movepi8_mask(index);
            _mm512_storeu_si512(row + 64 * q, _mm512_mask_blend_epi8(upperHalf, low, high));
        }
    }
}

bool vbmiAvailable()
{
    static const bool available = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
                                  && __builtin_cpu_supports("avx512vbmi");
    return available;
}
#endif

using ComposePass = void (*)(const std::uint8_t *, std::uint8_t *, const std::uint8_t *, int, int);

ComposePass composePassFor(RenderKernel kernel)
{
#ifdef VELISTO_HAVE_AVX512_KERNELS
    if (kernel == RenderKernel::Automatic && vbmiAvailable())
        return composePassVbmi;
#endif
    (void)kernel;
    return composePassPortable;
}

class HeadDisc {
public:
    HeadDisc(const PictureView &view, int x6, int y6, int radius, RenderKernel kernel)
        : m_view(view), m_x6(x6), m_y6(y6), m_radius(radius), m_composePass(composePassFor(kernel))
    {
        // Pass r's two roundings: Round(o * v_r) at [r][0..255], Round(c * e_r) at [r][256..511].
        m_blend.resize(static_cast<std::size_t>(radius + 1) * 512);
        for (int r = 1; r <= radius; ++r) {
            const double e = headKeepWeight(r, radius);
            const double v = 1 - e;
            std::uint8_t *table = passTable(r);
            for (int value = 0; value < 256; ++value) {
                table[value] = static_cast<std::uint8_t>(Round(value * v));
                table[256 + value] = static_cast<std::uint8_t>(Round(value * e));
            }
        }
    }

    void paint(unsigned threadCount)
    {
        blendAxes();
        blendRings(threadCount);
    }

private:
    std::uint8_t *passTable(int r) { return m_blend.data() + static_cast<std::size_t>(r) * 512; }

    std::uint8_t blendOnce(int r, std::uint8_t o, std::uint8_t c)
    {
        const std::uint8_t *table = passTable(r);
        return static_cast<std::uint8_t>(std::min(255, table[o] + table[256 + c]));
    }

    bool inside(long long x, long long y) const { return x >= 0 && y >= 0 && x < m_view.width && y < m_view.height; }

    // A pixel blended `times` times in every pass from firstPass to the last.
    void blendDirectly(long long x, long long y, int firstPass, int times)
    {
        if (!inside(x, y))
            return;
        const uchar *o = m_view.photo + y * m_view.photoStride + 3 * x;
        uchar *c = m_view.work + y * m_view.workStride + 3 * x;
        for (int channel = 0; channel < 3; ++channel) {
            std::uint8_t value = c[channel];
            for (int r = firstPass; r <= m_radius; ++r)
                for (int n = 0; n < times; ++n)
                    value = blendOnce(r, o[channel], value);
            c[channel] = value;
        }
    }

    void blendAxes()
    {
        blendDirectly(m_x6, m_y6, 1, 4);
        for (int d = 1; d <= m_radius; ++d) {
            blendDirectly(m_x6 + d, m_y6, d, 2);
            blendDirectly(m_x6 - d, m_y6, d, 2);
            blendDirectly(m_x6, m_y6 - d, d, 2);
            blendDirectly(m_x6, m_y6 + d, d, 2);
        }
    }

    // The pixels off both axes, ring by ring from the outermost first pass
    // inwards, each with the composite of all its passes. The composites of
    // different photograph values o are independent, and so are the rows.
    // Where building them is cheap (the VBMI kernel builds all 65,536 of a
    // pass in about a microsecond), each thread builds all of them and
    // applies them to its own rows, so that every ring pixel is walked once.
    // Otherwise each thread builds and applies them for its own range of o,
    // channel by channel, walking every ring pixel.
    void blendRings(unsigned threadCount)
    {
        if (m_composePass == composePassPortable)
            runOnThreads(threadCount, 256, [this](int oBegin, int oEnd) { blendRingsFor(oBegin, oEnd, 1, m_radius); });
        else
            runOnThreads(threadCount, m_radius,
                         [this](int rowBegin, int rowEnd) { blendRingsFor(0, 256, rowBegin + 1, rowEnd); });
    }

    // Rows firstRow to lastRow above and below the middle (j), values o from
    // oBegin to oEnd - 1.
    void blendRingsFor(int oBegin, int oEnd, int firstRow, int lastRow)
    {
        const int span = oEnd - oBegin;
        if (span <= 0)
            return;
        std::vector<std::uint8_t> later(static_cast<std::size_t>(span) * 256);
        std::vector<std::uint8_t> current(static_cast<std::size_t>(span) * 256);
        for (int o = 0; o < span; ++o)
            for (int c = 0; c < 256; ++c)
                later[o * 256 + c] = static_cast<std::uint8_t>(c);
        for (int r = m_radius; r >= 1; --r) {
            m_composePass(later.data(), current.data(), passTable(r), oBegin, span);
            auto apply = [&](long long x, long long y) {
                if (!inside(x, y))
                    return;
                const uchar *o = m_view.photo + y * m_view.photoStride + 3 * x;
                uchar *c = m_view.work + y * m_view.workStride + 3 * x;
                for (int channel = 0; channel < 3; ++channel) {
                    const int own = o[channel] - oBegin;
                    if (own >= 0 && own < span)
                        c[channel] = current[own * 256 + c[channel]];
                }
            };
            for (int j = firstRow; j <= std::min(r - 1, lastRow); ++j) {
                const int from = headRowHalfLength(r - 1, j) + 1;
                const int to = headRowHalfLength(r, j);
                for (int i = from; i <= to; ++i) {
                    apply(m_x6 + i, m_y6 - j);
                    apply(m_x6 - i, m_y6 - j);
                    apply(m_x6 + i, m_y6 + j);
                    apply(m_x6 - i, m_y6 + j);
                }
            }
            std::swap(later, current);
        }
    }

    PictureView m_view;
    long long m_x6;
    long long m_y6;
    int m_radius;
    ComposePass m_composePass;
    std::vector<std::uint8_t> m_blend;
};

} // namespace

QImage renderAuraFast(const QImage &photoIn, SharedState &state, unsigned threadCount, RenderKernel kernel)
{
    const QImage photo = photoIn.format() == QImage::Format_RGB888 ? photoIn
                                                                   : photoIn.convertToFormat(QImage::Format_RGB888);
    const int W = prepareAuraPoints(state, photo.width(), photo.height());
    const auto &point = state.AuraPoint;
    const int Xm = point[6].X;

    QImage work = newRgb888Picture(photo.width(), photo.height());
    if (work.isNull())
        throw Error(QStringLiteral("Für das Aurabild reicht der Arbeitsspeicher nicht."));
    const PictureView view{photo.constBits(),   photo.bytesPerLine(), work.bits(),
                           work.bytesPerLine(), photo.width(),        photo.height()};

    const std::vector<GlowRow> rows = planGlowRows(state, photo.height());
    const GlowJob glow{view, &rows, Xm, W, std::max(0, Xm - W), std::min(photo.width() - 1, Xm + W)};
    const bool anyGlow = W > 0 && glow.first <= glow.last;
    bool vectorGlow = false;
#ifdef VELISTO_HAVE_AVX512_KERNELS
    vectorGlow = anyGlow && kernel == RenderKernel::Automatic && avx512GlowAvailable();
#endif
    std::vector<std::uint8_t> tables;
    ByteWeights weights;
    if (anyGlow && vectorGlow)
        weights = byteWeights(glow);
    else if (anyGlow)
        tables = glowTables(W);
    runOnThreads(threadCount, photo.height(), [&](int begin, int end) {
        copyOutsideGlow(glow, anyGlow, begin, end);
        if (!anyGlow)
            return;
#ifdef VELISTO_HAVE_AVX512_KERNELS
        if (vectorGlow) {
            paintGlowAvx512(glow, weights, begin, end);
            return;
        }
#endif
        paintGlowPortable(glow, tables, begin, end);
    });

    const int R2 = headRadius(point[5].Y, point[7].Y);
    if (R2 > 0 && W > 0) // without a glow the photograph stays as it is
        HeadDisc(view, point[6].X, point[6].Y, R2, kernel).paint(threadCount);
    return work;
}

QString renderKernelName(RenderKernel kernel)
{
    bool vectorGlow = false;
    bool vectorDisc = false;
#ifdef VELISTO_HAVE_AVX512_KERNELS
    vectorGlow = kernel == RenderKernel::Automatic && avx512GlowAvailable();
    vectorDisc = composePassFor(kernel) == composePassVbmi;
#endif
    if (vectorGlow && vectorDisc)
        return QStringLiteral("AVX-512");
    if (!vectorGlow && !vectorDisc)
        return QStringLiteral("portabel");
    return vectorGlow ? QStringLiteral("AVX-512 für das Leuchten, portabel für die Kopfscheibe")
                      : QStringLiteral("portabel für das Leuchten, AVX-512 VBMI für die Kopfscheibe");
}

QImage renderAura(const QImage &photo, SharedState &state)
{
    // As many helpers as the process has CPUs to run them on: more only
    // wait for each other, and each walks every ring pixel once.
    return renderAuraFast(photo, state, static_cast<unsigned>(usableCores()));
}

} // namespace velisto
