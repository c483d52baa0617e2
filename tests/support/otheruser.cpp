// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/otheruser.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <pwd.h>
#include <unistd.h>

namespace velmora {

namespace otheruser {

namespace {

// Runs commands under numeric IDs that the user database does not know, by way of setpriv. run()
// joins the argument list of asUser() to the variables of environment(), and plantLink() is run()
// applied to ln. The two IDs and the copied suppressions file are static locals, so they stay the
// same for the life of the process. whyNot() has to be asked first, since run() makes no such
// check itself.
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
    // The "--" ends setpriv's own options, so a program or argument that starts with a dash is
    // passed on untouched.
    return QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                       QStringLiteral("--clear-groups"), QStringLiteral("--"), program} +
           arguments;
}

uid_t first() {
    static const uid_t id = freeFrom(4242);
    return id;
}

uid_t second() {
    // Starting one past first() keeps the two IDs apart: when first() is 4242, the search begins
    // at 4243.
    static const uid_t id = freeFrom(first() + 1);
    return id;
}

QString whyNot() {
    if (::geteuid() != 0) return QStringLiteral("not run as root, so no other user can be taken");
    if (setprivProgram().isEmpty()) return QStringLiteral("setpriv (util-linux) is not installed");
    return {};
}

QProcessEnvironment environment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("HOME"));
    const QString name = QStringLiteral("LSAN_OPTIONS");
    const QString options = env.value(name);
    static const QRegularExpression file(QStringLiteral("suppressions=([^:]+)"));
    const QRegularExpressionMatch m = file.match(options);
    if (!m.hasMatch()) return env;
    // Static, so the folder outlives this call and later calls reuse the copy. QTemporaryDir lets
    // only the owner in, hence the wider modes set below.
    static QTemporaryDir shared;
    const QString copy = shared.filePath(QStringLiteral("lsan.supp"));
    if (!QFile::exists(copy)) {
        QFile::copy(m.captured(1), copy);
        ::chmod(QFile::encodeName(shared.path()).constData(), 0755);
        ::chmod(QFile::encodeName(copy).constData(), 0644);
    }
    // Only the captured path changes: in "suppressions=/a/b:x=1" the part from the colon on is
    // kept.
    env.insert(name, QString(options).replace(m.capturedStart(1), m.capturedLength(1), copy));
    return env;
}

int run(uid_t user, const QString& program, const QStringList& arguments, QString* output) {
    QProcess p;
    p.setProcessEnvironment(environment());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(setprivProgram(), asUser(user, program, arguments));
    const bool finished = p.waitForFinished(60000);
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    // A failed start, a timeout and an end by signal all give -1.
    return finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool plantLink(uid_t user, const QString& target, const QString& link) {
    return run(user, QStringLiteral("ln"),
               {QStringLiteral("-s"), QStringLiteral("--"), target, link}) == 0;
}

}  // namespace otheruser

}  // namespace velmora
