#pragma once
// Test data kept in the checkout (tests/data): small fixtures made here, and
// photographs and JPEG variants from elsewhere, each folder with its licence.
#include "test_paths.h"

#include <QFile>
#include <QString>
#include <QTest>

inline QString testData(const char *name) { return QStringLiteral(VELISTO_FIXTURE_DIR "/") + QLatin1String(name); }

// Fails the test, naming the file, when a test file is missing: a clone
// alone holds every file a test reads.
#define REQUIRE_TEST_DATA(path)                                                                                        \
    QVERIFY2(QFile::exists(path), qPrintable(QStringLiteral("test data missing: %1").arg(path)))
