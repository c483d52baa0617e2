// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-results: what the class got right and wrong, from Velmora's results files.
#include "files/datafolders.h"
#include "files/drivemap.h"
#include "files/nativenames.h"
#include "results/resultscommand.h"
#include "terminal/standardoutput.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace velmora;

// Finds the two default results folders and leaves the rest to runResultsCommand, whose return
// value becomes the result of the callback.
int main(int argc, char** argv) {
    return runWithCheckedOutput(
        "velmora-results", ResultsUsageOrNothingRead, [&](QTextStream& out, QTextStream& err) {
            // Must exist before QCoreApplication::arguments() is called below; mid(1) then drops
            // the program's name.
            QCoreApplication app(argc, argv);
            const std::optional<DriveMap> drives = DriveMap::forThisSystem();
            if (!drives) {
                err << "velmora-results: " << noHomeFolderText() << '\n';
                return ResultsUsageOrNothingRead;
            }
            QStringList folders;
            for (const char* folder : {ResultsOfTestsFolder, ResultsOfNewTestsFolder}) {
                // A folder without a native path stays in the list as an empty name, which
                // readInputs passes over because it is no folder.
                folders << drives->nativePath(QString::fromLatin1(folder)).value_or(QString());
            }
            return runResultsCommand(QCoreApplication::arguments().mid(1), folders, out, err);
        });
}
