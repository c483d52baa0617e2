#include "storage/datafolders.h"
#include "storage/drivemap.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    CreateDataFolders(DriveMap::forThisSystem());
    return 0;
}
