// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/appearance.h"

namespace velmora {

// Gives each slot a maker to run on first use, while the main window is built at once. Requests
// from the main window and the creator for other windows come back here through callbacks, and
// start() resets the main window before showing it.
Program::Program(DriveMap& drives, const Clock& clock, RandomSource& random, ProgramEnd& end,
                 Prompt& prompt)
    : about_([] { return std::make_unique<About>(); }),
      combiner_([&drives, &prompt] { return std::make_unique<CombineTests>(drives, prompt); }),
      creator_([this, &drives, &prompt] {
          return std::make_unique<TestCreator>(drives, prompt, about_,
                                               [this] { openCombineTests(); });
      }) {
    main_ = std::make_unique<Velmora>(VelmoraServices{drives, clock, random, end, about_,
                                                      [this] { openTestCreator(); },
                                                      [this] { openCombineTests(); }, prompt});
}

// main_ is declared last, so it is destroyed first, while about_, which it was handed, still
// exists.
Program::~Program() = default;

void Program::start() {
    main_->Form_Load();
    // Its own window first, then the icon, so that the icon reaches it once (see
    // installWindowIcon); the windows made later take it as they are made.
    main_->form().winId();
    installWindowIcon();
    main_->form().setShown(true);
}

void Program::openTestCreator() {
    creator_.get().form().setShown(true);
}

void Program::openCombineTests() {
    // The window's own opening, the one its tests use too.
    combiner_.get().open();
}

}  // namespace velmora
