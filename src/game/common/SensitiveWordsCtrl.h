// Masks the words that players may not write, in chat lines, barrage lines and role names.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/common/WordTree.h"

namespace game {

class SensitiveWordsCtrl final : public BaseCtrl<SensitiveWordsCtrl> {
public:
    using Masked = WordTree::Masked;

    /// The longest listed word at each place becomes a star for every three bytes: one for each Chinese character.
    Masked getString(std::string_view text) const { return _tree.mask(text); }

private:
    void init() override;

    WordTree _tree;
};

}  // namespace game
