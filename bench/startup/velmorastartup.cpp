// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora started through the same function as its own main(), ended as soon as its main
// window has been shown and painted. With `--load FILE` the test in FILE is first loaded
// through File > Take Test and the chooser, after a name and an order have been given, so that
// START is ready.
#include "app/program.h"
#include "app/runprogram.h"
#include "files/datafolders.h"
#include "firstpaint.h"
#include "support/velmoraprobe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace velmora;

namespace {

bool loadTest(Program& program, const QString& home, const QString& source) {
    const QString name = QFileInfo(source).fileName();
    const QString target = QDir(home).filePath(QStringLiteral("Test/Tests/") + name);
    if (!QFile::copy(source, target)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(source));
        return false;
    }
    Velmora& main = program.main();
    main.Text1[0].setText(QStringLiteral("Start Up"));
    main.Option5.setValue(true);
    main.mnuOpenTestItem_Click();
    LoadTestFile& chooser = VelmoraProbe::loadTestFile(main).get();
    if (!chooser.Dir1.setPath(QString::fromLatin1(TestsFolder)) || !chooser.File1.clickName(name)) {
        std::fprintf(stderr, "the chooser does not list %s\n", qPrintable(name));
        return false;
    }
    if (!VelmoraProbe::state(main).TestLoaded.isSet() || !main.StartNext.enabled()) {
        std::fprintf(stderr, "%s was not loaded ready to start\n", qPrintable(name));
        return false;
    }
    std::printf("%s: %lld questions loaded\n", qPrintable(name),
                static_cast<long long>(VelmoraProbe::state(main).LastQuestion + 1));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    FreshHome home;
    const char* load = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--load") != 0) continue;
        if (i + 1 >= argc) {
            std::fputs("usage: velmora_startup [--load FILE]\n", stderr);
            return 2;
        }
        load = argv[i + 1];
    }
    std::unique_ptr<QuitAfterFirstPaint> quit;
    return runProgram(argc, argv, [&](Program& program) {
        quit = std::make_unique<QuitAfterFirstPaint>(&program.main().form());
        if (!load) return;
        if (!loadTest(program, home.path(), QFile::decodeName(load))) std::exit(2);
        // The chooser took the focus and is hidden again; with no window manager to give the
        // main window back its activation (offscreen, or Xvfb alone), it asks for it itself.
        program.main().form().activateWindow();
    });
}
