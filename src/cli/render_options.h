#pragma once
// The command line of velisto-render, read into plain values. Arguments are
// taken as UTF-8.
#include "pictures/picture_writer.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

struct RenderOptions {
    enum class Request { Render, Suggest, Backup, Restore, Help, Version };
    Request request = Request::Render;

    QStringList photoPaths;      // one or more photographs, in the given order
    QString output;              // the aura picture, or the folder for all results
    bool outputIsFolder = false; // "-o ORDNER/" or an existing folder
    velisto::PictureFormat folderFormat = velisto::PictureFormat::Bmp; // the results' format in a folder
    int jpegQuality = velisto::kDefaultJpegQuality;
    QString dataRoot;          // absolute; the current folder unless given
    std::optional<QRect> crop; // the part of the photograph to render; the chakras are in its pixels
    bool suggested = false;    // --auto: the finder's frame and chakras for each photograph
    QPoint chakra6;
    QPoint chakra1;
    std::optional<std::array<int, 7>> intensities;      // chakras 1..7
    std::optional<std::array<std::int32_t, 7>> colours; // chakras 1..7, 0x00BBGGRR
    bool random = false;
    std::optional<std::uint64_t> seed;
    std::optional<QString> name;
    std::optional<QString> date;
    std::optional<QString> time;
    std::optional<QString> chartPath; // where the evaluation chart goes, if wanted
    std::optional<QString> pagePath;  // where the printed page goes as a PDF, if wanted; the output folder for several
    bool handout = false;             // --handout: the page "Ihre Chakren" after the printed page
    QString archivePath;              // --backup and --restore: the archive
    QString restoreFolder;            // --restore: the new, empty folder
    std::optional<QString> passwordFile; // its first line is the archive's password

    // The colours come from the settings file: neither --colours nor --random.
    bool needsSettingsColours() const { return !random && !colours; }
};

// The usage text, in German.
QString renderUsage();

// Reads the arguments (without the program name). Returns the options, or
// sets `problem` to a German sentence saying what is wrong.
std::optional<RenderOptions> parseRenderOptions(const QStringList &arguments, QString &problem);
