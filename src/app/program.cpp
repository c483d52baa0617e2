#include "app/program.h"

Program::Program(DriveMap& drives, const Clock& clock, RandomSource& random, ProgramEnd& end)
    : about_([] { return std::make_unique<About>(); }) {
    main_ = std::make_unique<Velmora>(VelmoraServices{drives, clock, random, end, about_, {}, {}, {}});
}

Program::~Program() = default;

void Program::start() {
    main_->Form_Load();
    main_->form().setShown(true);
}
