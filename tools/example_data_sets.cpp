/*
 * Creates two complete example recordings without user input. For each session it renders an aura,
 * adds person, date, time and question texts to the state that rendering left behind, then writes
 * the picture and hands its path and the state to EvalSpeichern. The settings lines are checked
 * first, so a list that is too short throws before any file is written.
 */
#include "example_data_sets.h"

#include "aura_pictures.h"
#include "base/error.h"
#include "data_sets/data_set_file.h"
#include "output_files.h"
#include "traditional_colours.h"

namespace content {
namespace {

constexpr int kDailyMoodSet = 6;

struct ExampleSession {
    const char *date;
    const char *time;
    std::array<int, 8> intensities; // 1..7
};

} // namespace

void writeExampleDataSets(const QDir &auraEval, const QList<QByteArray> &settingsLines)
{
    const QByteArray person = "Herr Beispiel";
    const std::array<ExampleSession, 2> sessions = {{
        {"01.03.2026", "09:30 Uhr", {0, 55, 40, 70, 60, 45, 65, 50}},
        {"08.03.2026", "18:15 Uhr", {0, 75, 70, 65, 85, 80, 70, 75}},
    }};
    const int firstQuestionLine = 11 + 8 * (kDailyMoodSet - 1); // 1-based line of question 1
    if (settingsLines.size() < firstQuestionLine + 6)
        throw velisto::Error(QStringLiteral("Die Einstellungsdatei ist zu kurz"));

    for (const ExampleSession &session : sessions) {
        // The default photograph, as a user would take it for a first try.
        const PhotoFraming framing;
        AuraScene scene{framing.size, gentlemanLook(),     Backdrop{},  framing.figureTop, framing.figureHeight,
                        {},           session.intensities, std::nullopt};
        for (int k = 1; k <= 7; ++k)
            scene.chakraColours[static_cast<std::size_t>(k)] = traditionalChakraColour(k);
        velisto::SharedState state;
        // The overload with a state is needed here, because points, colours and intensities are
        // saved along with the picture.
        const QImage aura = renderAuraScene(scene, state);
        state.PersonName = person;
        state.RecordDate = session.date;
        state.RecordTime = session.time;
        // Lines count from 1 but the list from 0: chakra 1 reads index 50, chakra 7 index 56.
        for (int k = 1; k <= 7; ++k)
            state.ChakraText[k] = settingsLines[firstQuestionLine - 1 + k - 1];

        // The name the save dialog proposes: name, date and time digits.
        const QString name = QString::fromLatin1(person + QByteArray(session.date).replace(".", "")
                                                 + QByteArray(session.time).left(5).replace(":", ""))
                             + QStringLiteral(".bmp");
        // In the name, left(5) drops the " Uhr" before the colon goes, so "09:30 Uhr" gives 0930.
        writeBmp(aura, auraEval, name);
        velisto::EvalSpeichern(auraEval.filePath(name), state);
    }
}

} // namespace content
