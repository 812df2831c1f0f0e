#pragma once
// The command line of velisto-render, read into plain values. Arguments are
// taken as UTF-8.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

struct RenderOptions {
    QString photoPath;
    QString outputPath;
    QPoint chakra6;
    QPoint chakra1;
    std::optional<std::array<int, 7>> intensities;   // chakras 1..7
    std::optional<std::array<std::int32_t, 7>> colours; // chakras 1..7, 0x00BBGGRR
    bool random = false;
    std::optional<std::uint64_t> seed;
    std::optional<QString> name;
    std::optional<QString> date;
    std::optional<QString> time;
    std::optional<QString> chartPath; // where the evaluation chart goes, if wanted
    bool helpWanted = false;
};

// The usage text, in German.
QString renderUsage();

// Reads the arguments (without the program name). Returns the options, or
// sets `problem` to a German sentence saying what is wrong.
std::optional<RenderOptions> parseRenderOptions(const QStringList &arguments, QString &problem);
