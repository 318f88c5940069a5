#include "entrypoints.h"
#include "zelapp.h"

#include <QFile>

GYRELITH_ENTRY int GyrelithRunWindow(int& argc, char** argv, const char* fileName) {
    return CZelApp::Run(argc, argv, fileName ? QFile::decodeName(fileName) : QString());
}

// The type the executable calls it through.
static_assert(std::is_same_v<decltype(&GyrelithRunWindow), WindowEntry>);
