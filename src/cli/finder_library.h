#pragma once
// The person finder for --auto and --suggest, loaded from its plugin library
// (finder/finder_plugin.h) on first use, so that every other run starts
// without OpenCV and the pose models.
#include "finder/finder_plugin.h"

// The finder's entry points. The library is looked for beside velisto-render
// (as in the build tree) and in the library folder of its installation;
// once loaded it stays. Throws velisto::Error with a German message when no
// usable library is found or the finder's models are missing.
const velisto::FinderPlugin &personFinder();
