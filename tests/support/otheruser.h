// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace velmora {

// Acting as another user, as a classmate in a shared folder would: commands run through
// setpriv with a user and group ID that the user database does not know. Needs root.
namespace otheruser {

// A user ID no account has (the first free one from 4242 on), and a second one.
uid_t first();
uid_t second();
// Why commands cannot be run as another user here (not root, no setpriv); empty when they can.
QString whyNot();
// The program setpriv runs and its arguments, to run the program as the user (its group
// the same number, no other groups).
QString setprivProgram();
QStringList asUser(uid_t user, const QString& program, const QStringList& arguments);
// This process's environment for a program run as another user: HOME unset, and a sanitizer
// suppressions file named in the options copied where every user may read it, since the
// checkout it names may lie in a folder only its owner can enter.
QProcessEnvironment environment();
// Runs the program with its arguments as the user (its group the same number, no other
// groups), with HOME unset; its exit status, or -1 when it did not run to its end. `output`,
// when given, receives what it printed on both streams.
int run(uid_t user, const QString& program, const QStringList& arguments,
        QString* output = nullptr);
// Makes a symbolic link at `link` to `target` as the user.
bool plantLink(uid_t user, const QString& target, const QString& link);

}  // namespace otheruser

}  // namespace velmora
