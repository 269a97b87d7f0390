/*
 * Shows one frame of a sheet in a child sprite, and holds the sheet through a request of its own.
 * The constructor sets up through reset, which drops the request and makes a new sprite.
 */
#include "sys/CImage.h"

#include "engine/scene/Sprite.h"
#include "engine/sheet/Sheet.h"

namespace sys {

CImage::CImage() {
    reset();
}

void CImage::loadImg(std::string_view path, std::string_view key, double cacheTime, std::function<void()> callback) {
    const std::string frame = key.empty() ? std::string(engine::Sheet::kDefaultFrame) : std::string(key) + ".png";
    const auto show = [this, frame, callback = std::move(callback)](engine::Sheet* sheet) {
        if (sheet) {
            _sp->loadCSprite(sheet->getPath(), frame);
        } else {
            cleanSp();
        }
        if (callback) callback();
    };
    // The callback uses `this`, which is sound because dropping or replacing the request withdraws
    // it.
    _request = CSpriteManager::instance->loadAsset(path, show, {.cacheTime = cacheTime});
}

void CImage::setSpAnchorPoint(engine::Vec2 anchor) {
    _sp->setAnchorPoint(anchor);
}

void CImage::cleanSp() {
    _sp->setSpriteFrame({});
}

void CImage::reset() {
    _request.unLoad();
    removeAllChildren();
    cleanup();
    resetProperties();
    // Made anew because removeAllChildren has taken the earlier sprite away.
    _sp = add<engine::Sprite>();
    setSpAnchorPoint({});
}

void CImage::onRetire() {
    _request.unLoad();
    Node::onRetire();
}

}  // namespace sys
