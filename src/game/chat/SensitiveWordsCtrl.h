// Finds and masks the words that players may not write.
#pragma once

#include <string>
#include <string_view>

#include "game/base/BaseCtrl.h"

namespace game {

class SensitiveWordsCtrl final : public BaseCtrl<SensitiveWordsCtrl> {
public:
    struct Masked {
        std::string text;
        bool changed = false;
    };

    Masked getString(std::string_view text) const;
};

}  // namespace game
