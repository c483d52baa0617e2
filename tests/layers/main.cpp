// SPDX-License-Identifier: GPL-3.0-or-later
// velmora_layercheck ROOT: fails, naming file and line, on every #include that goes against the
// layer table of ROOT/docs/design.md.
#include "layers/layercheck.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: velmora_layercheck SOURCE_FOLDER\n";
        return 2;
    }
    const velmora::LayerReport report = velmora::checkLayers(args[1]);
    for (const QString& e : report.errors) err << e << '\n';
    if (!report.errors.isEmpty()) {
        err << "layers: " << report.errors.size() << " faults against docs/design.md\n";
        return 1;
    }
    QTextStream(stdout) << "layers: " << report.includes << " includes of " << report.files
                        << " files, each within the layers of docs/design.md\n";
    return 0;
}
