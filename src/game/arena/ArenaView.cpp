/*
 * Draws the arena page from ArenaModel and turns its buttons into requests through ArenaCtrl.
 * Opening subscribes to the model's events and then asks for the state and both rival lists; the
 * events lead through flush, which redraws everything from the model. Clicks that switch lists or
 * hide wings redraw from what is already held and send nothing. Which list is shown belongs to
 * this window, while the time of the last refresh and the animation choice are kept in the
 * controller, so that they outlast a closing.
 */
#include "game/arena/ArenaView.h"

#include <cmath>

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "game/arena/ArenaCtrl.h"
#include "game/arena/ArenaEvent.h"
#include "game/arena/ArenaTexts.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonPower.h"
#include "game/common/CommonTexts.h"
#include "game/common/PlayerLook.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/shop/ShopCtrl.h"
#include "game/tips/TipCtrl.h"
#include "sys/EventManager.h"
#include "sys/Time.h"
#include "util/Markup.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

const ArenaPageRegistration<ArenaView> kPage(ArenaTab::kArena);

/// The challenge button of the middle pedestal, where the tutorial points.
inline constexpr GuideTarType ARENA_CHALLENGE_BTN{27};
const GuideTargetRegistration kChallenge(ARENA_CHALLENGE_BTN, [](const Value&) {
    return ArenaCtrl::instance->getViewNode("btnChallenge3");
});

/// The arena page's jump, which the tutorial waits for.
const OpenedView kArenaViewArenaJump{.kind = 1, .id = 21};
constexpr int kHonourShop = 5;
constexpr float kSelfScale = 0.8f;
constexpr float kRivalScale = 0.65f;

ArenaCtrl& arenaCtrl() {
    return *ArenaCtrl::instance;
}

// Gives 0 without a clock, and openViewCallBack takes a _changeTime of 0 to mean that there is no
// refresh to go on counting.
double clientNow() {
    return sys::Time::instance ? sys::Time::instance->getNowTime() : 0;
}

int64_t ownPower() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_fc : 0;
}

// Widgets in the layout count from 1, so slot 2 gives "textName2"; the arrays here count from 0,
// hence the slot - 1 elsewhere.
std::string slotName(std::string_view prefix, int slot) {
    return fmt::format("{}{}", prefix, slot);
}

}  // namespace

void ArenaView::init() {
    _uiPath = "src/data/ui/arena/ArenaUI";
    for (int slot = 1; slot <= kSlots; ++slot) {
        // The slot is captured by value, as the handler runs long after the loop has ended.
        on(slotName("onClickChallenge", slot), [this, slot] { startChallenge(slot); });
    }
    on("onReturn", &ArenaView::onReturn);
    on("onLookTopThree", &ArenaView::onLookTopThree);
    on("onAddChallengeNum", &ArenaView::onAddChallengeNum);
    on("onClickChange", &ArenaView::onClickChange);
    on("onClickFightRecord", [] {
        // The record view first draws whatever the model already holds, and redraws itself when
        // the RECORDS event comes.
        arenaCtrl().sendArenaRecordReq();
        arenaCtrl().openRecordView();
    });
    on("onClickRank", [] { arenaCtrl().openAwardView(); });
    on("onClickHonorShop", [] { ShopCtrl::instance->openView(kHonourShop); });
    on("onDescClick",
       [] { TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[ArenaTexts::kRules]); });
    on("onClickHideWing", &ArenaView::onClickHideWing);
    on("onClickHideAnim", &ArenaView::onClickHideAnim);
}

void ArenaView::openViewCallBack() {
    // Listening begins before the requests go out, so that no answer can come unheard.
    listen(AreanEvent::UPDATE_INFO, &ArenaView::flush);
    listen(AreanEvent::RIVALS, &ArenaView::flush);
    // Any parameter at all marks an opening by the tutorial; its content is not looked at.
    _isGuide = !getParam().isAbsent();
    _hasArenaInfo = false;
    arenaCtrl().sendArenaInfoReq();
    engine::Button& change = button("btnChange");
    change.setTitleText(config::lang[ArenaTexts::kRefresh]);
    // Starts out enabled under its plain title; a refresh that is still counting disables it again
    // further down.
    change.setEnabled(true);
    // A ticked box means hidden, so the flag is its opposite.
    _isShowWing = !get<engine::CheckBox>("checkBoxHideWing").isSelected();
    _curShowRivalType = ArenaRivalType::default_;
    arenaCtrl().sendRivalInfoReq(ArenaRivalType::default_);
    // Fetching both lists now lets showList switch between them without another request.
    arenaCtrl().sendRivalInfoReq(ArenaRivalType::topThree);
    flushListButtons();

    _richChallengeNum = util::Tools::ConvertTextToRichText(text("textChallengeNum"), "", true).richText;
    for (int slot = 1; slot <= kSlots; ++slot) {
        _richRivalNameList[static_cast<size_t>(slot - 1)] =
            util::Tools::ConvertTextToRichText(text(slotName("textName", slot)), "", true).richText;
    }

    // A refresh less than five seconds ago goes on counting where it stands.
    const double elapsed = clientNow() - arenaCtrl()._changeTime;
    // A refresh 2.4 seconds ago leaves ceil(6 - 2.4) = 4 to count. From 5 seconds on only a count
    // of 1 would be left, so none is started.
    if (arenaCtrl()._changeTime > 0 && elapsed < kRefreshSeconds - 1) {
        startRefreshCountdown(static_cast<int64_t>(std::ceil(kRefreshSeconds - elapsed)));
    }
    get<engine::CheckBox>("checkBoxHideAnim").setSelected(arenaCtrl()._isJumpAnim);
    sys::fire(MainEvent::OPEN_VIEW, kArenaViewArenaJump);
}

