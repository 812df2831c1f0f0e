#pragma once
// velisto-render run as the built program (VELISTO_RENDER_PATH), as a
// user or a scheduled job runs it.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace velisto {

struct RenderRun {
    int exitCode = -1; // -1: it did not end normally within a minute
    QString errorOutput;
    QString output;
};

// program: the built velisto-render, or a copy of it elsewhere.
inline RenderRun runRender(const QString &workingDirectory, const QStringList &arguments,
                           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                           const QString &program = QStringLiteral(VELISTO_RENDER_PATH))
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    RenderRun result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.errorOutput = QString::fromUtf8(process.readAllStandardError());
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    return result;
}

} // namespace velisto
