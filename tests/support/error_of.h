#pragma once
// The German message a core call gives when it fails.
#include "base/error.h"

#include <QString>

// The message of the Error the call throws; empty when it throws none.
template <typename Call>
QString errorOf(Call call)
{
    try {
        call();
    } catch (const velisto::Error &error) {
        return error.message();
    }
    return QString();
}
