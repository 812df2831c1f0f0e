#include "save_file.h"

#include "error.h"
#include "text_file.h"

#include <QSaveFile>
#include <cerrno>

namespace velisto {

void saveThroughTemporary(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw Error(fileErrorMessage(errno != 0 ? errno : EIO));
    // Flush before commit: QSaveFile's commit renames the file into place even
    // when the last buffered bytes could not be written (a full disk), so a
    // failed flush must stop here; the temporary file is then removed.
    if (!write(file) || !file.flush() || !file.commit())
        throw Error(fileErrorMessage(errno != 0 ? errno : EIO));
}

} // namespace velisto
