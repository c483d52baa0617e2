// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// Ending the program at once: no message, no window's closing steps. The handler that asks
// for it runs no further step.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    [[noreturn]] virtual void endNow() = 0;
};

// Thrown by an ending that cannot end the process (as in tests): it unwinds the handlers up to
// the event that started them, where runEvent stops it.
struct ProgramEnded {};

// For tests and the fuzz targets only: records that the program was ended and throws
// ProgramEnded, so the handler that asked for the end stops there.
class RecordingEnd : public ProgramEnd {
public:
    bool ended = false;
    [[noreturn]] void endNow() override {
        ended = true;
        throw ProgramEnded{};
    }
};

// Ends the process itself.
class ImmediateProgramEnd : public ProgramEnd {
public:
    [[noreturn]] void endNow() override;
};

}  // namespace velmora
