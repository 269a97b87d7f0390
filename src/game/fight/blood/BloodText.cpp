/*
 * Builds a number out of pooled sprites, laid out from left to right and then shifted as one row
 * onto the node's centre. A new text first gives back the sprites of the last one, and the cleanup
 * listener gives back the final ones, so `_sprites` must list every sprite taken from the pool.
 */
#include "game/fight/blood/BloodText.h"

#include "engine/base/Error.h"
#include "sys/PathDefine.h"
#include "sys/PoolManager.h"

namespace game {

using engine::Size;
using engine::Vec2;

namespace {

constexpr int kWordsWithImage[] = {3, 4, 5, 6, 7, 9, 10};
constexpr int kWordsWithoutDigits[] = {4, 9};
/// The frame of a digit is its set times this, plus the digit.
constexpr int kFramesPerSet = 100;

Size digitSize(int digitSet) {
    switch (digitSet) {
        case 3: return {25, 30};
        case 4: return {16, 20};
        case 5: return {27, 34};
        case 9: return {23, 29};
        case 10:
        case 12: return {16, 23};
        default: engine::fail("there is no digit set {}", digitSet);
    }
}

}  // namespace

BloodText::BloodText(bool isUI) {
    setCameraMask(isUI ? engine::CameraMask::UI : engine::CameraMask::DEFAULT);
    addCleanupListener([this] { freeSprites(); });
}

std::string BloodText::getSheetPath() {
    return sys::PathDefine::getEffPath("word");
}

void BloodText::setText(int wordType, int digitSet, int64_t value) {
    freeSprites();
    float width = 0;
    if (std::ranges::count(kWordsWithImage, wordType) > 0) {
        width = addSprite(wordType, {0, 0.5}).getContentSize().width;
    }
    if (std::ranges::count(kWordsWithoutDigits, wordType) == 0) {
        const Size cell = digitSize(digitSet);
        for (const char digit : std::to_string(value)) {
            // Digit 7 of set 4 is 407.png. A minus sign would count as digit -3 and name a frame
            // outside the set.
            addSprite(digitSet * kFramesPerSet + (digit - '0'), {}).setPosition(width, -cell.height / 2);
            width += cell.width;
        }
    }
    // 120 in set 4 without a word image is 48 wide, so its digits move from 0, 16 and 32 to -24,
    // -8 and 8.
    for (const auto& sprite : _sprites) sprite->setPosition(sprite->getPosition() - Vec2{width / 2, 0});
}

engine::Sprite& BloodText::addSprite(int frame, Vec2 anchor) {
    engine::Sprite& sprite = addChild(sys::PoolManager::instance->spritePool.create());
    _sprites.emplace_back(sprite);
    sprite.setAnchorPoint(anchor);
    sprite.loadCSprite(getSheetPath(), std::to_string(frame) + ".png");
    return sprite;
}

void BloodText::freeSprites() {
    // Without a pool manager there is nowhere to return the sprites.
    if (!sys::PoolManager::instance) return;
    // The list is emptied before the sprites go back, so a second call returns none of them twice.
    for (auto& sprite : std::exchange(_sprites, {})) sys::PoolManager::instance->spritePool.free(sprite);
}

}  // namespace game
