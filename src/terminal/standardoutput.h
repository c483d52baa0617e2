// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <QTextStream>

#include <functional>
#include <optional>

namespace velmora {

// Standard output of a command-line tool, with every write to it checked, so that a report
// that does not arrive whole (a full disk, a closed output, a reader that went away) is told
// instead of passing for success. Made first thing in main, before any file is opened, so
// that a closed standard output is seen as closed and not taken for the next file opened.
class StandardOutput {
public:
    // Ignores SIGPIPE: a pipe whose reader has gone makes the write fail, and the tool says
    // so, instead of ending it without a word.
    StandardOutput();

    QTextStream& stream() { return out_; }
    // Why standard output cannot be written at all (it is closed), or nothing.
    const std::optional<QString>& failure() const { return failure_; }
    // Flushes what is left; the reason the output did not all arrive, or nothing.
    std::optional<QString> finish();

private:
    QFile file_;
    QTextStream out_;
    std::optional<QString> failure_;
};

// Runs the body of a command-line tool `tool` with its report going to a checked standard
// output and its messages to the standard error, a write past the file-size limit failing
// instead of ending it. When standard output is closed or the report does not all arrive, the
// tool says so ("TOOL: the report could not be written to standard output: REASON") and
// `failedStatus` is its exit status; otherwise the body's. Called first thing in main, so the
// body makes the application.
int runWithCheckedOutput(const char* tool, int failedStatus,
                         const std::function<int(QTextStream& out, QTextStream& err)>& body);

}  // namespace velmora
