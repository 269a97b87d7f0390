/*
 * Lets the player judge guild applicants and edit the conditions for joining. Opening copies the
 * applicants and makes one tick per applicant, and the rows read and write those ticks by index.
 * The verdict buttons send the ticked applicants with one common result, then close through the
 * same path as the close button, so the settings are sent as well.
 */
#include "game/guild/member/GuildVerifyPanel.h"

#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "game/base/Dialogs.h"
#include "game/common/NumPanel.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/member/GuildVerifyItem.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

/// The templates kept for the rows in view.
constexpr int kGuildVerifyPanelLiveRows = 7;
constexpr float kInputWidth = 109;
constexpr int kFcStep = 10000;

}  // namespace

void GuildVerifyPanel::init() {
    _uiPath = "src/data/ui/guild/VerifyPanel";
    _uiOrder = kAboveWindows;
    ignore("blockTouch");
    on("closeButtonOnClick", &GuildVerifyPanel::closeWithSettings);
    on("emptyButtonOnClick", [this] { sendVerdicts(0); });
    on("confirmButtonOnClick", [this] { sendVerdicts(1); });
}

void GuildVerifyPanel::openViewCallBack() {
    // The settings are the guild's: once the player has none, there is nothing to send.
    listen(RoleInfoEvent::changeOf(&Attributes::guild_id), [this](const IdChange&) {
        // This closes directly, past closeWithSettings(), so no settings go out.
        if (MainRoleVo::instance->guild_id.isZero()) close();
    });
    const GuildInfo* info = GuildCtrl::instance->getData();
    const uint8_t setAuto = info ? info->set_auto : 0;
    const int64_t setFc = info ? info->set_fc : 0;
    get<engine::CheckBox>("CheckBox_1").setSelected(setAuto != 0);
    // A required power of 0 stands for no requirement, so the second box is ticked just for
    // another value.
    get<engine::CheckBox>("CheckBox_2").setSelected(setFc != 0);

    auto& stepper = nested<NumPanel>("numPanel_2");
    stepper.setInputWidth(kInputWidth);
    stepper.hideMaxButton();
    stepper.setInterval(kFcStep);
    stepper.setMinNum(0);
    stepper.setMaxNum(kMostFc);
    // The number is set after its limits, and a stored value above kMostFc is shown as kMostFc.
    stepper.setNum(std::min(setFc, kMostFc));

    const proto::U15407* applicants = GuildCtrl::instance->model().getMemberApplyData();
    _applicants = applicants ? applicants->list : std::vector<proto::GuildApplicant>{};
    // The ticks run parallel to _applicants and must have their size before the rows are made,
    // since a row asks for its tick while drawing.
    _ticks.assign(_applicants.size(), false);
    std::vector<VerifyRow> rows;
    for (size_t i = 0; i < _applicants.size(); ++i) rows.push_back({_applicants[i], static_cast<int>(i)});
    auto& list = util::Tools::listViewOptimize<GuildVerifyItem>(get<engine::ListView>("ListView"),
                                                                kGuildVerifyPanelLiveRows, this);
    list.initItems(std::move(rows));
}

void GuildVerifyPanel::setTicked(int index, bool ticked) {
    // An index outside the present list is ignored, so a row cannot write past the ticks.
    if (index >= 0 && index < static_cast<int>(_ticks.size())) _ticks[index] = ticked;
}

bool GuildVerifyPanel::isTicked(int index) const {
    return index >= 0 && index < static_cast<int>(_ticks.size()) && _ticks[index];
}

void GuildVerifyPanel::sendVerdicts(uint8_t res) {
    std::vector<proto::P15408::Verdict> verdicts;
    for (size_t i = 0; i < _applicants.size(); ++i) {
        // Applicants without a tick get no verdict. With ticks on the first and third of three,
        // two verdicts are sent; with none, no list is sent, but the window still closes.
        if (_ticks[i]) verdicts.push_back({_applicants[i].rid, res});
    }
    if (!verdicts.empty()) GuildCtrl::instance->sendVerifyList(std::move(verdicts));
    closeWithSettings();
}

void GuildVerifyPanel::closeWithSettings() {
    const bool automatic = get<engine::CheckBox>("CheckBox_1").isSelected();
    const bool fcRequired = get<engine::CheckBox>("CheckBox_2").isSelected();
    // An unticked box sends 0 whatever the stepper shows, and a stepper without a number counts as
    // 0 too.
    const int64_t fc = fcRequired ? nested<NumPanel>("numPanel_2").getNum().value_or(0) : 0;
    GuildCtrl::instance->sendSetting(automatic ? 1 : 0, std::clamp<int64_t>(fc, 0, kMostFc));
    // The window closes last, because the boxes and the stepper are read from it above.
    close();
}

}  // namespace game
