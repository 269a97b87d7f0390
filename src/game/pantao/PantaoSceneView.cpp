/*
 * Runs the panel shown while the player is in the garden, and the rows of its barrage log. On
 * opening it draws what the model still holds, subscribes to the garden's events and asks for
 * fresh identity and stake reports; each event handler then reads the model again. The identity
 * report also redraws the stake part, whose names depend on the weekday it carries. The turn line
 * is a rich text driven by a countdown, and both last from opening to closing.
 */
#include "game/pantao/PantaoSceneView.h"

#include "data/cfg/ActivityConst.h"
#include "data/cfg/Lang.h"
#include "data/cfg/PantaoData.h"
#include "engine/ui/Text.h"
#include "game/base/NoticeEvent.h"
#include "game/base/Notices.h"
#include "game/chat/ChatCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/notice/NoticeCtrl.h"
#include "game/notice/NoticeStrDecode.h"
#include "game/operate/OperateCtl.h"
#include "game/pantao/PantaoCtrl.h"
#include "game/pantao/PantaoEvent.h"
#include "game/pantao/PantaoRules.h"
#include "game/pantao/PantaoTexts.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "game/sit/SitCtrl.h"
#include "game/sit/SitEvent.h"
#include "game/tips/TipCtrl.h"
#include "game/tips/TipsLogsView.h"
#include "sys/Time.h"
#include "util/RichTextEx.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

const PantaoModel& model() {
    return PantaoCtrl::instance->getModel();
}

int64_t now() {
    return sys::Time::instance->getServerTime();
}

}  // namespace

namespace {

GuildScenePanelParts sceneParts() {
    GuildScenePanelParts parts = leftBoxParts(config::ACTIVITY::ACT_TYPE_PANTAO);
    parts.leaveQuestion = CommonTexts::kLeaveEventScene;
    parts.holdsBarRoom = false;
    return parts;
}

}  // namespace

PantaoSceneView::PantaoSceneView() : GuildScenePanel(sceneParts()) {}

void PantaoSceneView::init() {
    GuildScenePanel::init();
    // Set after the base's init, so this path stands whatever the base has put there.
    _uiPath = "src/data/ui/pantao/PantaoSceneUI";
    on("onClickHandler", &PantaoSceneView::onClickHandler);
    on("onShieldClick", &PantaoSceneView::onShieldClick);
    on("onBarrageClick", &PantaoSceneView::onBarrageClick);
}

void PantaoSceneView::openViewCallBack() {
    GuildScenePanel::openViewCallBack();
    updateTotalExp();
    // Stays hidden until an UPDATE_ANSWER_DOUBLE_LIST finds entries in the list.
    setVisible("shenqing_btn", false);
    updatePingBiBtn();
    engine::Text& line = text("jingcai_txt_1");
    line.setString("");
    // The emptied label becomes a rich text that updateStakeInfo rewrites on each tick through
    // `_turnLine`.
    _turnLine = util::Tools::ConvertTextToRichText(line, "", /*keepAnchor=*/true).richText;
    setText("add_precent_txt", pantao::bonusText(config::PantaoData.other.sit_add.value));
    listen(PantaoEvent::UPDATE_TOTAL_EXP, &PantaoSceneView::updateTotalExp);
    listen(PantaoEvent::UPDATE_DRAW_INFO, &PantaoSceneView::updateDrawInfo);
    listen(PantaoEvent::UPDATE_STAKE_INFO, &PantaoSceneView::updateStakeInfo);
    listen(PantaoEvent::UPDATE_MAP_MON_INFO, &PantaoSceneView::updateMapMonInfo);
    listen(NoticeEvent::UPDATE_PINGBI_BTN, &PantaoSceneView::updatePingBiBtn);
    listen(SitEvent::UPDATE_ANSWER_DOUBLE_LIST, &PantaoSceneView::updateAnswerDoubleList);
    listen(RoleStatusEvent::UPDATE_IS_DOUBLE_STATE, &PantaoSceneView::updateShenqingBtn);
    // The listeners are in place before these requests, so the answers find them. Experience and
    // platforms are not requested here; they are drawn from the model and change when the server
    // reports them.
    PantaoCtrl::instance->openDrawView();
    PantaoCtrl::instance->getStakeInfo();
    updateMapMonInfo();
    ChatCtrl::instance->getChatServerHis(NoticeChannel::BARRAGE_NOTICE, Int64{});
}

