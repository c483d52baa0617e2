// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// The number of choices offered for every question: the option buttons Option1(0) to
// Option1(3), their boxes Text2(0) to Text2(3) and the lists filled for them.
inline constexpr int ChoiceCount = 4;

}  // namespace velmora
