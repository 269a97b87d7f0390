// The pop-ups that show a new look on a pedestal, with its power and attributes, until the player answers them.
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "data/cfg/FabaoData.h"
#include "data/cfg/GGrownData.h"
#include "data/cfg/GrownLineData.h"
#include "data/cfg/LevStepData.h"
#include "data/cfg/OutlookData.h"
#include "data/cfg/TitleData.h"
#include "data/cfg/UiModelData.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/common/CommonPower.h"
#include "game/common/ShowTemplate.h"
#include "game/effect/AnimBase.h"
#include "game/effect/EffectCtl.h"
#include "game/funcOpen/FuncOpenView.h"
#include "game/funcOpen/FuncShowcaseRegistration.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/ColorTools.h"
#include "util/RichTextEx.h"
#include "util/Sex.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

using Model = FuncOpenRecord::Model;

// The two sparkles are played at places[0] and places[1] of the list that fits the pedestal.
constexpr int kLeftSparkle = 30042;
constexpr int kRightSparkle = 30043;
constexpr engine::Vec2 kBigSparkles[] = {{345, 330}, {559, 330}};
constexpr engine::Vec2 kSmallSparkles[] = {{405, 253}, {516, 253}};
// The layout has text nodes numbered 1 to 3. Further attributes are not listed, though the power
// still counts them.
constexpr int kAttrRows = 3;
constexpr int kModelZ = 10;
// Taken off the model's own vertical offset: an offy of 200 puts the totem at 60.
constexpr float kTotemDrop = 140;
constexpr engine::Vec2 kBeautyShift{-200, -360};
// The scale of a beauty is stored in percent, so 80 becomes 0.8.
constexpr float kPercent = 100;
constexpr std::string_view kBeautyStage = "1_0";

// Falls back to WOMAN without a main role, so that a look can still be picked.
int roleSex() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_sex : WOMAN;
}

// The feature behind the model supplies the attributes. Without a registration, or without this
// hook, they are empty and the rows of the pop-up stay blank.
config::Attrs showcaseAttrs(Model model, int target) {
    const FuncShowcaseHooks* hooks = FuncShowcaseRegistration::find(model);
    return hooks && hooks->attrs ? hooks->attrs(target) : config::Attrs{};
}

// Searches by the id inside the row, not by the key of the table. An id that no row has gets the
// first row, so null comes back only for an empty table.
const config::BeautyRow* findBeauty(int id) {
    const auto& beauties = config::LevStepData.DATA7;
    if (beauties.empty()) return nullptr;
    const auto found = std::ranges::find_if(beauties, [id](const auto& entry) { return entry.second.id == id; });
    return found == beauties.end() ? &beauties.begin()->second : &found->second;
}

}  // namespace

// The result points into the registration itself and is no copy, so callers look it up again for
// each use instead of keeping it.
const FuncShowcaseHooks* FuncShowcaseRegistration::find(Model model) {
    const FuncShowcase* found = sys::Registry<FuncShowcase>::findLatest(model);
    return found ? &found->hooks : nullptr;
}

// Registrations run in no fixed order across source files, so the hooks are started in the order
// of their models. The sort works on a list of pointers and leaves the registry as it is;
// registrations of the same model keep their order.
void FuncShowcaseRegistration::followAll(sys::Scope& scope) {
    const auto registered = sys::Registry<FuncShowcase>::entries();
    std::vector<const FuncShowcase*> byModel(registered.begin(), registered.end());
    std::ranges::stable_sort(byModel, {}, &FuncShowcase::key);
    for (const FuncShowcase* showcase : byModel) {
        if (showcase->hooks.follow) showcase->hooks.follow(scope);
    }
}

// Goes from the line to its module, to the first step of that module, and to the standing model of
// that step's skin: skin 1001 looks up "1001_stand". Each link that is missing passes null on, so
// the one check of the model covers them all, and lineRow and grade are surely set after it.
bool FuncOpenView::showLine() {
    const int line = _current->target.isNumber() ? _current->target.asInt() : 0;
    const config::GrownLineRow* lineRow = config::GGrownData.DATA1.find(line);
    const config::GrownSteps* steps = lineRow ? config::findGrownSteps(lineRow->cfg_c_module) : nullptr;
    const config::GrownStep* grade = steps && !steps->empty() ? &steps->begin()->second : nullptr;
    const config::UiModelRow* model =
        grade ? config::UiModelData.model.find(fmt::format("{}_stand", grade->skin)) : nullptr;
    if (!model) {
        engine::logWarning("进阶线 {} 的首阶外观不存在", line);
        return false;
    }
    // The pop-up's own correction is added to the offset of the model: an offx of 10 and a fix of
    // 5 put it at 15.
    playStanding(fmt::format("res/model{}/{}/{}.csprite", model->path, lineRow->model_path, grade->skin), *model,
                 engine::Vec2(model->offx, model->offy) + engine::Vec2(_current->fix));
    fillShowcase({.name = grade->name,
                  .kind = fmt::format("exterior_{}.png", line),
                  .nameColor = util::ColorTools::ConvertHexToRGB(util::ColorTools::GetColorByQuantity(grade->color)),
                  .attrs = grade->attr,
                  .bigPedestal = true,
                  .buttons = {"receiveButton"}});
    return true;
}

