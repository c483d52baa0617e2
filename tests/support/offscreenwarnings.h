// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace velmora {

// The offscreen platform, on which the tests, the benchmarks and the fuzz targets show their
// windows, cannot bring a window to the front and warns each time a window is shown. This
// drops that one warning; every other message goes on to the handler that was there before.
inline QtMessageHandler offscreenPreviousHandler = nullptr;

inline void dropOffscreenRaiseWarning() {
    offscreenPreviousHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg &&
                message == QLatin1String("This plugin does not support raise()")) {
                return;
            }
            offscreenPreviousHandler(type, context, message);
        });
}

}  // namespace velmora
