#pragma once
// One photograph through velisto-render: load, place the chakras, colour,
// render, and save the aura picture with its companion file (and the chart,
// if wanted).
#include "base/shared_state.h"
#include "render_options.h"

#include <QString>

// Renders the photograph with the options onto `output` (and the chart onto
// `chart` and the printed page as a PDF onto `page`, each if not empty). `settings` holds what the data root's settings file gave (the
// chakra colours and the question sets); `haveSettings` whether there was
// one. Throws velisto::Error whose message names the file it is about.
void renderPhotograph(const RenderOptions &options, const velisto::SharedState &settings, bool haveSettings,
                      const QString &photoPath, const QString &output, const QString &chart, const QString &page);

// Where the results of one photograph go: the aura picture (its companion
// beside it), and the chart and the printed page, each empty when not asked
// for.
struct RenderTargets {
    QString output;
    QString chart;
    QString page;
};
RenderTargets renderTargets(const RenderOptions &options, const QString &photoPath);

// The aura picture of a photograph in the output folder: the photograph's
// name with the results' extension (Fotos/anna.jpg -> ORDNER/anna.bmp).
QString outputInFolder(const RenderOptions &options, const QString &photoPath);

// The printed page of a result in the output folder: the result's name with
// ".pdf" (ORDNER/anna.bmp -> ORDNER/anna.pdf).
QString pageInFolder(const QString &output);

// "path: message", or the message alone when it names the path already.
QString aboutFile(const QString &path, const QString &message);
