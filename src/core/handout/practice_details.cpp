/*
 * Keeps the practice's details in an INI file and its logo as a picture in the same data folder.
 * Saving takes two steps: iniContent lets QSettings produce the text in a temporary folder, then
 * savePracticeDetails puts those bytes in place through saveThroughTemporary. Reading is lenient,
 * giving empty details or a null picture where a file is missing, while writing throws Error.
 * copyLogo only stores the picture and returns its name; the caller has to put that name into the
 * details and save them before practiceLogo can find it.
 */
#include "handout/practice_details.h"

#include "base/data_root.h"
#include "base/error.h"
#include "files/save_file.h"
#include "pictures/picture_io.h"
#include "pictures/picture_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace velisto {
namespace {

// Writer and reader share this group; keys outside it are not read.
const QString kGroup = QStringLiteral("Praxis");

// The keys of the address lines: Adresse1 .. Adresse3.
QString addressKey(int line) { return QStringLiteral("Adresse%1").arg(line + 1); }

// The INI text of the details, as QSettings writes it (quoting and escapes
// included), so that the file reads back exactly.
QByteArray iniContent(const PracticeDetails &details)
{
    // The folder and its file are deleted when this object goes out of scope, so the bytes are
    // read before the function returns.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw Error(QStringLiteral("Für die Praxisangaben kann keine temporäre Datei angelegt werden."));
    const QString path = folder.filePath(QStringLiteral("praxis.ini"));
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.beginGroup(kGroup);
        ini.setValue(QStringLiteral("Name"), details.name);
        for (int line = 0; line < int(details.address.size()); ++line)
            ini.setValue(addressKey(line), details.address[line]);
        ini.setValue(QStringLiteral("Telefon"), details.phone);
        ini.setValue(QStringLiteral("EMail"), details.email);
        ini.setValue(QStringLiteral("Web"), details.web);
        ini.setValue(QStringLiteral("Logo"), details.logo);
        ini.endGroup();
        // Forces the write now, so that status() can report a failure. Left to the destructor, an
        // error would go unnoticed.
        ini.sync();
        if (ini.status() != QSettings::NoError)
            throw Error(QStringLiteral("Die Praxisangaben können nicht geschrieben werden."));
    }
    // Opened only after the block above has destroyed the QSettings object, when nothing else is
    // using the file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Die Praxisangaben können nicht geschrieben werden."));
    return file.readAll();
}

} // namespace

bool PracticeDetails::isEmpty() const
{
    // Any single filled field counts, even only the third address line or only a logo's file name.
    for (const QString &line : address) {
        if (!line.isEmpty())
            return false;
    }
    return name.isEmpty() && phone.isEmpty() && email.isEmpty() && web.isEmpty() && logo.isEmpty();
}

QString practiceDetailsPath(const QString &appDir) { return dataFilePath(appDir, QStringLiteral("praxis.ini")); }

PracticeDetails readPracticeDetails(const QString &appDir)
{
    PracticeDetails details;
    const QString path = practiceDetailsPath(appDir);
    // Only a regular file: a FIFO under that name would block the start.
    if (!QFileInfo(path).isFile())
        return details;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(kGroup);
    // A comma outside quotes makes Qt read a list: a hand-written
    // "Anna Beispiel, Heilpraktikerin" is one line all the same.
    auto text = [&ini](const QString &key) {
        // The list's parts are joined into one line again; a quoted value, as QSettings writes it
        // for text with a comma, arrives as a plain string.
        const QVariant value = ini.value(key);
        const QString line = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", "))
                                                                      : value.toString();
        return line.trimmed();
    };
    details.name = text(QStringLiteral("Name"));
    for (int line = 0; line < int(details.address.size()); ++line)
        details.address[line] = text(addressKey(line));
    details.phone = text(QStringLiteral("Telefon"));
    details.email = text(QStringLiteral("EMail"));
    details.web = text(QStringLiteral("Web"));
    // A plain name in data/: a path written by hand cannot reach elsewhere.
    details.logo = QFileInfo(text(QStringLiteral("Logo"))).fileName();
    return details;
}

void savePracticeDetails(const QString &appDir, const PracticeDetails &details)
{
    // The text is complete before the real file is touched, so an error while building it cannot
    // affect the stored details.
    const QByteArray content = iniContent(details);
    // A short write makes the callback return false, which reports the failure to the save.
    saveThroughTemporary(practiceDetailsPath(appDir),
                         [content](QIODevice &file) { return file.write(content) == content.size(); });
}

QString logoFileName() { return QStringLiteral("Logo.png"); }

QString copyLogo(const QString &appDir, const QString &picturePath)
{
    QImage logo = loadPicture(picturePath);
    // Only shrinks, and a side of exactly 1200 pixels stays as it is. A picture of 2400 x 1200
    // becomes 1200 x 600.
    if (logo.width() > kLargestLogoSide || logo.height() > kLargestLogoSide)
        logo = logo.scaled(kLargestLogoSide, kLargestLogoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The logo is stored as PNG under one fixed name whatever the source format, so a new logo
    // replaces the one copied before.
    saveThroughTemporary(dataFilePath(appDir, logoFileName()), pictureContent(logo, PictureFormat::Png));
    return logoFileName();
}

QImage practiceLogo(const QString &appDir, const PracticeDetails &details)
{
    if (details.logo.isEmpty())
        return QImage();
    const QString path = dataFilePath(appDir, details.logo);
    if (!QFileInfo(path).isFile())
        return QImage();
    // An unreadable logo must not stop the printing, so the error ends here as a null picture.
    try {
        return loadPicture(path);
    } catch (const Error &) {
        return QImage();
    }
}

} // namespace velisto
