// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/itemstatistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velmora {

// Computes the figures of item analysis from plain vectors, without shared state. Where a figure
// is undefined the functions return an empty optional instead of dividing by zero, and mean() is
// dereferenced here only after a check of the size. correlation() and the table form of
// kuderRichardson20() reduce their input to sums and counts and leave the formula to a second
// function. groupWeights() gives weights by attempt index, the form in which groupFacility() takes
// them.
std::optional<double> mean(const std::vector<double>& values) {
    if (values.empty()) return std::nullopt;
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

std::optional<double> median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    const size_t half = values.size() / 2;
    // After this the upper middle value is at `half` and nothing greater stands before it, so the
    // lower middle is the largest of the front part: 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5. `values`
    // is a copy, so the caller's order is kept.
    std::nth_element(values.begin(), values.begin() + half, values.end());
    const double upper = values[half];
    if (values.size() % 2 == 1) return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + half);
    return (lower + upper) / 2.0;
}

std::optional<double> sampleDeviation(const std::vector<double>& values) {
    if (values.size() < 2) return std::nullopt;
    const double m = *mean(values);
    double sum = 0.0;
    for (const double v : values) sum += (v - m) * (v - m);
    return std::sqrt(sum / double(values.size() - 1));
}

std::optional<double> correlation(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.size() != y.size() || x.size() < 2) return std::nullopt;
    const double mx = *mean(x), my = *mean(y);
    double sxy = 0.0, sxx = 0.0, syy = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return correlationOfSums(double(x.size()), sxx, syy, sxy);
}

std::optional<double> correlationOfSums(double count, double sxx, double syy, double sxy) {
    // Sums that are zero but for rounding are no variation.
    constexpr double Tiny = 1e-12;
    if (count < 2 || sxx <= Tiny || syy <= Tiny) return std::nullopt;
    return sxy / std::sqrt(sxx * syy);
}

std::optional<double> kuderRichardson20(const std::vector<std::vector<bool>>& rows) {
    if (rows.size() < 2) return std::nullopt;
    const size_t k = rows.front().size();
    std::vector<double> totals;
    std::vector<double> rights(k, 0.0);
    for (const std::vector<bool>& row : rows) {
        double total = 0.0;
        // `k` comes from the first row, so no row may be shorter.
        for (size_t i = 0; i < k; ++i) {
            if (row[i]) {
                total += 1.0;
                rights[i] += 1.0;
            }
        }
        totals.push_back(total);
    }
    return kuderRichardson20(rights, totals);
}

std::optional<double> kuderRichardson20(const std::vector<double>& rights,
                                        const std::vector<double>& totals) {
    const size_t k = rights.size();
    if (totals.size() < 2 || k < 2) return std::nullopt;
    const double n = double(totals.size());
    double pq = 0.0;
    for (const double r : rights) pq += (r / n) * (1.0 - r / n);
    const double m = *mean(totals);
    double variance = 0.0;
    for (const double t : totals) variance += (t - m) * (t - m);
    variance /= n;
    if (variance <= 1e-12) return std::nullopt;
    // With 2 questions, 4 attempts and totals 2, 2, 0, 0, `pq` is 0.25 + 0.25 = 0.5 and the
    // variance 1, giving 2 / 1 x (1 - 0.5) = 1.
    return double(k) / double(k - 1) * (1.0 - pq / variance);
}

std::vector<double> groupWeights(const std::vector<double>& scores, bool upper) {
    const size_t n = scores.size();
    std::vector<double> weights(n, 0.0);
    if (n == 0) return weights;
    const double size = std::max(1.0, std::round(0.27 * double(n)));
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return upper ? scores[a] > scores[b] : scores[a] < scores[b];
    });
    double placed = 0.0;
    for (size_t at = 0; at < n && placed < size;) {
        size_t tiedEnd = at;
        while (tiedEnd < n && scores[order[tiedEnd]] == scores[order[at]]) ++tiedEnd;
        const double tied = double(tiedEnd - at);
        // Of 10 scores the group takes 3. With 9, 8, 7, 7, 7 at the top, the first two weigh 1 and
        // the 7s get (3 - 2) / 3 each, which fills the group and ends the loop.
        const double each = std::min(1.0, (size - placed) / tied);
        for (size_t i = at; i < tiedEnd; ++i) weights[order[i]] = each;
        placed += each * tied;
        at = tiedEnd;
    }
    return weights;
}

std::optional<double> groupFacility(const std::vector<std::pair<qint32, bool>>& answered,
                                    const std::vector<double>& weights) {
    double right = 0.0, all = 0.0;
    for (const auto& [attempt, isRight] : answered) {
        // `attempt` must be an index into `weights`; an attempt outside the group weighs 0 and
        // changes neither sum.
        const double w = weights[size_t(attempt)];
        all += w;
        if (isRight) right += w;
    }
    if (all <= 0.0) return std::nullopt;
    return right / all;
}

}  // namespace velmora
