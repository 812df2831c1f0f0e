#pragma once
// German messages for failed file operations. Each names the file and the
// cause that the failing system call reported: the caller passes the error
// number it read right where that call failed.
#include <QString>

namespace velisto {

// The message for the system error `systemError` on the file at `path`
// ("Der Ordner … für … existiert nicht.", "Dateizugriff verweigert: …"): the
// platform's texts, some without a full stop (see asSentence).
QString fileErrorMessage(const QString &path, int systemError);

// The text with a full stop at its end unless it ends a sentence already,
// so that another sentence can follow it.
QString asSentence(const QString &text);

// "prefix PATH" for a message about the file at `path` whose cause
// (mostly a fileErrorMessage) is quoted after it, or nothing when the cause
// names the file already: a message names its file once.
QString namedUnlessInCause(const QString &prefix, const QString &path, const QString &cause);

// Throws Error when the file name of `path` is longer than its folder's file
// system allows, so that nothing is written under a name that cannot exist.
void checkFileNameLength(const QString &path);

// The path, its file name cut before the extension (at a whole character)
// to what the file system of its folder holds; the path itself when it
// fits. For a name offered in a dialog, which a name too long would leave
// without a way to save.
QString fittingFileName(const QString &path);

// The message said before such a dialog when the name had to be cut.
QString nameTooLongMessage();

} // namespace velisto
