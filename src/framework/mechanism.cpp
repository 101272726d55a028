/*
 * Keeps each puzzle mechanism in its stage's list for as long as it lives, and turns off pointer
 * input on solved controls.
 */
#include "framework/mechanism.h"

#include <algorithm>

#include "framework/stage.h"

namespace kh::game {

void lock(DisplayObject& o, Lock how) {
    o.setPointerEnabled(false);
    if (how == Lock::PointerAndChildren) o.setChildrenPointerEnabled(false);
}

Mechanism::Mechanism(StageUnit& stage) : stage_(stage) {
    stage.mechanisms_.push_back(this);
}

Mechanism::~Mechanism() {
    std::erase(stage_.mechanisms_, this);
}

}  // namespace kh::game
