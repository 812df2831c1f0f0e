#pragma once
// The settings file data/bild8.bmp (a text file despite its name): the last
// photograph, the seven chakra colours, a kept line 9, the active question
// set and the seven question sets, 66 lines.
#include "base/shared_state.h"

#include <QString>

namespace velisto {

constexpr int kSettingsLineCount = 66;

QString settingsFilePath(const QString &appDir);

// Reads the settings file into the state. Returns false, changing nothing,
// when the file does not exist (the main window then turns red). A line
// that is not a number where one belongs, or a file that ends before its
// last line (also inside a line), throws Error naming the file and the
// line; the values before it stay loaded, and SettingsFile.loadFailed is set
// until the next successful load or save. QuestionSetNo always ends in 1..7.
bool Laden(SharedState &state);

// Writes the settings file from the state (line 1: the photo dialog's
// current file name). After a failed load, the damaged file's bytes are
// first kept in a copy beside it, under a name no later copy takes; returns
// that copy's path, or an empty text when none was made. Throws Error when
// the file (or the copy) cannot be written; the old file then stays whole.
QString Speichern(SharedState &state);

} // namespace velisto
