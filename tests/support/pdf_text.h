#pragma once
// What poppler's tools read from a PDF file: its text (pdftotext) and its
// page facts (pdfinfo), for the tests of the printed page. scripts/setup.sh
// installs poppler-utils.
#include <QProcess>
#include <QString>
#include <QStringList>

// The tool's standard output, or a null string when it could not run.
inline QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, laid out in reading order.
inline QString pdfText(const QString &path)
{
    return popplerOutput(QStringLiteral("pdftotext"),
                         {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

// pdfinfo's "Pages:" and "Page size:" lines and the rest.
inline QString pdfInfo(const QString &path) { return popplerOutput(QStringLiteral("pdfinfo"), {path}); }
