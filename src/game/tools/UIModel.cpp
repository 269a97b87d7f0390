/*
 * Plays window figures from frame ranges, offsets and scales in the model table. A free function
 * builds a standing animation that its caller owns; the class keeps one figure in a holder and
 * switches it between standing and dancing. There show() sets the skin, sheet and animation first,
 * because stand() and dance() read them, and a repeating action on the holder starts the later
 * dances.
 */
#include "game/tools/UIModel.h"

#include "data/cfg/UiModelData.h"
#include "engine/action/Actions.h"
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
    anim->getAnim().setScale(row->scale);
    return anim;
}

}  // namespace util::Tools

namespace game {
namespace {

/// The tag of the holder's action that dances the figure.
constexpr int kDanceActionTag = 0x55494d44;

const config::UiModelRow* findRow(int skin, std::string_view action) {
    return config::UiModelData.model.find(fmt::format("{}_{}", skin, action));
}

}  // namespace

void UIModel::show(engine::Node& holder, int skin, std::string_view folder) {
    // Testing _anim as well lets the same skin be built again after clear().
    if (_anim && skin == _skin && _holder == &holder) return;
    clear();
    const config::UiModelRow* standing = findRow(skin, "stand");
    if (!standing) return;

    _skin = skin;
    _holder = holder;
    _sheet = fmt::format("res/model{}/{}/{}.csprite", standing->path, folder, skin);
    _anim = engine::make<AnimBase>(true);
    _anim->addTo(holder);
    if (!findRow(skin, "dance")) return stand();

    dance();
    using namespace engine::action;
    // The delay comes first because dance() has just run, so the second dance starts 30 seconds
    // later.
    holder.runAction(forever(sequence(delay(kUIModelDanceSeconds), call([this] { dance(); }))), kDanceActionTag);
}

void UIModel::clear() {
    // The repeating action captures this object, so it must stop before the object goes or its
    // figure is released.
    if (engine::Node* holder = _holder.get()) holder->stopAllActions();
    _holder = {};
    _anim.reset();
    _skin = 0;
    _dancing = false;
}

void UIModel::stand() {
    _dancing = false;
    // The dereference is valid because show() returns early for a skin without a standing row.
    const config::UiModelRow& row = *findRow(_skin, "stand");
    _anim->playEff(_sheet, 0, {.first = row.startFrame, .last = row.endFrame, .delay = row.delay});
    _anim->getAnim().setPosition({row.offx, row.offy});
    _anim->getAnim().setScale(row.scale);
}

void UIModel::dance() {
    _dancing = true;
    const config::UiModelRow& row = *findRow(_skin, "dance");
    // Plays once, then the callback goes back to standing until the holder's action calls again.
    _anim->playEff(_sheet, 0, {.first = row.startFrame, .last = row.endFrame, .delay = row.delay},
                   {.isLoop = false, .callback = [this] { stand(); }});
    // Each row has its own offset and scale, so both are set at every switch.
    _anim->getAnim().setPosition({row.offx, row.offy});
    _anim->getAnim().setScale(row.scale);
}

}  // namespace game
