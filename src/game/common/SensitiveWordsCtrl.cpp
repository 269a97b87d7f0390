/*
 * Registers the masking module and builds its word tree from the configured list at
 * initialisation.
 */
#include "game/common/SensitiveWordsCtrl.h"

#include "data/cfg/SensitiveWords.h"

namespace game {
namespace {

const sys::ModuleRegistration<SensitiveWordsCtrl> kSensitiveWordsModule("sensitiveWords");

}  // namespace

void SensitiveWordsCtrl::init() {
    _tree = WordTree::of(config::SensitiveWords.words);
}

}  // namespace game
