// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace velmora {

namespace {

// Maps path texts onto temporary folders and reads and writes fixture files there. The file
// operations find their place through real(), which asks the drive map and throws when the text
// names no drive. putRawName() writes without QFile and notes each path, which the destructor
// needs for its clean-up.
DriveMap driveMap(TempTree::Drives drives, const QString& home, const QString& other) {
    if (drives == TempTree::Drives::HomeOnly) return DriveMap::withHome(home);
    return DriveMap(
        {{QStringLiteral("c:"), home, true, QStringLiteral("home")},
         {QStringLiteral("d:"), other, true, QStringLiteral("d")},
         {QStringLiteral("e:"), QStringLiteral("/nonexistent"), false, QStringLiteral("e")}});
}

}  // namespace

// The map takes the paths of dir_ and other_, so both must stay declared before drives_.
TempTree::TempTree(Drives drives) : drives_(driveMap(drives, dir_.path(), other_.path())) {
    if (!dir_.isValid() || !other_.isValid()) {
        throw std::runtime_error("cannot make a temporary folder");
    }
}

TempTree::~TempTree() {
    // This body runs before the members are destroyed, so these files are gone when QTemporaryDir
    // removes its folder.
    for (const QByteArray& f : rawFiles_) ::unlink(f.constData());
}

void TempTree::putRawName(const QString& folderPathText, const QByteArray& name,
                          const QByteArray& bytes) {
    const QByteArray path = QFile::encodeName(real(folderPathText)) + '/' + name;
    // Noted before the file is opened, so one left half written by a failure is still removed.
    rawFiles_.push_back(path);
    std::ofstream out(path.toStdString(), std::ios::binary);
    if (!out.write(bytes.constData(), bytes.size())) {
        throw std::runtime_error("cannot write fixture file");
    }
}

QString TempTree::real(const QString& pathText) const {
    const auto native = drives_.nativePath(pathText);
    if (!native) throw std::runtime_error("path text names no drive");
    return *native;
}

void TempTree::put(const QString& pathText, const QByteArray& bytes) const {
    const QString path = real(pathText);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A short write counts as a failure, so no test goes on with a cut-off fixture.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write fixture file");
    }
}

QByteArray TempTree::get(const QString& pathText) const {
    QFile f(real(pathText));
    // A file that cannot be opened reads as empty; exists() tells it from an empty one.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool TempTree::exists(const QString& pathText) const {
    return QFileInfo::exists(real(pathText));
}

void TempTree::makeFolders(const QString& pathText) const {
    QDir().mkpath(real(pathText));
}

}  // namespace velmora
