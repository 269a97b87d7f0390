// One floating number: a word image and a row of digits, centred on the node's position. Its sprites come from the
// pool and go back when the node ends.
#pragma once

#include <cstdint>

#include "engine/scene/Sprite.h"

namespace game {

class BloodText final : public engine::Node {
public:
    explicit BloodText(bool isUI = false);

    /// The sheet of the words and digits. `BloodCtrl` keeps it loaded.
    static std::string getSheetPath();

    /// `value` must not be negative. Throws for a digit set that does not exist.
    void setText(int wordType, int digitSet, int64_t value);

private:
    engine::Sprite& addSprite(int frame, engine::Vec2 anchor);
    void freeSprites();

    std::vector<engine::Handle<engine::Sprite>> _sprites;
};

}  // namespace game