void ArenaView::closeViewCallBack() {
    // Figures and text handles serve one opening: the next one converts the texts again, and its
    // first flush makes figures wherever none is held.
    ShowTemplate::drop(_selfAnim);
    for (auto& figure : _rivalAnimList) ShowTemplate::drop(figure);
    _richRivalNameList = {};
    _richChallengeNum = {};
    _refresh.stop();
}

void ArenaView::flush() {
    if (isOpen()) onFlush();
}

void ArenaView::onFlush() {
    flushSelf();
    flushRivals();
    flushDots();
}

void ArenaView::flushSelf() {
    const proto::U20101& info = arenaCtrl().getModel().getArenaInfo();
    _hasArenaInfo = true;
    if (_richChallengeNum) {
        _richChallengeNum->reset(config::lang.format(ArenaTexts::kChallengesLeft, info.left_count, 10));
    }
    setText("textRank", std::to_string(info.rank));
    nested<CommonPower>("powPanel").setNum(ownPower());
    node("roleManPanel").setScale(kSelfScale);
    if (!_selfAnim) _selfAnim = engine::make<ShowTemplate>(node("roleManPanel"));
    if (MainRoleVo::instance) _selfAnim->setData(Look::of(*MainRoleVo::instance));
    _selfAnim->setwingVisible(_isShowWing);
    _selfAnim->setmountVisible(false);
}

const std::vector<proto::ArenaRival>& ArenaView::shownList() const {
    // Static, because the function returns a reference, which must outlive the call when the model
    // has no list of this type yet.
    static const std::vector<proto::ArenaRival> kNone;
    const auto* list = arenaCtrl().getModel().getRivalInfo(_curShowRivalType);
    return list ? *list : kNone;
}

// Slots follow the model's order, largest rank number first: with ranks 48, 35 and 20, slot 3, the
// middle pedestal, gets rank 20. A slot beyond the list gives null. The pointer leads into the
// model's own list, so use it at once and don't keep it.
const proto::ArenaRival* ArenaView::rivalIn(int slot) const {
    const auto& list = shownList();
    return slot >= 1 && static_cast<size_t>(slot) <= list.size() ? &list[static_cast<size_t>(slot - 1)] : nullptr;
}

void ArenaView::flushRivals() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        const proto::ArenaRival* rival = rivalIn(slot);
        const auto index = static_cast<size_t>(slot - 1);
        setText(slotName("textRank", slot), rival ? config::lang.format(ArenaTexts::kRivalRank, rival->rank) : "");
        if (const auto& name = _richRivalNameList[index]) {
            // The name is a player's text and goes into markup, so it is escaped first.
            name->reset(rival ? config::lang.format(ArenaTexts::kRivalName, util::escapeMarkup(rival->name)) : "");
        }
        nested<CommonPower>(slotName("powPanel", slot)).setNum(rival ? rival->fc : 0);
        engine::Node& holder = node(slotName("roleManPanel", slot));
        holder.setScale(kRivalScale);
        engine::Owned<ShowTemplate>& figure = _rivalAnimList[index];
        if (!figure) figure = engine::make<ShowTemplate>(holder);
        if (rival) {
            figure->setData(lookOf(rival->show_arg));
            figure->setmountVisible(false);
            figure->setVisible(true);
        } else {
            // The emptied figure stays held, and a later list fills it again through setData.
            figure->dispose();
        }
    }
    // Comes after the loop, so that figures made or refilled there follow the tick box too.
    showWings();
}

void ArenaView::showWings() {
    if (_selfAnim) _selfAnim->setwingVisible(_isShowWing);
    for (auto& figure : _rivalAnimList) {
        if (figure) figure->setwingVisible(_isShowWing);
    }
}

bool ArenaView::mayChallenge() const {
    const proto::U20101& info = arenaCtrl().getModel().getArenaInfo();
    if (info.left_count == 0) return false;
    // Own rank 100 still reaches the top three, 101 does not. startChallenge tests the same limit
    // again, with a notice.
    return _curShowRivalType == ArenaRivalType::default_ || info.rank <= kTopThreeReach;
}

