// The pools of the engine objects that the world and the screens go through fastest. They outlive restarts.
#pragma once

#include "engine/base/Singleton.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "sys/CImage.h"
#include "sys/Pool.h"

namespace sys {

class PoolManager : public engine::Singleton<PoolManager> {
public:
    /// HP bars are the game's; it says how to make one before the pools start.
    static inline engine::Owned<engine::Node> (*createHpBar)() = engine::make<engine::Node>;

    PoolManager();

    void start();
    void clear();
    /// The nodes that the pools keep ready for their next users. A pool keeps as many as were out at once, up to its
    /// limit, so this grows with the busiest moment seen so far and not with time.
    size_t getFreeNodeCount() const;

    Pool<engine::Sprite> spritePool;
    Pool<engine::Node> nodePool;
    Pool<CImage> imagePool;
    Pool<engine::Text> textPool;
    Pool<engine::Node> hpBarPool;
};

}  // namespace sys
