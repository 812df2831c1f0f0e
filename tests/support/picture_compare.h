#pragma once
// The tests' one exact comparison of two pictures, a Qt Test check as
// Krita's and Gwenview's test utilities have it: a failure names the first
// differing pixel and both colours (or both sizes, or both formats) and saves
// both pictures as PNG files in the test's working folder, which CTest makes
// the build's tests folder.
//
// Two pictures are the same when their sizes, their formats and the colour
// of every pixel as QImage::pixel reads it (#AARRGGBB) are the same. So the
// unused alpha byte of an RGB32 picture, a colour space or a device pixel
// ratio make no difference, but a format does, even with the same pixels:
// the program holds its pictures in a format on purpose (RGB888 or RGB32),
// so a test that means only the colours converts one side to the other's
// format, where the reader sees it.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMetaEnum>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <utility>

// A colour as a failure shows it: #AARRGGBB.
inline QString pixelText(QRgb pixel)
{
    return QLatin1Char('#') + QStringLiteral("%1").arg(pixel, 8, 16, QLatin1Char('0')).toUpper();
}

inline QString formatName(QImage::Format format)
{
    return QString::fromLatin1(QMetaEnum::fromType<QImage::Format>().valueToKey(format));
}

// Where two pictures of one size first differ in a pixel, and in how many
// pixels they differ (none: their colours are the same).
struct PixelDifference {
    qsizetype count = 0;
    QPoint first;
    QRgb actual = 0;
    QRgb expected = 0;
};

inline PixelDifference pixelDifference(const QImage &actual, const QImage &expected)
{
    // ARGB32 holds every pixel as QImage::pixel reads it, whatever the format.
    const QImage actualColours = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage expectedColours = expected.convertToFormat(QImage::Format_ARGB32);
    PixelDifference difference;
    for (int y = 0; y < actualColours.height(); ++y) {
        const auto *actualRow = reinterpret_cast<const QRgb *>(actualColours.constScanLine(y));
        const auto *expectedRow = reinterpret_cast<const QRgb *>(expectedColours.constScanLine(y));
        for (int x = 0; x < actualColours.width(); ++x) {
            if (actualRow[x] == expectedRow[x])
                continue;
            if (difference.count == 0)
                difference = {0, QPoint(x, y), actualRow[x], expectedRow[x]};
            ++difference.count;
        }
    }
    return difference;
}

// Why the two pictures differ, as a test failure says it, or an empty text
// when they are the same. The names say which picture is which.
inline QString pictureDifference(const QImage &actual, const QImage &expected,
                                 const QString &actualName = QStringLiteral("actual"),
                                 const QString &expectedName = QStringLiteral("expected"))
{
    auto failure = [&](const QString &headline, const QString &actualValue, const QString &expectedValue) {
        return headline
               + QStringLiteral("\n   Actual   (%1): %2\n   Expected (%3): %4")
                     .arg(actualName, actualValue, expectedName, expectedValue);
    };
    auto sizeText = [](const QImage &picture) {
        return picture.isNull() ? QStringLiteral("null picture")
                                : QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());
    };
    if (actual.isNull() && expected.isNull())
        return QString();
    if (actual.size() != expected.size() || actual.isNull() || expected.isNull())
        return failure(QStringLiteral("Compared pictures differ in size."), sizeText(actual), sizeText(expected));

    const bool sameFormat = actual.format() == expected.format();
    if (sameFormat && actual == expected)
        return QString();
    const PixelDifference pixels = pixelDifference(actual, expected);
    if (pixels.count == 0 && sameFormat)
        return QString();
    if (pixels.count == 0)
        return failure(QStringLiteral("Compared pictures differ in format; their pixels are the same."),
                       formatName(actual.format()), formatName(expected.format()));
    QString headline = QStringLiteral("Compared pictures differ at pixel (%1, %2), the first of %3 of %4 pixels")
                           .arg(pixels.first.x())
                           .arg(pixels.first.y())
                           .arg(pixels.count)
                           .arg(qsizetype(actual.width()) * actual.height());
    QString actualValue = pixelText(pixels.actual);
    QString expectedValue = pixelText(pixels.expected);
    if (!sameFormat) {
        headline += QStringLiteral(", and in format");
        actualValue += QStringLiteral(", ") + formatName(actual.format());
        expectedValue += QStringLiteral(", ") + formatName(expected.format());
    }
    return failure(headline + QLatin1Char('.'), actualValue, expectedValue);
}

// The start of the names of the files a failed comparison saves: the test
// program (all of them share one folder), the test function, its data tag and
// the case, in letters, digits, '-' and '_' only.
inline QString pictureFileStem(const QString &what)
{
    QStringList parts;
    for (const QString &part : {QCoreApplication::applicationName(), QString::fromUtf8(QTest::currentTestFunction()),
                                QString::fromUtf8(QTest::currentDataTag()), what})
        if (!part.isEmpty())
            parts << part;
    QString stem = parts.join(QLatin1Char('_'));
    for (QChar &character : stem)
        if (!(character.unicode() < 128 && character.isLetterOrNumber()) && character != QLatin1Char('-'))
            character = QLatin1Char('_');
    return stem;
}

// Compares two pictures. When they differ, saves both in the current folder
// as STEM_actual.png and STEM_expected.png and returns the failure message,
// which says where they are; else returns an empty text. `what` names the
// case within the test function, for a check in a loop.
inline QString comparePictures(const QImage &actual, const QImage &expected, const QString &actualName,
                               const QString &expectedName, const QString &what = QString())
{
    const QString difference = pictureDifference(actual, expected, actualName, expectedName);
    if (difference.isEmpty())
        return difference;
    QString failure = what.isEmpty() ? difference : what + QStringLiteral(": ") + difference;
    const QString stem = QDir::current().absoluteFilePath(pictureFileStem(what));
    for (const auto &[picture, role] : {std::pair{&actual, "Actual"}, std::pair{&expected, "Expected"}}) {
        const QString path = stem + QLatin1Char('_') + QString::fromLatin1(role).toLower() + QStringLiteral(".png");
        const QString saved = picture->isNull()            ? QStringLiteral("null, not saved")
                              : picture->save(path, "PNG") ? QStringLiteral("saved as ") + path
                                                           : QStringLiteral("could not be saved as ") + path;
        failure += QStringLiteral("\n   %1 %2").arg(QString::fromLatin1(role), saved);
    }
    return failure;
}

// Fails the running test at this line, as QCOMPARE does, when the two
// pictures differ. An optional third argument names the case within the test
// function (a row checked in a loop): it leads the message and goes into the
// names of the saved files.
#define COMPARE_PICTURES(actual, expected, ...)                                                                        \
    do {                                                                                                               \
        const QString pictureFailure_ = comparePictures((actual), (expected), QStringLiteral(#actual),                 \
                                                        QStringLiteral(#expected) __VA_OPT__(, ) __VA_ARGS__);         \
        if (!QTest::compare_helper(pictureFailure_.isEmpty(), pictureFailure_.toUtf8().constData(), #actual,           \
                                   #expected, __FILE__, __LINE__))                                                     \
            return;                                                                                                    \
    } while (false)
