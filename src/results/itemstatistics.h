// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

namespace velmora {

// The figures of item analysis, on plain numbers. Nothing stands for a figure that is not
// defined (too few values, no variance).

// The mean of the values; nothing for none.
std::optional<double> mean(const std::vector<double>& values);
// The median (the mean of the middle two for an even count); nothing for none.
std::optional<double> median(std::vector<double> values);
// The sample standard deviation (n - 1 in the denominator); nothing for fewer than two.
std::optional<double> sampleDeviation(const std::vector<double>& values);
// Pearson's correlation of two equally long series; nothing where either does not vary.
std::optional<double> correlation(const std::vector<double>& x, const std::vector<double>& y);
// The same from the count of pairs and the sums of the squared and multiplied deviations from
// the means.
std::optional<double> correlationOfSums(double count, double sxx, double syy, double sxy);

// Kuder-Richardson 20 of a right/wrong table, one row per attempt, each with the same
// questions: k / (k - 1) x (1 - sum of p q / variance of the totals), the variances over the
// attempts (n in the denominator, as p q is). Nothing for fewer than two attempts or
// questions, or when the totals do not vary.
std::optional<double> kuderRichardson20(const std::vector<std::vector<bool>>& rows);
// The same from the counts of the table: the attempts right on each question, and each
// attempt's total.
std::optional<double> kuderRichardson20(const std::vector<double>& rights,
                                        const std::vector<double>& totals);

// Each attempt's weight in the upper (or lower) group of 27 % of the attempts by score: the
// group holds round(0.27 n) attempts, at least one; attempts tied at the group's boundary
// score share the places left equally, so the weights sum to the group's size and no order
// among equal scores counts.
std::vector<double> groupWeights(const std::vector<double>& scores, bool upper);

// The share right among the attempts of a group, each counted with its weight; `answered`
// holds the attempts (by index) that answered, with whether they were right. Nothing when no
// attempt of the group answered.
std::optional<double> groupFacility(const std::vector<std::pair<qint32, bool>>& answered,
                                    const std::vector<double>& weights);

}  // namespace velmora
