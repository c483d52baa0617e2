// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-editor [FILE]: opens, fixes and extends a test.
#include "access/lineeditaccessible.h"
#include "access/readableselection.h"
#include "access/screenfit.h"
#include "editor/testeditor.h"
#include "files/atomicwrite.h"
#include "files/drivemap.h"
#include "files/nativenames.h"
#include "platform/language.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Usage =
    "Usage: velmora-editor [--row N] [FILE]\n"
    "Opens the Velmora test FILE (or a new test) in the test editor.\n"
    "\n"
    "  --row N    select question N (from 1) of FILE\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before any window system is reached, so they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("velmora-editor " VELMORA_VERSION "\n", stdout);
            return 0;
        }
    }
    // Under a file-size limit a save past it fails with a message instead of ending the
    // program with the test lost.
    velmora::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    velmora::loadDesktopLanguage();
    QApplication::setApplicationName(QStringLiteral("velmora-editor"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora-editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/velmora-editor.png")));
    // Before any window: Qt's own text of a one-line box can spin for ever on a screen
    // reader's question about the word at its end (the title, a cell editor, a dialog's box).
    velmora::installLineEditAccessible();
    // Every window and dialog made smaller where it would not fit on the screen.
    velmora::installScreenFit();
    // The desktop's look, with its selected text kept readable.
    velmora::keepSelectionReadable();

    // [--row N] [--] [FILE]
    QStringList args = QApplication::arguments().mid(1);
    int row = 0;
    if (args.size() >= 2 && args[0] == QLatin1String("--row")) {
        bool number = false;
        row = args[1].toInt(&number);
        if (!number || row < 1) {
            std::fputs(Usage, stderr);
            return 2;
        }
        args = args.mid(2);
    }
    if (!args.isEmpty() && args[0] == QLatin1String("--")) {
        args.removeFirst();
    } else if (!args.isEmpty() && args[0].startsWith(QLatin1Char('-'))) {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (args.size() > 1 || (row > 0 && args.isEmpty())) {
        std::fputs(Usage, stderr);
        return 2;
    }

    const std::optional<velmora::DriveMap> drives = velmora::DriveMap::forThisSystem();
    if (!drives) {
        // Without a home folder there is no c:\Test to start new tests in.
        const QString why =
            QCoreApplication::translate("velmora::TestEditor", "velmora-editor cannot start: %1")
                .arg(velmora::noHomeFolderText());
        std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        QMessageBox::critical(
            nullptr, QCoreApplication::translate("velmora::TestEditor", "Velmora Test Editor"),
            why);
        return 1;
    }
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    velmora::TestEditor editor(
        *drives, config.isEmpty() ? QString() : config + QStringLiteral("/recent-files"));
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &editor,
                     &velmora::TestEditor::commitSession, Qt::DirectConnection);
    editor.show();
    if (args.size() == 1 && editor.openFile(args[0]) && row > 0) editor.showQuestion(row - 1);
    return QApplication::exec();
}