void ArenaView::flushDots() {
    util::Tools::addRedPoint(node("btnRank"), arenaCtrl().hasAward());
    const bool may = mayChallenge();
    for (int slot = 1; slot <= kSlots; ++slot) {
        const proto::ArenaRival* rival = rivalIn(slot);
        // A rival of less power than the player's is the one worth challenging.
        const bool dot = may && rival ? rival->fc < ownPower() : may;
        // At a power of 5000, a rival of 4999 gets the dot and one of 5000 does not.
        util::Tools::addRedPoint(node(slotName("btnChallenge", slot)), dot);
    }
}

void ArenaView::flushListButtons() {
    setVisible("btnLookTopThree", _curShowRivalType == ArenaRivalType::default_);
    setVisible("btnReturn", _curShowRivalType == ArenaRivalType::topThree);
}

// Refusals that the player should hear of come first, with a notice; an empty slot or a state not
// yet drawn ends silently. At rank 50 with power 8000, a rival at rank 60 with 7000 takes the
// short way and the window stays, while one at rank 40 takes the full way, which clears the views.
void ArenaView::startChallenge(int slot) {
    const ArenaModel& model = arenaCtrl().getModel();
    const proto::U20101& info = model.getArenaInfo();
    if (model.getRemainChallengeCount() <= 0) {
        return showNotice(ArenaTexts::kNoChallenges, NoticeChannel::SPECIAL_NOTICE);
    }
    if (_curShowRivalType == ArenaRivalType::topThree && info.rank > kTopThreeReach) {
        return util::Tools::sendNoticeByKey("notice_area_rank");
    }
    const proto::ArenaRival* rival = rivalIn(slot);
    if (!rival || !_hasArenaInfo || !MainRoleVo::instance) return;

    // Handed over before either request, so that the controller has it whichever way the fight
    // goes.
    arenaCtrl()._isGuide = _isGuide;
    // A rival whom the player outranks with more power is beaten at once, beneath this window.
    if (info.rank < rival->rank && ownPower() > rival->fc) return arenaCtrl().sendStartArenaReq(rival->rank, true);
    OperateCtl::instance->clearOperate();
    arenaCtrl().sendStartArenaReq(rival->rank);
    CommonCtrl::instance->cleanView();
}

void ArenaView::onReturn() {
    showList(ArenaRivalType::default_);
}

void ArenaView::onLookTopThree() {
    showList(ArenaRivalType::topThree);
}

void ArenaView::showList(int type) {
    // Pressing for the list already shown rebuilds no figures.
    if (_curShowRivalType == type) return;
    _curShowRivalType = type;
    flushRivals();
    flushListButtons();
    // The dots depend on the list too, since the top three have a rank limit of their own.
    flushDots();
}

void ArenaView::onAddChallengeNum() {
    const int64_t price = arenaCtrl().getModel().getBuyTotalPrice(1);
    // -1 is a mark and not a price, so it must be caught before the question is worded.
    if (price == -1) return util::Tools::sendNoticeByKey("notice_arena_max_buy");
    // The price is not held against the player's gold: the server refuses what it cannot take.
    askToConfirm(config::lang.format(ArenaTexts::kBuyPrice, price), [] { arenaCtrl().sendBuyChallengeNumReq(); });
}

void ArenaView::onClickChange() {
    // Kept in the controller, so that closing and reopening the window does not cut the wait
    // short.
    arenaCtrl()._changeTime = clientNow();
    arenaCtrl().sendRefreshRivalReq();
    if (!_refresh.isRunning()) startRefreshCountdown(kRefreshSeconds);
}

void ArenaView::startRefreshCountdown(int64_t seconds) {
    engine::Button& change = button("btnChange");
    change.setEnabled(false);
    // The title shows one less than the count, so that the button returns as the count reaches 0.
    _refresh.fromSeconds(
        seconds,
        [this](int64_t left) {
            // A count of 6 shows "5s" and a count of 1 shows "0s"; at 0 the title is left to the
            // closing step below.
            if (left > 0) button("btnChange").setTitleText(fmt::format("{}s", left - 1));
        },
        guard([this] {
            // The local variable hides the method of the same name, hence the this->.
            engine::Button& button = this->button("btnChange");
            button.setTitleText(config::lang[ArenaTexts::kRefresh]);
            button.setEnabled(true);
        }));
}

void ArenaView::onClickHideWing(engine::Widget& box) {
    _isShowWing = !engine::checkedCast<engine::CheckBox>(box).isSelected();
    showWings();
}

void ArenaView::onClickHideAnim(engine::Widget& box) {
    arenaCtrl()._isJumpAnim = !arenaCtrl()._isJumpAnim;
    // The controller's flag decides and the box is set to match, so the two cannot drift apart.
    engine::checkedCast<engine::CheckBox>(box).setSelected(arenaCtrl()._isJumpAnim);
}

}  // namespace game
