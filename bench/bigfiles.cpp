// SPDX-License-Identifier: GPL-3.0-or-later
#include "bigfiles.h"

#include "files/datafolders.h"
#include "files/drivemap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace velmora {

namespace {

// Builds one temporary data tree on first use and hands out paths into it. Each function below
// goes through Tree::get(), so whichever is called first pays for writing every file, and later
// calls only return a path. The folder functions return c: paths, which a caller resolves with a
// DriveMap over home(). The tree lasts until the process exits, when its temporary folder is
// removed.
constexpr int ManyFiles = 10000;
constexpr qint64 BigBytes = 50LL * 1000 * 1000;

struct Tree {
    QTemporaryDir dir;

    Tree() {
        if (!dir.isValid()) throw std::runtime_error("cannot make a temporary folder");
        const DriveMap drives = DriveMap::withHome(dir.path());
        CreateDataFolders(drives);
        const QString many = dir.path() + QStringLiteral("/Test/Tests/Many");
        const QString big = dir.path() + QStringLiteral("/Test/Tests/Big");
        if (!QDir().mkpath(many) || !QDir().mkpath(big)) {
            throw std::runtime_error("cannot make the benchmark folders");
        }
        const QByteArray small = "\"BOT\",\"Small\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n";
        for (int i = 0; i < ManyFiles; ++i) {
            // The number is padded to five digits, test00000.csv to test09999.csv, so name order
            // matches number order.
            QFile f(many + QStringLiteral("/test%1.csv").arg(i, 5, 10, QLatin1Char('0')));
            if (!f.open(QIODevice::WriteOnly) || f.write(small) != small.size()) {
                throw std::runtime_error("cannot write a small test");
            }
        }
        QFile f(big + QLatin1Char('/') + QLatin1String(bigfiles::bigFileName()));
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the big test");
        QByteArray block = "\"BOT\",\"Big fifty\",\"Question\",\"Answer\"\r\n";
        qint64 written = 0;
        // The total grows only when a block is flushed, so the loop can end only just after a
        // flush. Blocks run slightly over 1 MiB: 47 give about 49.3 MB, and the 48th ends it near
        // 50.3 MB.
        for (int q = 1; written < BigBytes; ++q) {
            block += QStringLiteral(
                         "\"%1\",\"(The Capital of : )\",\"(Place number %1)\","
                         "\"Capital city number %1\"\r\n")
                         .arg(q)
                         .toUtf8();
            if (block.size() > (1 << 20)) {
                written += f.write(block);
                block.clear();
            }
        }
        block += "\"EOT\",,,\r\n";
        f.write(block);
    }

    static Tree& get() {
        static Tree tree;
        return tree;
    }
};

}  // namespace

namespace bigfiles {

QString home() {
    return Tree::get().dir.path();
}
QString manyFolder() {
    Tree::get();
    return QStringLiteral("c:\\Test\\Tests\\Many");
}
QString bigFileFolder() {
    Tree::get();
    return QStringLiteral("c:\\Test\\Tests\\Big");
}

}  // namespace bigfiles

}  // namespace velmora
