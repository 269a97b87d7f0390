// Finds and masks the words that players may not write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/base/BaseCtrl.h"

namespace game {

class SensitiveWordsCtrl final : public BaseCtrl<SensitiveWordsCtrl> {
public:
    struct Masked {
        std::string text;
        bool changed = false;
    };

    /// The longest listed word at each place becomes a star for every three bytes: one for each Chinese character.
    Masked getString(std::string_view text) const;

private:
    void init() override;
    /// The length of the longest listed word that `text` begins with, or 0.
    size_t detect(std::string_view text) const;

    std::vector<std::string> _words;  ///< Sorted, so the words with one beginning stand together.
};

}  // namespace game
