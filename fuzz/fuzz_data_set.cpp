// Fuzzes the data-set reader (the companion file of an aura picture): any
// content either loads or throws Error; and the picker's summary of it,
// which never throws and keeps each text within its bound.
#include "base/error.h"
#include "base/shared_state.h"
#include "data_sets/data_set_file.h"
#include "data_sets/data_set_summary.h"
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
    const DataSetSummary summary = readDataSetSummary(picture);
    if (summary.companion == DataSetSummary::Companion::Missing
        || summary.personName.size() > kSummaryTextCharacters + 1
        || summary.recordDate.size() > kSummaryTextCharacters + 1)
        __builtin_trap();
    return 0;
}
