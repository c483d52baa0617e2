// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/nativenames.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr char16_t EscapeBase = 0xDC00;

bool isEscape(char16_t c) {
    return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF;
}

// Length of the valid UTF-8 sequence at the start of the bytes, or 0 when there is none.
qsizetype validSequence(QByteArrayView b) {
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(b[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    qsizetype n = 0;
    unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (b.size() < n || at(1) < low || at(1) > high) return 0;
    for (qsizetype i = 2; i < n; ++i) {
        if (at(i) < 0x80 || at(i) > 0xBF) return 0;
    }
    return n;
}

}  // namespace

QString decodeNativeName(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString whole = utf8(bytes);
    if (!utf8.hasError()) return whole;
    QString out;
    out.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        qsizetype run = i;
        qsizetype n = 0;
        while (run < bytes.size() && (n = validSequence(bytes.sliced(run))) > 0) run += n;
        if (run > i) out += QString::fromUtf8(bytes.sliced(i, run - i));
        if (run < bytes.size()) {
            out += QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes[run])));
            ++run;
        }
        i = run;
    }
    return out;
}

QByteArray encodeNativeName(QStringView name) {
    if (!hasUndecodedBytes(name)) return name.toUtf8();
    QByteArray out;
    qsizetype from = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (!isEscape(c)) continue;
        // A low surrogate that follows a high one is half of a character, not an escape.
        if (i > 0 && QChar::isHighSurrogate(name[i - 1].unicode())) continue;
        out += name.sliced(from, i - from).toUtf8();
        out += static_cast<char>(c - EscapeBase);
        from = i + 1;
    }
    out += name.sliced(from).toUtf8();
    return out;
}

bool hasUndecodedBytes(QStringView name) {
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isEscape(name[i].unicode()) && !(i > 0 && name[i - 1].isHighSurrogate())) return true;
    }
    return false;
}

QString shownName(const QString& name) {
    if (!hasUndecodedBytes(name)) return name;
    QString out = name;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (isEscape(out[i].unicode()) && !(i > 0 && out[i - 1].isHighSurrogate())) {
            out[i] = QChar::ReplacementCharacter;
        }
    }
    return out;
}

FolderEntries readFolderEntries(const QString& nativeFolder) {
    FolderEntries out;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(encodeNativeName(nativeFolder)),
                                                  ::closedir);
    if (!dir) return out;
    const int fd = ::dirfd(dir.get());
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArrayView name(entry->d_name);
        if (name == "." || name == "..") continue;
        // The entry's own type saves a look-up per name; links are followed, so that a link
        // to a folder is a folder and a link to a device is neither, and a file system that
        // does not say is asked.
        bool file = entry->d_type == DT_REG;
        bool folder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(fd, entry->d_name, &st, 0) != 0) continue;
            file = S_ISREG(st.st_mode);
            folder = S_ISDIR(st.st_mode);
        }
        if (file)
            out.files << decodeNativeName(name);
        else if (folder)
            out.folders << decodeNativeName(name);
    }
    const auto byName = [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    };
    std::sort(out.folders.begin(), out.folders.end(), byName);
    std::sort(out.files.begin(), out.files.end(), byName);
    return out;
}

std::optional<QString> homeFolder() {
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty()) return decodeNativeName(home);
    // Without HOME (a service, a stripped environment) the user database still knows.
    const passwd* user = ::getpwuid(::geteuid());
    if (user && user->pw_dir && *user->pw_dir) return decodeNativeName(user->pw_dir);
    return std::nullopt;
}

QString noHomeFolderText() {
    return QCoreApplication::translate(
               "velmora::Files",
               "there is no home folder to keep the tests and results in: HOME is not set and "
               "the user database has no home folder for user %1")
        .arg(QString::number(::geteuid()));
}

bool openForReading(QFile& file, const QString& nativePath, QString* reason) {
    return openForReadingAt(file, AT_FDCWD, encodeNativeName(nativePath), 0, reason);
}

bool openForReadingAt(QFile& file, int folder, const QByteArray& name, int extraFlags,
                      QString* reason) {
    auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    // Not blocking, so opening a pipe with no writer cannot hang; the type is checked on the
    // opened file itself.
    const int fd =
        ::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | extraFlags);
    if (fd < 0) return fail(qt_error_string(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        return fail(
            folder ? QCoreApplication::translate("velmora::Files", "it is a folder")
                   : QCoreApplication::translate("velmora::Files", "it is not a regular file"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    return true;
}

}  // namespace velmora
