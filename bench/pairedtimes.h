// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <functional>

namespace velmora {

// Times `usual` and `hostile` one after the other in each iteration; the hostile one is the
// iteration's time, and `ratio` the hostile time over the usual one.
inline void paired(benchmark::State& state, const std::function<bool()>& usual,
                   const std::function<bool()>& hostile) {
    double h = 0, u = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const bool usualRead = usual();
        const qint64 tu = clock.nsecsElapsed();
        clock.restart();
        const bool hostileRead = hostile();
        const qint64 th = clock.nsecsElapsed();
        if (!usualRead || !hostileRead) {
            state.SkipWithError("an input was not read as it should be");
            break;
        }
        state.SetIterationTime(double(th) / 1e9);
        h += double(th);
        u += double(tu);
    }
    state.counters["usual_ms"] = benchmark::Counter(u / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = u > 0 ? h / u : 0;
}

}  // namespace velmora
