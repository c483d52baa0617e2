// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/resultsfixture.h"
#include "support/printers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace velmora {

// A results block as the program writes it (see `block`), as bytes.
inline QByteArray resultsBlock(const QString& student, const QString& stamp, const QString& title,
                               const std::vector<bool>& right) {
    // Bytes instead of text, so that a test can cut a block at an offset and append it piece by
    // piece.
    return crlf(block(student, stamp, title, right)).toUtf8();
}

// A class's results folder in a fresh temporary folder.
class ClassFolder {
public:
    // Results lies one level down, so a test can rename it to a neighbour that is still inside the
    // temporary folder.
    ClassFolder() { QDir(dir_.path()).mkpath(QStringLiteral("Results")); }
    QString folder() const { return dir_.path() + QStringLiteral("/Results"); }
    QString path(const QString& name) const { return folder() + QLatin1Char('/') + name; }
    void write(const QString& name, const QByteArray& bytes, bool append = false) const {
        // Makes the folders in the name as well, so 'sub/x.csv' works. It also creates Results
        // anew if that was moved away.
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile f(path(name));
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(f.open(append ? QIODevice::Append : QIODevice::WriteOnly))
            << name.toStdString();
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    void append(const QString& name, const QByteArray& bytes) const { write(name, bytes, true); }

private:
    // Removes the folder and its files when the fixture goes.
    QTemporaryDir dir_;
};

}  // namespace velmora
