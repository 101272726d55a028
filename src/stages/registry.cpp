// Which stage numbers have a unit of their own. Each stage file defines its factory; a stage
// without one is the placeholder room of the contract (a key and a door).
#include "framework/stage.h"

namespace kh::game {

// Stages 1 to 4 (src/stages/stages_01_22/stage01.cpp .. stage04.cpp).
std::unique_ptr<StageUnit> makeStage1(GameRoot&, const StageRow&);
std::unique_ptr<StageUnit> makeStage2(GameRoot&, const StageRow&);
std::unique_ptr<StageUnit> makeStage3(GameRoot&, const StageRow&);
std::unique_ptr<StageUnit> makeStage4(GameRoot&, const StageRow&);

StageFactory stageFactory(int number) {
    switch (number) {
        case 1: return makeStage1;
        case 2: return makeStage2;
        case 3: return makeStage3;
        case 4: return makeStage4;
        default: return nullptr;
    }
}

}  // namespace kh::game
