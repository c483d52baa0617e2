// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;

namespace velmora {

// The code a KeyPress handler receives for Enter (Return or the keypad's Enter).
inline constexpr int EnterKey = 13;

// True for Return and the keypad's Enter.
bool isEnterKey(const QKeyEvent* e);

// The code a KeyPress handler receives for a key: EnterKey for Enter, the code of the first
// character the key types, or 0 for a key that types nothing.
int keyAsciiOf(const QKeyEvent* e);

}  // namespace velmora
