#pragma once
// What the settings file (settings_file.h) keeps of itself from one load or
// save to the next: no window reads or writes it.
#include <QByteArray>
#include <QList>
#include <QString>

namespace velisto {

struct SettingsFileMemory {
    // Line 9 as last read, written back unchanged.
    QByteArray line9;
    // Whether the last load failed part-way: the next save then first keeps
    // the damaged file's content in a copy, whose path it records in keptCopy.
    bool loadFailed = false;
    QString keptCopy;
    // The file's lines as last read or written: while the file still holds
    // them, loading it again takes them instead of splitting a file of
    // possibly megabytes anew (the values share their bytes).
    QList<QByteArray> lines;
};

} // namespace velisto
