// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/otheruser.h"

#include <QProcess>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace velmora {

namespace otheruser {

namespace {

uid_t freeFrom(uid_t from) {
    uid_t id = from;
    while (::getpwuid(id) != nullptr) ++id;
    return id;
}

}  // namespace

QString setprivProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

QStringList asUser(uid_t user, const QString& program, const QStringList& arguments) {
    const QString id = QString::number(user);
    return QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                       QStringLiteral("--clear-groups"), QStringLiteral("--"), program} +
           arguments;
}

uid_t first() {
    static const uid_t id = freeFrom(4242);
    return id;
}

uid_t second() {
    static const uid_t id = freeFrom(first() + 1);
    return id;
}

QString whyNot() {
    if (::geteuid() != 0) return QStringLiteral("not run as root, so no other user can be taken");
    if (setprivProgram().isEmpty()) return QStringLiteral("setpriv (util-linux) is not installed");
    return {};
}

int run(uid_t user, const QString& program, const QStringList& arguments, QString* output) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("HOME"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(setprivProgram(), asUser(user, program, arguments));
    const bool finished = p.waitForFinished(60000);
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    return finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool plantLink(uid_t user, const QString& target, const QString& link) {
    return run(user, QStringLiteral("ln"),
               {QStringLiteral("-s"), QStringLiteral("--"), target, link}) == 0;
}

}  // namespace otheruser

}  // namespace velmora
