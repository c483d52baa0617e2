// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/smalldisk.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <stdexcept>

#include <sys/mount.h>

namespace velmora {

SmallDisk::SmallDisk(const QString& folder) : folder_(folder) {
    const QByteArray where = QFile::encodeName(folder);
    mounted_ = ::mount("velmora-test", where.constData(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    std::cout << "[ fault    ] full disk by " << kind() << " on " << where.constData()
              << (mounted_ ? " (64 KiB mounted)" : " (no right to mount; size limit 0 bytes)")
              << std::endl;
}

SmallDisk::~SmallDisk() {
    free();
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

void SmallDisk::fill() {
    if (!mounted_) {
        if (limited_) return;
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
        limited_ = true;
        return;
    }
    // The filler lies in a folder of its own, so lists of the folder's files do not show it.
    QDir().mkpath(folder_ + QStringLiteral("/.filler"));
    QFile filler(folder_ + QStringLiteral("/.filler/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        throw std::runtime_error("cannot make the filler file");
    }
    const QByteArray chunk(512, 'f');
    while (filler.write(chunk) == chunk.size()) {
    }
    // The last page may still take a few bytes: write them one at a time until none fits.
    while (filler.write("f", 1) == 1) {
    }
}

bool SmallDisk::fillLeaving(qint64 bytes) {
    if (!mounted_) return false;
    fill();
    QFile filler(folder_ + QStringLiteral("/.filler/filler"));
    return filler.resize(std::max<qint64>(0, filler.size() - bytes));
}

void SmallDisk::free() {
    if (limited_) {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
        limited_ = false;
    }
    if (mounted_) QFile::remove(folder_ + QStringLiteral("/.filler/filler"));
}

}  // namespace velmora
