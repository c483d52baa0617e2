// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The files opened or saved last, newest first, kept in a small text file (one real path a
// line, UTF-8) written through the safe write. No file path: nothing is kept between runs.
class RecentFiles {
public:
    static constexpr int MaxFiles = 8;
    // As many bytes as MaxFiles entries of the longest path the system takes fill, with their
    // line ends; the store is read no further.
    static constexpr qsizetype MostStoreBytes = MaxFiles * (4096 + 1);

    explicit RecentFiles(QString storePath);

    const QStringList& files() const { return files_; }
    // Puts the path first, dropping an older entry of it and the oldest beyond MaxFiles.
    void add(const QString& nativePath);
    void remove(const QString& nativePath);
    // Reads the list again from its file.
    void reload();

private:
    void store() const;

    QString storePath_;
    QStringList files_;
};

}  // namespace velmora
