// Fuzzes the data-set reader (the companion file of an aura picture): any
// content either loads or throws Error.
#include "base/error.h"
#include "base/shared_state.h"
#include "data_sets/data_set_file.h"
#include "fuzz_input_file.h"

using namespace velisto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString picture = fuzz::scratchFolder().filePath(QStringLiteral("Aura.bmp"));
    fuzz::writeInput(companionName(picture), data, size);
    SharedState state;
    try {
        if (!EvalLaden(picture, state))
            __builtin_trap();
    } catch (const Error &) {
    }
    return 0;
}
