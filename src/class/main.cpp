// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-class [FOLDER]...: a class's results in a window, live while the class works.
#include "access/lineeditaccessible.h"
#include "access/readableselection.h"
#include "access/screenfit.h"
#include "class/classask.h"
#include "class/classfeed.h"
#include "class/classwindow.h"
#include "files/datafolders.h"
#include "files/drivemap.h"
#include "files/nativenames.h"
#include "platform/clock.h"
#include "platform/language.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Usage =
    "Usage: velmora-class [FOLDER]...\n"
    "Shows the results of a class in a window, read from the results FOLDERs (by default\n"
    "Test/Results and Test/Tests/Results in the home folder) as students finish tests.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

// velmora-editor beside this program, or else where the search path finds it.
QString editorProgram() {
    const QString beside =
        QCoreApplication::applicationDirPath() + QStringLiteral("/velmora-editor");
    if (QFileInfo(beside).isExecutable()) return beside;
    const QString found = QStandardPaths::findExecutable(QStringLiteral("velmora-editor"));
    return found.isEmpty() ? QStringLiteral("velmora-editor") : found;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before any window system is reached, so they work without a display.
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        if (optionsEnded) continue;
        if (std::strcmp(argv[i], "--") == 0) {
            optionsEnded = true;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("velmora-class " VELMORA_VERSION "\n", stdout);
            return 0;
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::fprintf(stderr, "velmora-class: unknown option '%s'\n%s", argv[i], Usage);
            return 2;
        }
    }
    QApplication app(argc, argv);
    velmora::loadDesktopLanguage();
    QApplication::setApplicationName(QStringLiteral("velmora-class"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora-class"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/velmora-class.png")));
    // Before any window: Qt's own text of a one-line box can spin for ever on a screen
    // reader's question about the word at its end.
    velmora::installLineEditAccessible();
    // Every window and dialog made smaller where it would not fit on the screen.
    velmora::installScreenFit();
    // The desktop's look, with its selected text kept readable.
    velmora::keepSelectionReadable();

    const std::optional<velmora::DriveMap> drives = velmora::DriveMap::forThisSystem();
    if (!drives) {
        const QString why =
            QStringLiteral("velmora-class cannot start: ") + velmora::noHomeFolderText();
        std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        QMessageBox::critical(
            nullptr, QCoreApplication::translate("velmora::ClassWindow", "Velmora Class Results"),
            why);
        return 1;
    }
    QStringList folders;
    bool ended = false;
    for (const QString& a : QApplication::arguments().mid(1)) {
        if (!ended && a == QLatin1String("--")) {
            ended = true;
            continue;
        }
        folders << QFileInfo(a).absoluteFilePath();
    }
    if (folders.isEmpty()) {
        for (const char* folder :
             {velmora::ResultsOfTestsFolder, velmora::ResultsOfNewTestsFolder}) {
            if (auto path = drives->nativePath(QString::fromLatin1(folder))) folders << *path;
        }
    }
    velmora::ClassPlaces places;
    if (auto tree = drives->nativePath(QString::fromLatin1(velmora::TestRootFolder))) {
        places.testFolders << *tree;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    places.reportFolder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    places.editorProgram = editorProgram();

    velmora::ClassFeed feed(folders);
    velmora::DialogClassAsk ask;
    velmora::SystemClock clock;
    velmora::ClassWindow window(feed, ask, clock, places);
    window.show();
    feed.start();
    return QApplication::exec();
}
