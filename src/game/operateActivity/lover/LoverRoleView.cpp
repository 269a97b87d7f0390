#include "game/operateActivity/lover/LoverRoleView.h"

#include "data/cfg/AttrData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "game/marry/MarryEvent.h"
#include "game/operateActivity/lover/LoverRules.h"
#include "game/operateActivity/lover/LoverTexts.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "sys/Time.h"
#include "util/tools/HeadIcon.h"

namespace game {
namespace {

const TemplateRegistration<LoverRoleView> kTemplate("game/operateActivity/LoverRole");

/// The value of the look of an attribute, by its label; none when the answer lacks it.
std::optional<int64_t> lookOf(const proto::U17304& info, std::string_view label) {
    const auto* number = config::AttrData.mapping.find(std::string(label));
    if (!number) return std::nullopt;
    for (const proto::ShowArg& arg : info.show_arg) {
        if (arg.key == number->number) return arg.value;
    }
    return std::nullopt;
}

constexpr int kSexFemale = 1;

}  // namespace

void LoverRoleView::init() {
    _uiPath = "src/data/ui/operateActivity/LoverRole";
}

void LoverRoleView::openViewCallBack() {
    listen(MarryEvent::GET_OVER_INFO, &LoverRoleView::setData);
    setData();
}

void LoverRoleView::closeViewCallBack() {
    _headFrame.clear();
}

void LoverRoleView::setData() {
    const MarryOverview overview = MarryCtrl::instance->getOverData();
    setPanelVisible(overview.type != 0);
    if (overview.type == 0) return;
    setHead(overview.object_id);
    setText(overview);
}

void LoverRoleView::setPanelVisible(bool hasPartner) {
    setVisible("love_panel", hasPartner);
    setVisible("Image_29", !hasPartner);
}

void LoverRoleView::setHead(Int64 rid) {
    PlayerInfoCtrl::instance->getShortInfo(rid, guard(&LoverRoleView::setHeadData));
}

void LoverRoleView::setHeadData(const proto::U17304& info) {
    if (!getRoot()) return;
    // Without the looks it needs, the first picture of the default portrait, and the default head frame.
    const int64_t sex = lookOf(info, "role_sex").value_or(0) == kSexFemale ? kSexFemale : 0;
    engine::ImageView& portrait = image("HeadImg");
    util::Tools::setHeadIcon(sex, lookOf(info, "icon").value_or(0), portrait, {.large = true});
    _headFrame.show(image("HeadPicBg"), lookOf(info, "assets_icon_id").value_or(0), portrait.getPosition());
    // A plain text, which reads no markup: the name shows as the player wrote it.
    LayoutOwner::setText("Text_name", config::lang.format(LoverTexts::kPartner, info.name));
}

void LoverRoleView::setText(const MarryOverview& overview) {
    const int64_t days = LoverRules::daysTogether(overview.begin_time, sys::Time::instance->getServerTime());
    LayoutOwner::setText("Text_day", config::lang.format(LoverTexts::kDays, days));
    LayoutOwner::setText("Text_qm", config::lang.format(LoverTexts::kIntimacy, overview.intimacy));
}

}  // namespace game
