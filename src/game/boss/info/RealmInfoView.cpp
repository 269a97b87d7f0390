/*
 * One side panel serves three realms, each bound to a source that picks its record from the boss
 * model and its rows from the config. Boss info and hp arrive separately: the info fills in name,
 * head, rewards, owners and the respawn count, while the hp decides whether the health bar or the
 * killed mark with the count is visible. Either may come first, as each handler reads the model
 * and returns if its record is absent.
 */
#include "game/boss/info/RealmInfoView.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/boss/info/RealmInfoTexts.h"
#include "game/common/RewardCells.h"
#include "game/operate/OperateCtl.h"
#include "sys/Time.h"

namespace game {
namespace {

constexpr double kSlideSeconds = 0.1;
/// The reward cells stand where the layout puts them.
constexpr RewardCellsStyle kRealmRewardCells{.keepPlaces = true};
constexpr std::string_view kHeadSheet = "res/newui/npcHead.csprite";

// The realms' records are of different types with the same field names, so one template turns them
// all into a RealmBossInfo. An empty record stays empty, which setBossInfo takes as nothing to
// show.
template <class Record>
std::optional<RealmBossInfo> infoOf(const std::optional<Record>& record) {
    if (!record) return std::nullopt;
    RealmBossInfo info{.floor = record->floor, .id = record->id, .time = record->time};
    for (const proto::RealmBossOwner& owner : record->list) info.owners.push_back(owner.name);
    return info;
}

const config::BelongBossTables::Realm& mijingRows() {
    return config::BelongBossData.DATA1;
}
const config::BelongBossTables::Realm& mojingRows() {
    return config::BelongBossData.DATA2;
}
const config::BelongBossTables::Realm& huanjingRows() {
    return config::BelongBossData.DATA3;
}

// Each source pairs a realm's record with the rows of the same realm. The two must match, since
// the floor and id from the record are looked up in those rows.
const RealmSource kMijing{.info = [](const BossDataModel& model) { return infoOf(model._mijingBossInfo); },
                          .rows = &mijingRows};
const RealmSource kMojing{.info = [](const BossDataModel& model) { return infoOf(model._mojingBossInfo); },
                          .rows = &mojingRows};
const RealmSource kHuanjing{.info = [](const BossDataModel& model) { return infoOf(model._huanjingBossInfo); },
                            .rows = &huanjingRows};

// The scene bar finds a panel by boss kind and never names these classes, so a realm without a
// registration would get no panel.
const BossInfoPanelRegistration<MijingInfoView> kMijingPanel(BossType::Mijing);
const BossInfoPanelRegistration<MojingInfoView> kMojingPanel(BossType::Mojing);
const BossInfoPanelRegistration<HuanjingInfoView> kHuanjingPanel(BossType::Huanjing);

int64_t now() {
    return sys::Time::instance->getServerTime();
}

}  // namespace

MijingInfoView::MijingInfoView() : RealmInfoView(kMijing) {}
MojingInfoView::MojingInfoView() : RealmInfoView(kMojing) {}
HuanjingInfoView::HuanjingInfoView() : RealmInfoView(kHuanjing) {}

// The product is taken in 64 bits because hp * 100 would overflow 32 bits from about 43 million
// hp. The division rounds down, so 1 of 1000 gives 0 though the boss lives. The result is capped
// at 100, and an unknown maximum counts as full.
int RealmInfoView::hpPercent(uint32_t hp, uint32_t hpMax) {
    if (hpMax == 0) return 100;
    return static_cast<int>(std::min<uint64_t>(uint64_t{hp} * 100 / hpMax, 100));
}

std::string RealmInfoView::ownerLines(const std::vector<std::string>& owners) {
    std::string lines;
    for (const std::string& name : owners) lines += name + "\n";
    return lines;
}

void RealmInfoView::init() {
    _uiPath = "src/data/ui/boss/MijingSceneUI";
    on("toFight", &RealmInfoView::toFight);
    on("showInfo", &RealmInfoView::showInfo);
    on("hideInfo", &RealmInfoView::hideInfo);
}

void RealmInfoView::openViewCallBack() {
    _slide.attach(
        root(),
        {.seconds = kSlideSeconds, .shownAt = {0, 0}, .showButton = node("showBtn"), .hideButton = node("hideBtn")});
    // Bar, count and killed mark all stay hidden until setBossHp knows whether the boss is alive.
    setVisible("bar_6", false);
    setVisible("flushTime", false);
    setVisible("killedImg", false);
    // Nothing of the layout's sample boss shows before the floor's own is told: a death told first shows the
    // killed mark over an empty line until the count's first second.
    setVisible("bossHead", false);
    for (const std::string_view blank : {"bossName", "flushTime", "roleNameText", "Text_18"}) setText(blank, "");
    showRewardCells(*this, {}, kRealmRewardCells);
}

// The count is stopped here because its callback writes to a text of this view.
void RealmInfoView::closeViewCallBack() {
    _respawn.stop();
    _info.reset();
    _row = nullptr;
    _hp.reset();
}

// The row is looked up before anything is stored, so _info and _row change together or not at all.
// After the move only _info holds the record, hence its use below. Each accepted report also
// slides the panel in again.
void RealmInfoView::setBossInfo() {
    std::optional<RealmBossInfo> info = _source.info(BossMainCtrl::instance->getModel());
    if (!info) return;
    const config::BelongBossRow* row = _source.rows().find(config::realmKey(info->floor, info->id));
    // A boss that the tables do not know is left out: the panel keeps what it shows.
    if (!row) return engine::logWarning("秘境首领{}没有配置", config::realmKey(info->floor, info->id));
    _info = std::move(info);
    _row = row;

    showInfo();
    showBoss(*row);
    showRewardCells(*this, row->show_gain, kRealmRewardCells);
    setText("roleNameText", ownerLines(_info->owners));
    startRespawnCountdown(_info->time);
}

// Without a monster row the head is hidden and the name comes from the realm's own row.
void RealmInfoView::showBoss(const config::BelongBossRow& row) const {
    const config::MonsterRow* monster = config::MonData.monster.find(row.mon_id);
    setVisible("bossHead", monster != nullptr);
    if (monster) image("bossHead").loadCSprite(kHeadSheet, fmt::format("{}.png", monster->cid));
    setText("bossName", monster ? monster->name : row.boss_name);
}

// The old count is stopped even when the new time has already passed, so it cannot go on writing
// for an earlier death. This only writes the text; setBossHp decides whether it is seen.
void RealmInfoView::startRespawnCountdown(int64_t time) {
    _respawn.stop();
    if (time - now() <= 0) return;
    engine::Text& line = text("flushTime");
    _skipFirstDraw = true;
    _respawn.toServerTime(time, [this, &line](int64_t left) {
        // The countdown's immediate first call is swallowed, so the text appears with the next
        // tick. At zero the last text written is left standing.
        if (std::exchange(_skipFirstDraw, false) || left <= 0) return;
        line.setString(util::Tools::formatTime2(left) + config::lang[RealmInfoTexts::kRespawnAfter]);
    });
}

// All three realms read their hp from this one record. Death is judged by hp being exactly 0, not
// by the percentage, so a boss rounded down to 0% still shows its bar. When dead, the bar keeps
// its old value, as it is hidden.
void RealmInfoView::setBossHp() {
    const std::optional<proto::U31007>& hp = BossMainCtrl::instance->getModel()._mijingBossHpInfo;
    if (!hp) return;
    _hp = hp;
    const bool dead = hp->hp == 0;
    setVisible("killedImg", dead);
    setVisible("flushTime", dead);
    setVisible("bar_6", !dead);
    if (dead) return;
    const int percent = hpPercent(hp->hp, hp->hp_max);
    setText("Text_18", fmt::format("{}%", percent));
    get<engine::LoadingBar>("Image_3").setPercent(percent);
}

void RealmInfoView::toFight() {
    OperateCtl::instance->doHang();
}

}  // namespace game
