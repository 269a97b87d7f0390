// A picture from a sheet that it loads, and holds, by itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "sys/CSpriteConst.h"
#include "sys/CSpriteManager.h"

namespace engine {
class Sprite;
}

namespace sys {

class CImage final : public engine::Node {
public:
    CImage();

    /// Shows the frame "`key`.png", or without a key the sheet's one picture, when the sheet has arrived. `callback`
    /// runs then, even if there was nothing to show; a later `loadImg` withdraws it.
    void loadImg(std::string_view path, std::string_view key = {}, double cacheTime = CacheType::NORMAL,
                 std::function<void()> callback = {});
    void loadImg(std::string_view path, int key, double cacheTime = CacheType::NORMAL,
                 std::function<void()> callback = {}) {
        loadImg(path, std::to_string(key), cacheTime, std::move(callback));
    }

    /// The picture's bottom-left corner lies at the node's position unless this says otherwise.
    void setSpAnchorPoint(engine::Vec2 anchor);
    engine::Sprite& getSprite() const { return *_sp; }
    void cleanSp();
    /// As good as new.
    void reset();

protected:
    void onRetire() override;

private:
    engine::Handle<engine::Sprite> _sp;
    SheetRequest _request;
};

}  // namespace sys
