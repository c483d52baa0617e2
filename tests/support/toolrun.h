// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace velmora {

// A built command-line tool run as a user runs it.
struct ToolRun {
    bool finished = false;  // ended by itself, not by a signal
    int status = -1;
    QString out;
    QString err;
};

// Runs `program` with `arguments`; `prepare`, when given, sets up the child process first (its
// standard output, its limits), as a shell would.
inline ToolRun runTool(const QString& program, const QStringList& arguments,
                       const std::function<void(QProcess&)>& prepare = {}) {
    QProcess p;
    if (prepare) prepare(p);
    p.start(program, arguments);
    ToolRun run;
    if (!p.waitForFinished(120000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        p.kill();
        p.waitForFinished();
        return run;
    }
    run.finished = p.exitStatus() == QProcess::NormalExit;
    run.status = p.exitCode();
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// Standard outputs a report may meet: each but the pipe read to its end loses the report, and
// the tool must then exit 2 with a message instead of passing for success.
struct ReportOutput {
    const char* what;
    // Sets up the tool's standard output; `folder` is a scratch folder of the test.
    void (*prepare)(QProcess& p, const QString& folder);
    bool arrives;
};

inline void PrintTo(const ReportOutput& o, std::ostream* os) {
    *os << o.what;
}

// A pipe whose reading end is already closed, as `| head -c1` leaves it once head is done.
inline void toBrokenPipe() {
    int ends[2];
    if (::pipe(ends) != 0) ::_exit(99);
    ::close(ends[0]);
    ::dup2(ends[1], 1);
    ::close(ends[1]);
}

inline const ReportOutput ReportOutputs[] = {
    {"Pipe", [](QProcess&, const QString&) {}, true},
    {"DevFull", [](QProcess& p, const QString&) { p.setStandardOutputFile("/dev/full"); }, false},
    {"Closed", [](QProcess& p, const QString&) { p.setChildProcessModifier([] { ::close(1); }); },
     false},
    {"SizeLimit",
     [](QProcess& p, const QString& folder) {
         p.setStandardOutputFile(folder + "/report.txt");
         p.setChildProcessModifier([] {
             const rlimit tiny{10, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &tiny);
         });
     },
     false},
    // Started with SIGPIPE as the shell leaves it, and with it ignored by the parent.
    {"BrokenPipe",
     [](QProcess& p, const QString&) {
         p.setChildProcessModifier([] {
             ::signal(SIGPIPE, SIG_DFL);
             toBrokenPipe();
         });
     },
     false},
    {"BrokenPipeSignalIgnored",
     [](QProcess& p, const QString&) {
         p.setChildProcessModifier([] {
             ::signal(SIGPIPE, SIG_IGN);
             toBrokenPipe();
         });
     },
     false},
};

// What a run of `tool` must show for the standard output `o` it met: the report arrived, exit
// 0 (and, when `quiet`, nothing on the standard error), or exit 2 with the tool's message that
// the report could not be written, or `alsoTold` where another failure of the same output
// comes first.
inline void expectReportOutcome(const ToolRun& run, const ReportOutput& o, const QString& tool,
                                bool quiet, const QString& alsoTold = {}) {
    EXPECT_TRUE(run.finished);  // not ended by a signal
    if (o.arrives) {
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        if (quiet) {
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        }
    } else {
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(tool + QStringLiteral(": the report could not be written")) ||
                    (!alsoTold.isEmpty() && run.err.contains(alsoTold)))
            << run.err.toStdString();
    }
}

inline std::string reportOutputName(const ::testing::TestParamInfo<ReportOutput>& info) {
    return info.param.what;
}

}  // namespace velmora
