#pragma once
// A client's visits in a machine-readable form: a JSON array, one object per
// visit, newest first, with the values the companion records (the keys are
// listed in the README).
#include "base/shared_state.h"
#include "data_sets/client_history.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

namespace velisto {

// The object of one visit: its entry in the history, the values its
// companion holds as loading reads them (loaded), and the file names of the
// set as they are stored.
QJsonObject visitJson(const ClientVisit &visit, const SharedState &loaded, const QStringList &fileNames);

// The array of the objects, indented, UTF-8.
QByteArray visitsJson(const QList<QJsonObject> &visits);

} // namespace velisto
