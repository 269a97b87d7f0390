// The player's own figure. There is no instance before the first scene has started.
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace game {

class MainRole : public engine::Singleton<MainRole> {
public:
    bool isDead() const {
        notBuilt("MainRole::isDead");
        return false;
    }
    /// Drops into the scene, which is locked until the landing.
    void doEnter() { notBuilt("MainRole::doEnter"); }
    void setIsEnterScene(bool) { notBuilt("MainRole::setIsEnterScene"); }
};

}  // namespace game
