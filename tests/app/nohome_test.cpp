// SPDX-License-Identifier: GPL-3.0-or-later
// The built program started by a user with neither HOME nor an entry in the user database:
// it says that there is no home folder for its data, instead of taking the file system's
// root for "c:".
#include "support/otheruser.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {

namespace {

TEST(ProgramStart, WithoutAHomeFolderSaysSo) {
    if (const QString why = otheruser::whyNot(); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    // The program is run from a copy that every user may reach.
    QTemporaryDir reachable;
    const QString copy = reachable.filePath("velmora");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_PROGRAM), copy));
    const auto everybody = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(reachable.path(), everybody));
    ASSERT_TRUE(QFile::setPermissions(copy, everybody));

    QProcess program;
    QProcessEnvironment env = otheruser::environment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(otheruser::setprivProgram(), otheruser::asUser(otheruser::first(), copy, {}));
    ASSERT_TRUE(program.waitForStarted(30000));
    QByteArray told;
    // The message is printed before the message box that waits for the user.
    for (int i = 0; i < 300 && !told.contains("user database"); ++i) {
        if (program.state() == QProcess::NotRunning) break;
        program.waitForReadyRead(100);
        told += program.readAllStandardError();
    }
    program.kill();
    program.waitForFinished(30000);
    EXPECT_TRUE(
        told.contains("Velmora cannot start: there is no home folder to keep the tests "
                      "and results in: HOME is not set and the user database has no "
                      "home folder for user"))
        << told.toStdString();
}

}  // namespace

}  // namespace velmora
