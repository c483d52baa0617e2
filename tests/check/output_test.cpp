// SPDX-License-Identifier: GPL-3.0-or-later
// The built checker when its report cannot be written: a full device, a closed standard
// output, a file-size limit. Each exits 2 with a message on standard error.
#include "support/samples.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

namespace velmora {

namespace {

struct Output {
    const char* what;
    // Sets up the checker's standard output; runs in the child before the checker starts.
    void (*prepare)(QProcess& p, const QString& folder);
    int status;
};

const Output Outputs[] = {
    {"Pipe", [](QProcess&, const QString&) {}, 0},
    {"DevFull", [](QProcess& p, const QString&) { p.setStandardOutputFile("/dev/full"); }, 2},
    {"Closed", [](QProcess& p, const QString&) { p.setChildProcessModifier([] { ::close(1); }); },
     2},
    {"SizeLimit",
     [](QProcess& p, const QString& folder) {
         p.setStandardOutputFile(folder + "/report.txt");
         p.setChildProcessModifier([] {
             const rlimit tiny{10, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &tiny);
         });
     },
     2},
};

class CheckOutput : public ::testing::TestWithParam<Output> {};

TEST_P(CheckOutput, AReportThatCannotBeWrittenExitsTwoWithAMessage) {
    QTemporaryDir folder;
    QFile test(folder.filePath("StateCapitals.csv"));
    ASSERT_TRUE(test.open(QIODevice::WriteOnly));
    test.write(StateCapitalsFile);
    test.close();

    QProcess p;
    GetParam().prepare(p, folder.path());
    p.start(QStringLiteral(VELMORA_CHECK_PROGRAM), {test.fileName()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);  // not ended by a signal
    EXPECT_EQ(p.exitCode(), GetParam().status);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    if (GetParam().status == 0) {
        EXPECT_TRUE(p.readAllStandardOutput().startsWith(test.fileName().toUtf8() + ": ok"));
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    } else {
        EXPECT_TRUE(err.contains("the report could not be written")) << err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, CheckOutput, ::testing::ValuesIn(Outputs),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

}  // namespace velmora
