#pragma once
// The traditional chakra colours the program ships with (1 red .. 7 violet),
// as they stand in the shipped settings file: colours of the palette the
// colour chooser shows.
#include <QColor>
#include <array>

namespace content {

inline QColor traditionalChakraColour(int k)
{
    static const std::array<QColor, 8> colours = {
        QColor(0, 0, 0),   QColor(255, 0, 0),    QColor(255, 126, 0), QColor(255, 255, 0),
        QColor(0, 255, 0), QColor(64, 191, 255), QColor(75, 0, 255),  QColor(180, 0, 255),
    };
    return colours[static_cast<std::size_t>(k)];
}

} // namespace content
