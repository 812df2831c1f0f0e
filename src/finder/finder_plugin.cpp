/*
 * Fills one constant table with the version and the finder's entry points and returns its address,
 * which stays valid while the library is loaded.
 */
#include "finder/finder_plugin.h"

#include "finder/person_finder.h"
#include "finder/person_search.h"

extern "C" __attribute__((visibility("default"))) const velisto::FinderPlugin *velistoFinderPlugin()
{
    static const velisto::FinderPlugin plugin{velisto::kFinderPluginVersion, &velisto::suggestPersonIn,
                                              &velisto::findPerson, &velisto::personModelsFound};
    return &plugin;
}