// A target that is no number counts as 0, which then has to be found like any other id. On a
// failed lookup nothing has been revealed yet, so there is nothing to undo.
bool FuncOpenView::showFashion() {
    const int id = _current->target.isNumber() ? _current->target.asInt() : 0;
    const config::OutlookRow* look = config::OutlookData.DATA1.find(id);
    if (!look) {
        engine::logWarning("外观 {} 不存在", id);
        return false;
    }
    const int sex = roleSex();
    _figure = engine::make<ShowTemplate>(node("showNode"), kModelZ);
    // Each look has one resource for women, res_xx, and one for men, res_xy. Looks of the child
    // group are drawn in a mode of their own.
    _figure->setData(Look{.role_sex = sex, .skin_fashion = sex == WOMAN ? look->res_xx : look->res_xy},
                     look->group == config::OUTLOOK::CHILD ? ShowTemplate::Mode::Child : ShowTemplate::Mode::Window);
    fillShowcase({.name = look->samll_name,
                  .kind = fmt::format("fashion_{}.png", look->group),
                  .attrs = showcaseAttrs(Model::kFashion, id),
                  .desc = look->desc,
                  .buttons = {"dressButton", "noDressButton"}});
    return true;
}

// The model and the levels are required. A totem that only lacks its row in DATA2 is still shown,
// with an empty name and no description.
bool FuncOpenView::showTotem() {
    const int skin = _current->target.isNumber() ? _current->target.asInt() : 0;
    const config::UiModelRow* model = config::UiModelData.model.find(fmt::format("{}_stand", skin));
    const auto* levels = config::FabaoData.DATA1.find(skin);
    if (!model || !levels || levels->empty()) {
        engine::logWarning("图腾 {} 不存在", skin);
        return false;
    }
    const auto& totems = config::FabaoData.DATA2;
    // Found by skin, since the target of the pop-up is the skin and not the place of the totem in
    // the list.
    const auto totem = std::ranges::find(totems, skin, &config::TotemRow::skin_id);
    const bool isListed = totem != totems.end();
    playStanding(fmt::format("res/model{}/aerobat/{}.csprite", model->path, skin), *model,
                 {static_cast<float>(model->offx), model->offy - kTotemDrop});
    // The attributes are those of the first level row, which the check above has shown to exist.
    fillShowcase({.name = isListed ? totem->name : "",
                  .kind = "totem.png",
                  .attrs = levels->front().attr,
                  .desc = isListed ? totem->activate : "",
                  .buttons = {"receiveButton"}});
    return true;
}

bool FuncOpenView::showTitle() {
    const int id = _current->target.isNumber() ? _current->target.asInt() : 0;
    const config::TitleRow* title = config::TitleData.DATA1.find(id);
    if (!title) {
        engine::logWarning("称号 {} 不存在", id);
        return false;
    }
    // The effect of the title itself is only the default. Where the outlook table has a row with
    // the same id, that row decides by sex.
    int effect = title->effect_id;
    if (const config::OutlookRow* look = config::OutlookData.DATA1.find(title->id)) {
        effect = roleSex() == MAN ? look->res_xy : look->res_xx;
    }
    _centreEffect = EffectCtl::playUiEff(effect, node("showNode"), {}, kModelZ);
    fillShowcase({.name = title->name,
                  .kind = "title.png",
                  .attrs = showcaseAttrs(Model::kTitle, id),
                  .desc = title->desc,
                  .buttons = {"useButton", "noUseButton"}});
    return true;
}

// A beauty without a growth row or without the stage is still shown, only with empty attributes.
bool FuncOpenView::showBeauty() {
    const config::BeautyRow* beauty = findBeauty(_current->target.isNumber() ? _current->target.asInt() : 0);
    if (!beauty) return false;
    const auto* growth = config::LevStepData.DATA8.find(beauty->step);
    const config::GrowthLevel* stage = growth ? growth->find(kBeautyStage) : nullptr;

    // The folder and the file share the model id: 12 gives "res/spine/12/12", with .json and
    // .atlas added.
    const std::string path = fmt::format("res/spine/{0}/{0}", beauty->model_id);
    auto& skeleton =
        node("showNode").addChild(engine::make<engine::SkeletonAnimation>(path + ".json", path + ".atlas"), kModelZ);
    skeleton.setTimeScale(1);
    skeleton.setToSetupPose();
    skeleton.setAnimation("animation");
    skeleton.setPosition(engine::Vec2(beauty->offset) + kBeautyShift);
    skeleton.setScale(static_cast<float>(beauty->scale) / kPercent);
    // No member owns the skeleton, unlike _anim and _figure, so closePopUp removes it through this
    // handle. Without it the figure would stay in showNode behind the next one.
    _shown = skeleton;
    fillShowcase({.name = beauty->name,
                  .kind = "meiren.png",
                  .attrs = stage ? stage->attr : config::Attrs{},
                  .pedestal = false,
                  .sparkles = false,
                  .buttons = {"checkButton"}});
    return true;
}

