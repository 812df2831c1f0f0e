#pragma once
// Everything of one client in one ZIP archive, as data-protection law asks a
// practice to hand it over (readable and machine-readable):
// - Daten/: every file of every data set of the person, as stored;
// - Seiten/: each visit's printed page as PDF;
// - the history's page as PDF (drawn by the caller, which holds its chart),
//   its table as CSV and as an Excel workbook, the same values as JSON;
// - LIESMICH.txt, saying what is inside and when it was made.
// The archive is written through the program's safe save, and read back
// before it takes its name: every entry's checksum must be what went in.
#include "base/shared_state.h"
#include "data_sets/client_history.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace velisto {

// A file the caller made for the archive.
struct ArchivedBytes {
    QString name; // inside the archive
    QByteArray bytes;
};

struct ClientExportCount {
    int visits = 0; // the visits with a page of their own
    int files = 0;  // every file in the archive
};

// The archive's names: "Verlauf.pdf" for the history's page.
inline constexpr char kHistoryPageEntry[] = "Verlauf.pdf";

// The name the export offers: "NAME Daten" (any "/" or "\" made "-"), without extension.
QString clientArchiveBaseName(const QString &personName);

// Writes the archive for the history's person. colours: the chakra colours
// the pages are drawn in. Throws Error with a German message; the archive's
// path then holds what it held before. Needs a running QGuiApplication (the
// pages' fonts).
ClientExportCount exportClientData(const QString &archivePath, const ClientHistory &history,
                                   const std::array<std::int32_t, kChakraCount + 1> &colours,
                                   const QList<ArchivedBytes> &callersFiles,
                                   const QDateTime &made = QDateTime::currentDateTime());

} // namespace velisto
