// Fuzzes the settings reader: any file content either loads or throws
// Error, and the question set number always ends in 1..7.
#include "base/error.h"
#include "base/shared_state.h"
#include "files/settings_file.h"
#include "fuzz_input_file.h"

#include <QDir>

using namespace velisto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString appDir = [] {
        const QString dir = fuzz::scratchFolder().path();
        QDir(dir).mkpath(QStringLiteral("data"));
        return dir;
    }();
    fuzz::writeInput(settingsFilePath(appDir), data, size);
    SharedState state;
    state.AppDir = appDir;
    try {
        if (!Laden(state))
            __builtin_trap();
    } catch (const Error &) {
    }
    if (state.QuestionSetNo < 1 || state.QuestionSetNo > kQuestionSetCount)
        __builtin_trap();
    return 0;
}
