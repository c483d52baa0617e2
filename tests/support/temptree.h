// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/drivemap.h"
#include "support/printers.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace velmora {

// A fresh folder that stands for drive c:, so no test touches the real home folder; where a
// test needs more drives, another fresh folder stands for a ready drive d: and a drive e: is
// not ready.
class TempTree {
public:
    enum class Drives { HomeOnly, WithOtherDrives };
    explicit TempTree(Drives drives = Drives::HomeOnly);
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const DriveMap& drives() const { return drives_; }
    DriveMap& drives() { return drives_; }
    // Real path of a path text such as "c:\Test\Tests\x.csv".
    QString real(const QString& pathText) const;
    // Writes bytes to the file at a path text, making its folders.
    void put(const QString& pathText, const QByteArray& bytes) const;
    QByteArray get(const QString& pathText) const;
    bool exists(const QString& pathText) const;
    void makeFolders(const QString& pathText) const;
    // Writes bytes to a file whose name is the exact bytes given (not valid UTF-8, say) in an
    // existing folder; such a file is removed with the tree.
    void putRawName(const QString& folderPathText, const QByteArray& name, const QByteArray& bytes);
    QString root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QTemporaryDir other_;
    DriveMap drives_;
    // Files that Qt cannot name, so the temporary folder could not remove them.
    std::vector<QByteArray> rawFiles_;
};

}  // namespace velmora
