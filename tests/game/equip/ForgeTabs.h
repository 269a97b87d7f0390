// The fixture of the forge's pages as the player sees them: every tab of the forge unlocked, and the bag's items and
// the pages' pictures at hand.
#pragma once

#include "data/cfg/FunOpenData.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "game/common/CommonCtrl.h"
#include "game/equip/ForgeFixture.h"

namespace game {

class ForgeTabs : public ForgeScenario {
protected:
    void SetUp() override {
        boot();
        for (const auto& [atom, tabs] : config::FunOpenData.DATA5) {
            if (atom != "fun_open_equip") continue;
            for (const config::ContainerTab& tab : tabs) {
                static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[tab.tab]) = {
                    config::UnlockType::Level, 1};
            }
        }
        enterWorld();
        peer().clearSent();
    }

    /// The bag's copies take ids from 100 on.
    void holdInBag(const std::vector<std::pair<int, int64_t>>& items) {
        std::vector<proto::ItemEntry> entries;
        for (const auto& [baseId, count] : items) {
            entries.push_back(support::itemEntry(100 + static_cast<int>(entries.size()), baseId, count));
        }
        ForgeScenario::holdInBag(std::move(entries));
    }
    /// Puts the copy with that id into the bag, or changes its count.
    void addToBag(int id, int baseId, int64_t count) {
        receive(proto::U16003{config::STORAGETYPE_BAG, {support::itemEntry(id, baseId, count)}});
    }

    void openForge(std::string_view tab = "EquipQuality") {
        CommonCtrl::instance->openContainer(tab);
        settle();
    }

    std::string frameOf(std::string_view path) { return find<engine::ImageView>(path).getPicture().getFrameName(); }
    std::string spriteFrameOf(std::string_view path) { return find<engine::Sprite>(path).getPicture().getFrameName(); }
};

}  // namespace game
