// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/standardoutput.h"

#include "files/atomicwrite.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <signal.h>
#endif

namespace velmora {

namespace {

// Runs a tool's body against a checked standard output and turns a lost report into the tool's
// failure status. The constructor tests descriptor 1 and opens it, the body writes through the
// stream, and finish looks for errors afterwards. The first failure is kept in failure_, which
// both checks in runWithCheckedOutput read.
bool isOpen() {
#ifdef Q_OS_WIN
    return true;
#else
    return ::fcntl(1, F_GETFD) != -1;
#endif
}

}  // namespace

StandardOutput::StandardOutput() {
#ifndef Q_OS_WIN
    ::signal(SIGPIPE, SIG_IGN);
#endif
    if (!isOpen()) {
        failure_ = QStringLiteral("it is closed");
    } else if (!file_.open(1, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Unbuffered, so that every failed write shows in the device's error and nothing
        // waits in a buffer after the last check.
        failure_ = file_.errorString();
    } else {
        out_.setDevice(&file_);
    }
}

std::optional<QString> StandardOutput::finish() {
    if (failure_) return failure_;
    // The text stream has its own buffer, so its last write can fail here; the checks must come
    // after it.
    out_.flush();
    if (out_.status() != QTextStream::Ok || file_.error() != QFileDevice::NoError) {
        failure_ = file_.errorString();
    }
    return failure_;
}

int runWithCheckedOutput(const char* tool, int failedStatus,
                         const std::function<int(QTextStream& out, QTextStream& err)>& body) {
    StandardOutput output;
    ignoreFileSizeSignal();
    QTextStream err(stderr);
    auto cannotReport = [&](const QString& why) {
        err << tool << ": the report could not be written to standard output: " << why << '\n';
        err.flush();
        return failedStatus;
    };
    // The body does not run at all in this case, as the stream has no device.
    if (output.failure()) return cannotReport(*output.failure());
    const int status = body(output.stream(), err);
    if (const auto why = output.finish()) return cannotReport(*why);
    return status;
}

}  // namespace velmora
