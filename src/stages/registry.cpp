// Which stage numbers have a unit of their own. Each stage file defines its factory; a stage
// without one is the placeholder room of the contract (a key and a door).
#include "framework/stage.h"

namespace kh::game {

StageFactory stageFactory(int number) {
    switch (number) {
        default: return nullptr;
    }
}

}  // namespace kh::game