void PantaoSceneView::closeViewCallBack() {
    GuildScenePanel::closeViewCallBack();
    // The countdown's callback writes to `_turnLine`, so it is stopped before the line is dropped.
    _turnCountdown.stop();
    _turnLine = nullptr;
}

// The controls --------------------------------------------------------------------------------------------------------

void PantaoSceneView::onClickHandler(engine::Widget& sender) {
    const std::string& name = sender.getName();
    // The base panel has the first say: a name that it handles never reaches the chain below, and
    // a name known to neither does nothing.
    if (onPanelButton(name)) return;
    if (name == "zhanpu_btn") {
        PantaoCtrl::instance->openDrawView();
    } else if (name == "jingcai_btn_1") {
        PantaoCtrl::instance->openStakeView();
    } else if (name == "go_btn") {
        goToNearestPlatform();
    } else if (name == "yaoqing_btn") {
        SitCtrl::instance->openListView();
    } else if (name == "shenqing_btn") {
        SitCtrl::instance->openAnswerView();
    }
}

// Opens the barrage log and leaves the barrage switch alone; the shield image follows the switch
// through updatePingBiBtn.
void PantaoSceneView::onShieldClick() {
    const ChatLines& cache = ChatCtrl::instance->getPaotaoCache();
    TipCtrl::instance->openLogsView(LogRecords::of<PantaoLogsItem>({cache.begin(), cache.end()}));
}

void PantaoSceneView::onBarrageClick() {
    sys::fire(NoticeEvent::SHOW_PANTAO_DANMU);
}

// The walk goes without fly shoes; on arrival the gather walks the last steps to the platform itself.
void PantaoSceneView::goToNearestPlatform() {
    const proto::U20809* platforms = model().getMapMonData();
    const MainRole* role = MainRole::instance.get();
    // A missing report, a missing role and a list without a near enough platform all end in the
    // same notice. A value here also means that `platforms` is not null, which the lines below
    // rely on.
    const std::optional<size_t> nearest =
        platforms && role ? pantao::nearestPlatform(platforms->list, role->getPixelPos()) : std::nullopt;
    if (!nearest) return showNotice(PantaoTexts::kNoPlatform);
    const proto::U20809::Platform& platform = platforms->list[*nearest];
    const engine::Vec2 point{static_cast<float>(platform.x), static_cast<float>(platform.y)};
    // The callback keeps a copy of the id, not the `platform` reference: a new report may replace
    // the list in the model while the role is still walking.
    OperateCtl::instance->doFindWayToScenePos(
        MapCtl::instance->curId(), point,
        {.useFlyShoes = false, .callback = [id = platform.id] { OperateCtl::instance->doGather(id); }});
}

// What the server tells -----------------------------------------------------------------------------------------------

void PantaoSceneView::updateTotalExp() {
    setText("exp_txt", std::to_string(model().getTotalExp()));
}

void PantaoSceneView::updateDrawInfo() {
    const proto::U20802* report = model().getActivityData();
    if (!report) return;
    const config::PantaoIdentityRow* own = model().ownIdentity();
    const std::string* name = own ? model().nameOf(*own) : nullptr;
    // No identity, an id without a row and a weekday without a name all show the same "none" text.
    setText("shenfen_txt", name ? *name : config::lang[CommonTexts::kNone]);
    // If the stake report came first, its names could not be drawn for want of a weekday; this
    // call fills them in.
    updateStakeInfo();
}

