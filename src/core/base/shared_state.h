#pragma once
// The data every window reads and writes: one object, created at start-up
// and handed to each window by reference. Per-chakra arrays are indexed 1..7
// (entry 0 unused); aura points and colours 0..8 (0 bottom edge, 8 top edge).
// Texts are Windows-1252 bytes, exactly as the files hold them.
#include "base/random_generator.h"
#include "base/startup_notices.h"
#include "files/settings_file_memory.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace velisto {

constexpr int kChakraCount = 7;
constexpr int kAuraPointCount = 9;
constexpr int kQuestionSetCount = 7;

struct QuestionSet {
    std::array<QByteArray, kChakraCount + 1> Questions; // 1..7, question k belongs to chakra k
    QByteArray Title;
};

struct AuraPointXY {
    std::uint16_t X = 0;
    std::uint16_t Y = 0;
    bool operator==(const AuraPointXY &) const = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb &) const = default;
};

// The text a random start stores in all seven chakra texts.
QByteArray RandomNotice();

struct SharedState {
    QString AppDir;                                           // data root, no trailing separator
    QByteArray PhotoFileName;                                 // settings line 1 as read
    std::array<std::int32_t, kChakraCount + 1> ChakraColor{}; // 0x00BBGGRR
    std::array<AuraPointXY, kAuraPointCount> AuraPoint{};
    std::array<Rgb, kAuraPointCount> AuraColor{};
    std::uint8_t QuestionSetNo = 0;
    std::array<QuestionSet, kQuestionSetCount + 1> QuestionSets{}; // 1..7
    std::array<std::uint8_t, kChakraCount + 1> ChakraIntensity{};  // percent
    std::array<QByteArray, kChakraCount + 1> ChakraText{};
    QByteArray PersonName;
    QByteArray RecordDate;
    QByteArray RecordTime;
    std::uint8_t FreshOpen = 0;

    // The picture file of the data set shown, once it is loaded or saved;
    // empty for a new aura not saved yet.
    QString DataSetPath;
    // The practitioner's note on that visit; a note written before the set
    // is saved waits here and is saved with it.
    QString VisitNote;

    // The photo dialog's current file name, which the settings file writes
    // as line 1; empty until the photo dialog was opened this run.
    QByteArray PhotoDialogFileName;
    // What the settings file keeps of itself between a load and a save; it
    // travels with the state, since the main window loads the file and
    // other windows save it.
    SettingsFileMemory SettingsFile;

    RandomGenerator Random;

    // What the start has to tell the user, shown in one message once the
    // main window is up (ProgramWindows::showStartupNotices).
    StartupNotices Notices;

    // The active question set, with QuestionSetNo kept in 1..7.
    QuestionSet &activeQuestionSet();
};

} // namespace velisto
