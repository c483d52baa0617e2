// SPDX-License-Identifier: GPL-3.0-or-later
// The class window over a results folder in a fresh process, for its peak memory:
// velmora_classmemory STEP FOLDER runs STEP ("none": an empty window shown; "class": the
// window over FOLDER until its tables show every attempt read) on the offscreen platform and
// prints the process's peak resident memory in KiB.
#include "class/classask.h"
#include "class/classfeed.h"
#include "class/classwindow.h"
#include "platform/clock.h"
#include "procstatus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTableView>

#include <cstdio>

using namespace velmora;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora_classmemory STEP FOLDER\n");
        return 2;
    }
    const QString step = QString::fromLocal8Bit(argv[1]);
    if (step == QLatin1String("none")) {
        QMainWindow bare;
        bare.resize(1000, 700);
        bare.show();
        QApplication::processEvents();
    } else if (step == QLatin1String("class")) {
        ClassFeed feed({QString::fromLocal8Bit(argv[2])});
        DialogClassAsk ask;
        SystemClock clock;
        ClassWindow window(feed, ask, clock, ClassPlaces{});
        window.show();
        feed.start();
        const auto* table = window.findChild<QTableView*>(QStringLiteral("attemptsTable"));
        QElapsedTimer waited;
        waited.start();
        while (!feed.latest() || table->model()->rowCount() < feed.latest()->attemptsRead ||
               feed.latest()->attemptsRead == 0) {
            if (waited.elapsed() > 300000) return 1;
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        QApplication::processEvents();
    } else {
        std::fprintf(stderr, "velmora_classmemory: unknown step\n");
        return 2;
    }
    std::printf("%ld\n", statusKib("VmHWM"));
    return 0;
}
