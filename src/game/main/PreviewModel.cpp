/*
 * Turns a preview row into a figure under the given node. The row's kind decides what its id means
 * and which of two helpers draws it: `playStanding` loops over a model's sprite sheet, and
 * `addFigure` attaches a `ShowTemplate` that is then given its look.
 */
#include "game/main/PreviewModel.h"

#include <fmt/format.h>

#include "data/cfg/GGrownData.h"
#include "data/cfg/OutlookData.h"
#include "data/cfg/UiModelData.h"
#include "game/common/ShowTemplate.h"
#include "game/effect/AnimBase.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/Sex.h"

namespace game {
namespace {

/// The newest registration's; none before the line's feature registers.
int skinOfGrownLook(int line, int step) {
    const GrownLookSkin* const skin = sys::Registry<GrownLookSkin>::newest();
    return skin ? skin->skinOf(line, step) : 0;
}

// The skin number serves twice: 12 looks up the row "12_stand" and names the file "12.csprite"
// within `folder`. A skin without such a row draws nothing.
void playStanding(engine::Node& holder, std::string_view folder, int skin) {
    const config::UiModelRow* model = config::UiModelData.model.find(fmt::format("{}_stand", skin));
    if (!model) return;
    AnimBase& anim = *holder.attach(engine::make<AnimBase>(true));
    anim.addTo(holder);
    anim.playEff(fmt::format("res/model{}/{}/{}.csprite", model->path, folder, skin), 0,
                 {.first = model->startFrame, .last = model->endFrame, .delay = model->delay});
}

ShowTemplate& addFigure(engine::Node& holder) {
    return *holder.attach(engine::make<ShowTemplate>(holder));
}

}  // namespace

void showPreviewModel(engine::Node& holder, const config::FunctionPreview& row) {
    using enum config::FunctionPreview::Kind;
    // For a companion or a mount the id is the skin itself; for a grown look or a fashion it is a
    // key into a table, where the row is expected to exist.
    const int id = row.id.asInt();
    switch (row.type) {
        case GrownLook:
            // The folder comes from the line's row, the skin from the line and the grade together.
            return playStanding(holder, config::GGrownData.DATA1.at(id).model_path, skinOfGrownLook(id, row.grade));
        case Companion: return playStanding(holder, "aerobat", id);
        case Fashion: {
            const config::OutlookRow& look = config::OutlookData.DATA1.at(id);
            // One fashion has a skin for each sex, so the figure matches the player's own role.
            return addFigure(holder).setData(
                Look{.skin_fashion = MainRoleVo::instance->role_sex == WOMAN ? look.res_xx : look.res_xy});
        }
        case Mount: return addFigure(holder).setData(Look{.skin_steed = id});
        case Model: return addFigure(holder).setData({id}, ShowTemplate::Mode::Effect);
        // A card has no figure; `NewPanel` draws it by other means.
        case Card: return;
    }
}

}  // namespace game
