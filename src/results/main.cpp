// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-results: what the class got right and wrong, from Velmora's results files.
#include "results/resultscommand.h"
#include "storage/atomicwrite.h"
#include "storage/datafolders.h"
#include "storage/drivemap.h"
#include "storage/nativenames.h"
#include "storage/standardoutput.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace velmora;

int main(int argc, char** argv) {
    StandardOutput output;
    // Under a file-size limit a failed write is reported instead of ending the run.
    ignoreFileSizeSignal();
    QTextStream err(stderr);
    auto cannotReport = [&err](const QString& why) {
        err << "velmora-results: the report could not be written to standard output: " << why
            << '\n';
        err.flush();
        return ResultsUsageOrNothingRead;
    };
    if (output.failure()) return cannotReport(*output.failure());

    QCoreApplication app(argc, argv);
    const std::optional<DriveMap> drives = DriveMap::forThisSystem();
    if (!drives) {
        err << "velmora-results: " << noHomeFolderText() << '\n';
        return ResultsUsageOrNothingRead;
    }
    QStringList folders;
    for (const char* folder : {ResultsOfTestsFolder, ResultsOfNewTestsFolder}) {
        folders << drives->nativePath(QString::fromLatin1(folder)).value_or(QString());
    }
    const int status =
        runResultsCommand(QCoreApplication::arguments().mid(1), folders, output.stream(), err);
    if (const auto why = output.finish()) return cannotReport(*why);
    return status;
}
