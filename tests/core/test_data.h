#pragma once
// The shared test data beside the checkout (../shared/testdata, or the folder
// VELISTO_TESTDATA_DIR names): photographs and JPEG variants nobody here made.
#include "test_paths.h"

#include <QFile>
#include <QString>
#include <QtTest>

inline QString testData(const char *name)
{
    return QStringLiteral(VELISTO_TESTDATA_DIR "/") + QLatin1String(name);
}

// Skips the test where the shared test data is not beside the checkout.
#define SKIP_WITHOUT_TEST_DATA(path)                                                                        \
    do {                                                                                                    \
        if (!QFile::exists(path))                                                                           \
            QSKIP(qPrintable(QStringLiteral("test data missing: %1 (the shared test data, ../shared/testdata " \
                                            "beside the checkout unless VELISTO_TESTDATA_DIR names it)")        \
                                 .arg(path)));                                                              \
    } while (false)