// Before the first turn the panel shows the first turn's pair and the time until it begins.
void PantaoSceneView::updateStakeInfo() {
    const proto::U20804* state = model().getJingCaiData();
    if (!state) return;
    // A reported turn 0 is shown as 1 and a turn 5 as 3, so the pair and the numeral below exist
    // for any report.
    const int turn = pantao::shownTurn(state->turn);
    const std::vector<const config::PantaoIdentityRow*> pair = config::PantaoData.identitiesOf(turn);
    // Both sides are written even when the table gives fewer than two identities, so no name of a
    // former turn is left standing.
    for (size_t side = 0; side < 2; ++side) {
        const std::string* name = side < pair.size() ? model().nameOf(*pair[side]) : nullptr;
        // Without an identity report the labels are left as they are instead of being emptied.
        if (model().getActivityData()) setText(side == 0 ? "shenfen_txt_1" : "shenfen_txt_2", name ? *name : "");
    }
    // Stopped before any return below; otherwise the former countdown would go on writing its old
    // turn into the line.
    _turnCountdown.stop();
    // The test uses the reported turn, as the clamped `turn` is never below 1.
    const int textId = state->turn < 1 ? PantaoTexts::kTurnToCome : PantaoTexts::kTurnLeft;
    const std::string numeral = pantao::turnNumeral(turn);
    // The text id and numeral are captured by value because the countdown calls this after the
    // method has returned.
    const auto draw = [this, textId, numeral](int64_t left) {
        if (_turnLine) _turnLine->reset(config::lang.format(textId, numeral, util::Tools::formatTime2(left)));
    };
    // Zero is the text that stands when no countdown starts. With an end at 1000 and a time of 940
    // it counts from 60; at 1010 the rest is -10 and the line stays at zero.
    draw(0);
    if (state->end_ts == 0) return;
    const int64_t left = int64_t{state->end_ts} - now();
    if (left > 0) _turnCountdown.fromSeconds(left, draw);
}

void PantaoSceneView::updateMapMonInfo() {
    if (const proto::U20809* platforms = model().getMapMonData())
        setText("add_num_txt", std::to_string(platforms->list.size()));
}

void PantaoSceneView::updateAnswerDoubleList() {
    if (SitCtrl::instance->getAnswerSitList().empty()) return setVisible("shenqing_btn", false);
    const MainRole* role = MainRole::instance.get();
    // With entries in the list the button appears for a player who is not in a double, or whose
    // role is not there yet. For one in a double it is left as it was.
    if (!role || !role->isDouble()) setVisible("shenqing_btn", true);
}

// Runs on a change of the double state in either direction without looking at it. The lists are
// emptied too, so the button comes back just when a later list update finds entries.
void PantaoSceneView::updateShenqingBtn() {
    setVisible("shenqing_btn", false);
    SitCtrl::instance->cleanAllList();
}

void PantaoSceneView::updatePingBiBtn() {
    setVisible("shield_img", !NoticeCtrl::instance->getBarrageSwitch());
}

// A row of the barrage log --------------------------------------------------------------------------------------------

void PantaoLogsItem::init() {
    _uiPath = "src/data/ui/xunBao/XunBaoLogsItem";
}

void PantaoLogsItem::reset(ChatMsgPtr line) {
    _param = std::move(line);
    // Visibility is set both ways, since a row hidden for a null line may be reset to a real one
    // later.
    root().setVisible(_param != nullptr);
    if (!_param) return;
    const std::string markup = NoticeStrDecode::decodePlayerText(_param->msg).markup;
    // The rich text is made once and rewritten afterwards; converting the label on each reset
    // would add another one every time.
    if (_line) {
        _line->reset(markup);
    } else {
        _line = util::Tools::ConvertTextToRichText(text("Text_2"), markup, /*keepAnchor=*/true).richText;
    }
}

}  // namespace game