// The row gives the frames, the delay and the scale, but the offset comes from the caller, because
// lines add their fix to it and totems are lowered.
void FuncOpenView::playStanding(const std::string& sheet, const config::UiModelRow& row, engine::Vec2 offset) {
    _anim = engine::make<AnimBase>(true);
    _anim->addTo(node("showNode"), kModelZ);
    _anim->playEff(sheet, 0, {.first = row.startFrame, .last = row.endFrame, .delay = row.delay});
    _anim->getAnim().setPosition(offset);
    _anim->getAnim().setScale(row.scale);
}

// Fills the pop-up shared by all the looks. Whatever has to appear goes through reveal, so that
// closePopUp can hide it again; a node shown in another way would stay for the next pop-up.
void FuncOpenView::fillShowcase(const Showcase& showcase) {
    reveal("modelShowNode");
    if (showcase.pedestal) {
        // The letter picks one of two pairs of nodes: "eNodeBg" and "eNodeBg1" for the big
        // pedestal, "nNodeBg" and "nNodeBg1" for the small one.
        const std::string_view size = showcase.bigPedestal ? "e" : "n";
        reveal(fmt::format("{}NodeBg", size));
        reveal(fmt::format("{}NodeBg1", size));
    }
    if (showcase.sparkles) {
        // The places follow the size of the pedestal, so a change to one needs a look at the
        // other.
        const auto& places = showcase.bigPedestal ? kBigSparkles : kSmallSparkles;
        engine::Node& holder = node("modelShowNode");
        _leftEffect = EffectCtl::playUiEff(kLeftSparkle, holder, places[0]);
        _rightEffect = EffectCtl::playUiEff(kRightSparkle, holder, places[1]);
    }

    setText("showNameText", util::Tools::getVerticalName(showcase.name));
    text("showNameText").setTextColor(showcase.nameColor);
    image("showTitle").loadCSprite("res/newui/funcOpen.csprite", showcase.kind);
    // Reckoned from all the attributes, not just from those that find a row below.
    nested<CommonPower>("showPower").setNum(util::Tools::calcPower(showcase.attrs));

    const std::vector<util::SortedAttr> attrs = util::Tools::sortAttr(showcase.attrs);
    // Node names count from 1 and the list from 0. With two attributes, rows 1 and 2 are filled
    // and row 3 is emptied, since the nodes keep the texts of the pop-up before.
    for (int row = 1; row <= kAttrRows; ++row) {
        const util::SortedAttr* attr = row <= static_cast<int>(attrs.size()) ? &attrs[row - 1] : nullptr;
        setText(fmt::format("textAttrName{}", row), attr ? util::Tools::getSpaceName(attr->name) : "");
        setText(fmt::format("textAttrValue{}", row), attr ? std::to_string(attr->value) : "");
    }

    // Both an absent and an empty description leave the text and its background hidden.
    if (showcase.desc && !showcase.desc->empty()) {
        reveal("Image_12_0_0");
        reveal("showDesc");
        // Kept so that closePopUp can take the built text out of the layout again.
        _richText = util::Tools::ConvertTextToRichText(text("showDesc"), *showcase.desc).richText;
    }
    // Only the named buttons appear, and they decide how the pop-up can be answered, since a touch
    // beside them does not close a look.
    for (const std::string& button : showcase.buttons) reveal(button);
}

void FuncOpenView::receiveButtonOnClick() {
    _anim.reset();
    closePopUp();
}

// The target is read and the look put on before closePopUp, because closing a look completes it in
// the same call and empties _current. For the same reason a second press finds nothing and
// returns.
void FuncOpenView::dressButtonOnClick() {
    if (!_current) return;
    const int target = _current->target.isNumber() ? _current->target.asInt() : 0;
    const FuncShowcaseHooks* hooks = FuncShowcaseRegistration::find(static_cast<Model>(_current->model));
    if (hooks && hooks->putOn) hooks->putOn(target);
    closePopUp();
}

void FuncOpenView::noDressButtonOnClick() {
    closePopUp();
}

// As with dressing, the hook has to run while _current is still set. A model without the hook just
// closes.
void FuncOpenView::checkButtonOnClick() {
    if (!_current) return;
    const FuncShowcaseHooks* hooks = FuncShowcaseRegistration::find(static_cast<Model>(_current->model));
    if (hooks && hooks->check) hooks->check(_current->target.isNumber() ? _current->target.asInt() : 0);
    closePopUp();
}

}  // namespace game
