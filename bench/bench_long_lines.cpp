// The windows with texts of megabytes, offscreen: "1 Datensatz laden" of a
// data set whose name and questions are 3 MB lines (view and chart), and
// the questionnaire and the question-set editor with 5 MB questions, also
// with explanation lines of 5 MB. Each opening, with the main window's
// reload of the settings file when the window closes, should take well
// under a second.
#include "base/shared_state.h"
#include "data_sets/data_set_file.h"
#include "files/settings_file.h"
#include "framework/dialogs.h"
#include "program/program_windows.h"
#include "windows/evaluation_window.h"
#include "windows/main_window.h"
#include "windows/question_set_editor_window.h"
#include "windows/questionnaire_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Answers every file dialog with one path and records nothing: the
// benchmark only opens and closes windows.
class AnsweringDialogs : public velisto::Dialogs {
public:
    QString path;
    void information(QWidget *, const QString &) override {}
    void error(QWidget *, const QString &text) override { qFatal("%s", qPrintable(text)); }
    bool question(QWidget *, const QString &) override { return true; }
    std::optional<QString> text(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return path; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &, const QString &) override
    {
        return QString();
    }
    velisto::DataSetAnswer chooseDataSet(QWidget *, const velisto::DataSetChoice &) override { return {path, {}}; }
    bool print(QWidget *, const velisto::PrintDocument &) override { return false; }
};

// A data root whose settings file holds an active set of 5 MB questions
// (if asked, with an explanation of two 5 MB lines) and
// whose AuraEval folder holds a data set with a 3 MB name and 3 MB texts.
struct ProgramWithLongLines {
    static constexpr qsizetype kQuestion = 5 << 20;
    static constexpr qsizetype kDataSetLine = 3 << 20;

    QTemporaryDir root;
    velisto::SharedState state;
    AnsweringDialogs dialogs;
    std::unique_ptr<velisto::ProgramWindows> windows;

    explicit ProgramWithLongLines(bool longExplanation = false)
    {
        QDir(root.path()).mkpath(QStringLiteral("data"));
        QDir(root.path()).mkpath(QStringLiteral("AuraEval"));
        velisto::SharedState stored;
        stored.AppDir = root.path();
        stored.QuestionSetNo = 1;
        stored.QuestionSets[1].Title = QByteArray(kQuestion, 'T');
        for (int k = 1; k <= velisto::kChakraCount; ++k)
            stored.QuestionSets[1].Questions[k] = wordsOf(kQuestion, k);
        velisto::Speichern(stored);
        if (longExplanation) {
            QFile explanation(root.filePath(QStringLiteral("data/Erlauter1.txt")));
            if (explanation.open(QIODevice::WriteOnly))
                explanation.write(wordsOf(kQuestion, 1) + "\r\n" + wordsOf(kQuestion, 2) + "\r\n");
        }

        velisto::SharedState dataSet;
        dataSet.PersonName = QByteArray(kDataSetLine, 'N');
        dataSet.RecordDate = "15.12.2026";
        dataSet.RecordTime = "14:05:00";
        for (int k = 1; k <= velisto::kChakraCount; ++k)
            dataSet.ChakraText[k] = wordsOf(kDataSetLine, k);
        QImage picture(640, 480, QImage::Format_RGB888);
        picture.fill(Qt::darkBlue);
        dialogs.path = root.path() + QStringLiteral("/AuraEval/lang.bmp");
        velisto::saveDataSet(picture, dialogs.path, dataSet);

        windows = std::make_unique<velisto::ProgramWindows>(state, dialogs, root.path());
        main().show();
        main().activateWindow();
        QApplication::processEvents();
    }

    // Words of seven letters and a blank, as a long question would hold.
    static QByteArray wordsOf(qsizetype size, int k)
    {
        QByteArray text(size, char('a' + k));
        for (qsizetype i = 7; i < size; i += 8)
            text[i] = ' ';
        return text;
    }

    velisto::TForm1 &main() { return windows->registry().window<velisto::TForm1>(); }
};

// Runs the opening command, lets the window lay itself out and paint, and
// closes it again.
template <typename Window>
void openAndClose(benchmark::State &bench, QPushButton *opener, Window &window)
{
    for (auto _ : bench) {
        opener->click();
        QApplication::processEvents();
        if (!window.isVisible())
            bench.SkipWithError("the window did not open");
        window.repaint();
        window.close();
        QApplication::processEvents();
    }
}

void BM_LoadDataSetWithLongLines(benchmark::State &bench)
{
    ProgramWithLongLines program;
    openAndClose(bench, program.main().Button3, program.windows->registry().window<velisto::TForm6>());
}
BENCHMARK(BM_LoadDataSetWithLongLines)->Unit(benchmark::kMillisecond);

void BM_QuestionnaireWithLongQuestions(benchmark::State &bench)
{
    ProgramWithLongLines program;
    openAndClose(bench, program.main().Button5, program.windows->registry().window<velisto::TForm4>());
}
BENCHMARK(BM_QuestionnaireWithLongQuestions)->Unit(benchmark::kMillisecond);

void BM_EditorWithLongQuestions(benchmark::State &bench)
{
    ProgramWithLongLines program;
    openAndClose(bench, program.main().Button2, program.windows->registry().window<velisto::TForm3>());
}
BENCHMARK(BM_EditorWithLongQuestions)->Unit(benchmark::kMillisecond);

void BM_QuestionnaireWithLongExplanation(benchmark::State &bench)
{
    ProgramWithLongLines program(true);
    openAndClose(bench, program.main().Button5, program.windows->registry().window<velisto::TForm4>());
}
BENCHMARK(BM_QuestionnaireWithLongExplanation)->Unit(benchmark::kMillisecond);

void BM_EditorWithLongExplanation(benchmark::State &bench)
{
    ProgramWithLongLines program(true);
    openAndClose(bench, program.main().Button2, program.windows->registry().window<velisto::TForm3>());
}
BENCHMARK(BM_EditorWithLongExplanation)->Unit(benchmark::kMillisecond);

} // namespace
