// SPDX-License-Identifier: GPL-3.0-or-later
// The built program, started as a user starts it, ignores SIGXFSZ: under a file-size limit a
// write that passes it fails with an error the program reports, instead of ending it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace velmora {

namespace {

// The set of signals the process ignores, from /proc; empty when it cannot be read.
QByteArray ignoredSignals(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigIgn:")) return line.mid(7).trimmed();
    }
    return {};
}

TEST(ProgramStart, IgnoresTheFileSizeSignal) {
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VELMORA_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(30000));
    // The data folders are made once the main window loads, well after the signals are set.
    const QString made = home.filePath("Test/Tests/Results");
    for (int i = 0; i < 300 && !QDir(made).exists(); ++i) QTest::qWait(100);
    ASSERT_TRUE(QDir(made).exists()) << "the program did not start";
    const QByteArray mask = ignoredSignals(program.processId());
    program.kill();
    program.waitForFinished(30000);
    ASSERT_FALSE(mask.isEmpty());
    const unsigned long long ignored = mask.toULongLong(nullptr, 16);
    EXPECT_TRUE(ignored & (1ULL << (SIGXFSZ - 1))) << "SigIgn " << mask.toStdString();
}

}  // namespace

}  // namespace velmora
