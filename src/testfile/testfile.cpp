// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/testfile.h"

#include "files/nativenames.h"

#include <QCoreApplication>

namespace velmora {

OpenTestFile::OpenTestFile(std::unique_ptr<QIODevice> device, qsizetype pieceBytes)
    : reader(QString()), device_(std::move(device)), decoder_(*device_, pieceBytes) {
    // Members are built in the order they are declared, and the reader comes before the decoder,
    // so it starts on an empty text and gets the decoder only here, once that exists.
    reader = RecordReader(decoder_);
}

void OpenTestFile::readRecords(const std::function<void(RecordReader&)>& read) {
    readAsUtf8OrWindows1252(
        decoder_, [&] { read(reader); }, [&] { reader = RecordReader(decoder_); });
    // This has to follow the step: while the step runs, a byte that is not UTF-8 must stop the
    // reading, or the file would not be read again as Windows-1252.
    decoder_.continuePastInvalid();
}

std::unique_ptr<QFile> openForReading(const QString& nativePath, QString* reason) {
    auto file = std::make_unique<QFile>();
    if (!openForReading(*file, nativePath, reason)) return nullptr;
    return file;
}

std::optional<QByteArray> readWholeFile(const QString& nativePath, QString* reason) {
    QFile file;
    if (!openForReading(file, nativePath, reason)) return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll has no failure result of its own, so the error is asked for afterwards; bytes read
    // before a failure are thrown away rather than returned as the whole file.
    if (file.error() != QFileDevice::NoError) {
        if (reason) *reason = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

std::optional<OpenTestFile> openTestFile(const DriveMap& drives, const QString& pathText,
                                         QString* reason) {
    const auto native = drives.nativePath(pathText);
    if (!native) {
        if (reason)
            *reason = QCoreApplication::translate("velmora::Files", "the drive is not available");
        return std::nullopt;
    }
    auto file = openForReading(*native, reason);
    if (!file) return std::nullopt;
    // Built in place because the type can be neither copied nor moved.
    return std::optional<OpenTestFile>(std::in_place, std::move(file));
}

bool isTestFile(const DriveMap& drives, const QString& pathText) {
    auto file = openTestFile(drives, pathText);
    if (!file) return false;
    bool test = false;
    file->readRecords([&test](RecordReader& r) { test = r.nextFieldIs(QLatin1StringView("BOT")); });
    return test;
}

}  // namespace velmora
