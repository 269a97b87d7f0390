#include "game/tools/UIModel.h"

#include "data/cfg/UiModelData.h"
#include "sys/PathDefine.h"

namespace util::Tools {

engine::Owned<game::AnimBase> createUIModelAnim(int skinId, engine::Node& parent, bool isChild) {
    const auto* row = config::UiModelData.model.find(fmt::format("{}_stand", skinId));
    const auto path = isChild ? sys::PathDefine::getChildUIPath(skinId) : sys::PathDefine::getUiAnimPath(skinId);
    if (!row || !path) return nullptr;

    auto anim = engine::make<game::AnimBase>(true);
    anim->playEff(*path, 0, {.first = row->startFrame, .last = row->endFrame, .delay = row->delay});
    anim->addTo(parent);
    anim->getAnim().setPosition({row->offx, row->offy});
    return anim;
}

}  // namespace util::Tools
