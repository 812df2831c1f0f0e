#pragma once
// The person finder as a plugin library, for velisto-render: it loads the
// finder (and with it OpenCV and the pose models) only when --auto or --suggest asks
// for a suggestion, so that rendering with given points starts without
// them. The library's one exported function hands out the finder's entry
// points; both sides are built from this header.
#include "photo/person_suggestion.h"

#include <QImage>
#include <QSize>
#include <optional>

namespace velisto {

// Changes whenever FinderPlugin does, so that a library of another build is
// refused instead of called wrongly.
constexpr int kFinderPluginVersion = 2;

struct FinderPlugin {
    int version;
    // finder/person_search.h: suggestPersonIn and findPerson.
    std::optional<PersonSuggestion> (*suggestPersonIn)(const QImage &reduced, QSize photoSize);
    FinderAnswer (*findPerson)(const QImage &reduced, QSize photoSize);
    // finder/person_finder.h: whether the pose models are there.
    bool (*modelsFound)();
};

} // namespace velisto

// The name the library is looked up by, and its file's base name.
#define VELISTO_FINDER_PLUGIN_ENTRY "velistoFinderPlugin"
#define VELISTO_FINDER_PLUGIN_NAME "velisto-finder"

extern "C" const velisto::FinderPlugin *velistoFinderPlugin();
