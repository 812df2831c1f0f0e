// The main() of the picture benchmarks: Qt's image readers and writers in a
// QGuiApplication, offscreen, and pictures as large as camera photographs
// may be decoded, as in the program.
#include "pictures/picture_io.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    velisto::raiseImageAllocationLimit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
