// The seven advancement lines: steps won by filling a blessing bar with advances that each cost the step's item, the
// feeding items that each step lets a line take, skins, line skills, appearance equipment taken off, and the god-book
// and amber levels that lean on the lines. A line opens with its function, by level or by task, and from then on adds
// its attributes to the role's; a veteran's lines start some steps up, with the items to go on.
#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/cfg/BagConst.h"
#include "data/cfg/GGrownData.h"
#include "data/cfg/GrownGodData.h"
#include "data/cfg/GrownLineData.h"
#include "data/cfg/ItemData.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_160.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/GrownLines.h"
#include "devserver/features/TaskBook.h"
#include "devserver/fight/SkillFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

// Lines are numbered from 1 to this; the loops below start at 1, and the skin table is sized by
// it.
constexpr int kLines = 7;
constexpr int kVeteranStep = 5;
constexpr int64_t kVeteranPills = 300;
constexpr int64_t kVeteranFeeding = 30;
constexpr int64_t kVeteranBooks = 20;
constexpr int64_t kPillsPerChest = 20;
/// An advance adds a roll between these to the blessing.
constexpr int kLeastBlessing = 20;
// With a bar of 100, for example, a step takes at least three advances (40 + 40 + 40) and at most
// five (20 each).
constexpr int kMostBlessing = 40;
// The AttrData number under which the blessing counts: it goes to the client as the key and is
// turned into a label in lineAttrs.
constexpr uint8_t kDmgNumber = 4;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kPerMille = 1000;
/// How often the blessings of the players in play are checked for lapsing.
constexpr double kLapseCheckSeconds = 1;
/// The one step attribute that the growth items' share leaves out.
constexpr std::string_view kUnsharedLabel = "dmg_enhance";

/// A line's rows, found as the client finds them.
struct LineTable {
    const config::GrownLineRow* row = nullptr;
    config::GrownLineParts parts;

    const config::GrownStep* step(int step) const { return parts.steps->find(step); }
    // The table is nested: the step finds an entry, and the same step finds the row inside it.
    // Null when either is missing, which onGrow takes as a bar of 0.
    const config::GrownBlessing* blessing(int step) const {
        const auto* entry = parts.blessings->find(step);
        return entry ? entry->find(step) : nullptr;
    }
};

// None for a line without a catalogue row or without its parts, so a caller that gets a table can
// use both without further checks.
std::optional<LineTable> tableOf(int line) {
    const config::GrownLineRow* row = config::GGrownData.DATA1.find(line);
    if (!row) return std::nullopt;
    const auto parts = config::findGrownLineParts(row->cfg_c_module, row->attr_type, row->skill_grp);
    if (!parts) return std::nullopt;
    return LineTable{row, *parts};
}

/// The role attribute that shows the line's skin in the world.
std::string_view skinAttribute(int line) {
    static constexpr std::array<std::string_view, kLines> kSkins{
        "skin_steed", "skin_weapon", "skin_wing", "skin_pet", "skin_pet_weapon", "skin_pet_wing", "skin_dragon_soul"};
    // Lines count from 1 and the array from 0. A line outside 1 to 7 makes at() throw, so callers
    // look the line up first.
    return kSkins.at(static_cast<size_t>(line) - 1);
}

class AdvancementFeature final : public GameFeature {
    void init() override {
        const config::Gains kit = veteranKit();
        bag().veteranStock.insert(bag().veteranStock.end(), kit.begin(), kit.end());
        bag().lineReached = [](const Session& player, int line, int step) {
            // The session is const here, so stateOf, which creates missing entries, cannot be
            // used. A line never touched counts as standing at the step a fresh LineState has.
            const auto& lines = player.state<Lines>().lines;
            const auto state = lines.find(line);
            return (state == lines.end() ? LineState{}.step : state->second.step) >= step;
        };
        handle(&AdvancementFeature::onInfo);
        handle(&AdvancementFeature::onGrow);
        handle(&AdvancementFeature::onSkin);
        handle(&AdvancementFeature::onSkill);
        handle(&AdvancementFeature::onTakeOff);
        handle(&AdvancementFeature::onBlessing);
        handle(&AdvancementFeature::onGodBook);
        handle(&AdvancementFeature::onGodBookUp);
        handle(&AdvancementFeature::onAmber);
        handle(&AdvancementFeature::onAmberUp);
        bag().lineWorn = [this](Session& player, int line) { credit(player, line); };
        // A line that opens with the level adds its attributes at once; one that a task opens, at its next request.
        roles().levelledUp.connect([this](Session& player) {
            // Crediting every line is harmless where nothing has opened or changed, since credit
            // passes on only the difference from last time.
            for (int line = 1; line <= kLines; ++line) credit(player, line);
        });
        for (int line = 1; line <= kLines; ++line) {
            const auto table = tableOf(line);
            if (!table) continue;
            // Uses are keyed by item id, and the line is captured by value, so one handler body
            // serves every line's items. The last argument of feed chooses which of the two
            // counters the item fills.
            bag().uses[table->row->zz_id] = [this, line](Session& player, const proto::ItemEntry& copy, int64_t n) {
                feed(player, line, copy, n, false);
            };
            bag().uses[table->row->cz_id] = [this, line](Session& player, const proto::ItemEntry& copy, int64_t n) {
                feed(player, line, copy, n, true);
            };
            for (const int chest : table->row->zs_id) {
                bag().uses[chest] = [this, line](Session& player, const proto::ItemEntry& copy, int64_t n) {
                    openChest(player, line, copy, n);
                };
            }
        }
    }

    /// What a veteran gets to advance with, besides the pills that the common kit holds a few of.
    config::Gains veteranKit() const {
        config::Gains kit;
        const auto add = [&](int id, int64_t count) {
            if (id != 0) kit.push_back({id, 1, count});
        };
        for (int line = 1; line <= kLines; ++line) {
            const auto table = tableOf(line);
            if (!table) continue;
            // Only the first cost entry is stocked because only that one is ever charged: onGrow,
            // onSkill and raise all take loss.front().
            if (const auto& loss = table->step(1)->loss; !loss.empty()) add(loss.front().base_id, kVeteranPills);
            add(table->row->zz_id, kVeteranFeeding);
            add(table->row->cz_id, kVeteranFeeding);
            for (const auto& group : *table->parts.skills) {
                if (!group.empty() && !group.front().loss.empty())
                    add(group.front().loss.front().base_id, kVeteranBooks);
            }
        }
        for (const auto& [id, item] : config::ItemData.DATA1) {
            if (item.group == config::ITEMTYPE_EXTERIOR && item.line() > 0) add(id, 1);
        }
        for (const auto& [key, level] : config::GrownGodData.DATA2) {
            if (!level.loss.empty()) add(level.loss.front().base_id, kVeteranFeeding);
        }
        for (const auto& [key, level] : config::GrownGodData.DATA3) {
            if (!level.loss.empty()) add(level.loss.front().base_id, kVeteranFeeding);
        }
        // Lines and levels can name the same item. Repeats are dropped rather than summed, so such
        // an item is stocked once, and unique removes only neighbours, which is why the sort must
        // come first.
        std::ranges::sort(kit, {}, &config::ItemAmount::base_id);
        const auto repeats = std::ranges::unique(kit, {}, &config::ItemAmount::base_id);
        kit.erase(repeats.begin(), repeats.end());
        return kit;
    }

    void onEnterPlay(Session& player) override {
        // The exchange marks the role as stocked and tells whether it already was, so the raise
        // happens once. It is not reached while the veteran option is off, so the role is left
        // unmarked then.
        if (!server().options().veteran || std::exchange(player.state<Lines>().isStocked, true)) return;
        for (int line = 1; line <= kLines; ++line) {
            const auto table = tableOf(line);
            if (!table) continue;
            LineState& state = stateOf(player, line);
            // A line with fewer steps stops at its last: 10 steps give step 5, 3 steps give step
            // 3.
            state.step = std::min(kVeteranStep, static_cast<int>(table->parts.steps->size()));
            state.skin = table->step(state.step)->skin;
        }
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    SkillFeature& skills() const { return server().feature<SkillFeature>(); }

    // Creates the line's state on first use, even for a mere look. A new state wears the skin of
    // step 1, so the line's table must hold that step.
    LineState& stateOf(Session& player, int line) const {
        auto [state, isNew] = player.state<Lines>().lines.try_emplace(line);
        if (isNew) {
            if (const auto table = tableOf(line)) state->second.skin = table->step(1)->skin;
        }
        return state->second;
    }

    /// The line's function has opened: by level, or once its task is finished.
    bool isOpen(const Session& player, const LineTable& table) const {
        return isGrownLineOpen(table.row->attr_type, roles().get(player, "role_lev"), player.state<TaskBook>());
    }

    /// The line, when the request names one that the role may work on.
    std::optional<LineTable> usable(Session& player, int line) const {
        // An unknown line is dropped without a word, a shut one is explained to the player. Either
        // way callers just return, as nothing is left to tell.
        const auto table = tableOf(line);
        if (!table) return std::nullopt;
        if (!isOpen(player, *table)) {
            player.notify("该功能尚未开启");
            return std::nullopt;
        }
        return table;
    }

    int openDay() const {
        // Counts full spans of 86400 seconds since the opening, so the day turns at the opening's
        // time of day: 86399 seconds after it is still day 1, 86400 is day 2.
        return static_cast<int>((static_cast<int64_t>(server().now()) - server().store().openTime) / kSecondsPerDay) +
               1;
    }

    void sendInfo(Session& player, int line) {
        const LineState& state = stateOf(player, line);
        player.send(proto::U11001{.type = proto::fit(line),
                                  .step = proto::fit(state.step),
                                  .zz_num = proto::fit(state.zz),
                                  .cz_num = proto::fit(state.cz),
                                  .skin_id = proto::fit(state.skin)});
    }

    /// The attributes that the collected blessing grants while it lasts.
    static std::vector<proto::BlessingAttr> blessingAttrs(const LineState& state) {
        // The blessing is worth its own size: a bar at 57 adds 57 to the attribute, and an empty
        // bar sends no entry at all.
        if (state.lucky == 0) return {};
        return {{kDmgNumber, static_cast<int32_t>(state.lucky)}};
    }

    /// A blessing whose time has come goes, and with it what it added to the role.
    void lapse(Session& player, int line) {
        LineState& state = stateOf(player, line);
        // An expiry of 0 means that no clock is running, and must be told apart from a time long
        // past. The blessing lapses in the very second of its expiry, not the one after.
        if (state.expires == 0 || server().now() < state.expires) return;
        state.lucky = state.expires = 0;
        // With lucky at 0 the line's sum no longer holds the blessing, so the credit takes its
        // share back from the role.
        credit(player, line);
    }

    void tick(double seconds) override {
        // Ticks are added up until the interval has passed, which keeps the walk over all players
        // and lines from running on every tick.
        if ((_untilLapseCheck -= seconds) > 0) return;
        _untilLapseCheck = kLapseCheckSeconds;
        for (Session* player : server().players()) {
            for (int line = 1; line <= kLines; ++line) lapse(*player, line);
        }
    }

    void sendBlessing(Session& player, int line) {
        // The check every second may not have come round yet, so an expired blessing is cleared
        // first and never sent as if it still held.
        lapse(player, line);
        const LineState& state = stateOf(player, line);
        player.send(proto::U11021{
            .type = proto::fit(line), .e_sec = state.expires, .lucky = state.lucky, .attrs = blessingAttrs(state)});
    }

    /// Lines whose activation step is reached learn their skills at level 1.
    void learnSkills(Session& player, int line, const LineTable& table) {
        const int step = stateOf(player, line).step;
        // Goes through all steps up to the present one, not just the newest, because a veteran's
        // line starts some steps up without having climbed them.
        for (int reached = 1; reached <= step; ++reached) {
            const config::GrownStep* row = table.step(reached);
            // Only an unlearned skill is set, so a level bought through onSkill is not thrown back
            // to 1 when this runs again.
            if (row && row->skill_id != 0 && skills().levelOf(player, row->skill_id) == 0) {
                skills().setLevel(player, row->skill_id, 1);
            }
        }
    }

    // Requests

    void onInfo(Session& player, const proto::P11000& request) {
        const auto table = tableOf(request.type);
        if (!table) return;
        if (isOpen(player, *table)) learnSkills(player, request.type, *table);
        // This is where a line opened by a task first adds its attributes. A shut line is answered
        // too, but learns no skills and credits nothing.
        credit(player, request.type);
        sendInfo(player, request.type);
    }

    void onBlessing(Session& player, const proto::P11020& request) {
        if (tableOf(request.type)) sendBlessing(player, request.type);
    }

    void onGrow(Session& player, const proto::P11002& request) {
        const auto table = usable(player, request.type);
        if (!table) return;
        LineState& state = stateOf(player, request.type);
        const config::GrownStep* row = table->step(state.step);
        // The last step is known by having no cost or no step after it. It is ruled out before the
        // item is taken, so nothing is spent at the top. The refusals here still send the
        // blessing, so the client gets a reply either way.
        if (!row || row->loss.empty() || !table->step(state.step + 1)) {
            player.notify("已达到最高阶");
            return sendBlessing(player, request.type);
        }
        if (!bag().take(player, {row->loss.front()})) {
            player.notify("进阶材料不足");
            return sendBlessing(player, request.type);
        }
        const config::GrownBlessing* blessing = table->blessing(state.step);
        // Without a blessing row the bar is 0, so one advance is enough. The unsigned total can
        // never be below 0, which also means that blessing is not null inside the branch that
        // reads its seconds.
        const auto top = static_cast<uint32_t>(blessing ? blessing->luck : 0);
        state.lucky += static_cast<uint32_t>(GameServer::roll(kLeastBlessing, kMostBlessing));
        if (state.lucky < top) {
            // The clock starts with the first advance on an empty bar and later advances do not
            // extend it. A row with 0 seconds starts none, so its blessing stays until the step is
            // won.
            if (blessing->sec > 0 && state.expires == 0) state.expires = server().now() + blessing->sec;
            credit(player, request.type);
            return sendBlessing(player, request.type);
        }
        // What exceeds the bar is lost: at 90 of 100 a roll of 30 wins the step, and the next bar
        // starts at 0, not 20.
        state.lucky = state.expires = 0;
        ++state.step;
        state.skin = table->step(state.step)->skin;
        // The row was looked up before the step was raised, so the gain is that of the step just
        // left, not of the new one.
        bag().give(player, row->gain);
        roles().set(player, skinAttribute(request.type), state.skin);
        learnSkills(player, request.type, *table);
        credit(player, request.type);
        // The raised step goes before the blessing, which releases the client's display of the success.
        sendInfo(player, request.type);
        sendBlessing(player, request.type);
    }

    void onSkin(Session& player, const proto::P11005& request) {
        const auto table = usable(player, request.show_type);
        if (!table) return;
        LineState& state = stateOf(player, request.show_type);
        // A skin may be worn if a step already reached carries it, so older looks stay open to
        // choice. No credit follows, since the skin plays no part in lineAttrs.
        for (int step = 1; step <= state.step; ++step) {
            if (table->step(step)->skin != request.skin_id) continue;
            state.skin = request.skin_id;
            roles().set(player, skinAttribute(request.show_type), state.skin);
            return player.send(proto::U11006{request.show_type, request.skin_id});
        }
        player.notify("尚未激活该外观");
    }

    void onSkill(Session& player, const proto::P11007& request) {
        const auto table = usable(player, request.show_type);
        if (!table) return;
        // A skill is a list of its levels, and the request names it by the id of the first.
        const auto group = std::ranges::find_if(*table->parts.skills, [&](const auto& levels) {
            return !levels.empty() && levels.front().id == static_cast<int>(request.skill_id);
        });
        if (group == table->parts.skills->end()) return player.notify("没有这个技能");
        const int level = skills().levelOf(player, request.skill_id);
        if (level == 0) return player.notify("技能尚未激活");
        if (level >= std::ssize(*group)) return player.notify("技能已达到最高等级");
        // The row of the present level holds the price of leaving it: at level 3 of 5 the third
        // row, index 2, is charged for level 4. The check above keeps the last level from being
        // charged.
        const config::GrownSkillLevel& row = (*group)[static_cast<size_t>(level) - 1];
        const int step = stateOf(player, request.show_type).step;
        // Only step conditions are weighed here, against this line's own step; any other label
        // counts as met. An empty list passes as well.
        const bool reached = std::ranges::all_of(row.conds, [&](const config::Condition& condition) {
            return condition.label != "grown_step" || step >= condition.target_value;
        });
        if (!reached) return player.notify("进阶等级不足");
        // The cost is taken last, after everything that could refuse, because nothing below gives
        // it back.
        if (!row.loss.empty() && !bag().take(player, {row.loss.front()})) return player.notify("技能书不足");
        skills().setLevel(player, request.skill_id, level + 1);
        player.send(proto::U11008{request.show_type, request.skill_id});
    }

    void onTakeOff(Session& player, const proto::P11011& request) {
        if (!usable(player, request.type)) return;
        auto& worn = player.state<Belongings>().worn[request.type];
        const auto piece = std::ranges::find(worn, request.pos, &proto::ItemEntry::pos);
        if (piece == worn.end()) return player.notify("该位置没有装备");
        // The copy goes into the bag before the piece leaves the worn list, so a full bag leaves
        // it worn instead of losing it. The credit has to follow the erase, or the piece's
        // attributes would stay on the role.
        if (!BagFeature::putCopy(player, *piece)) return player.notify(BagFeature::kNoRoom);
        worn.erase(piece);
        credit(player, request.type);
        player.send(proto::U16019{static_cast<int8_t>(request.type), worn});
    }

    void feed(Session& player, int line, const proto::ItemEntry& copy, int64_t quantity, bool isGrowth) {
        const auto table = usable(player, line);
        if (!table) return;
        LineState& state = stateOf(player, line);
        const config::GrownStep* row = table->step(state.step);
        // A reference, so that the addition below reaches the right counter. Winning a step does
        // not reset the counters: a step's limit covers everything the line has taken so far.
        int& used = isGrowth ? state.cz : state.zz;
        const int most = row ? (isGrowth ? row->cz_num : row->zz_num) : 0;
        // Takes no more than the step still allows: with a limit of 10, 7 used and 5 offered, 3
        // are eaten and 2 stay in the bag.
        const int64_t count = std::min<int64_t>(quantity, most - used);
        if (count <= 0) return player.notify(most == 0 ? "当前阶数尚不能使用" : "已达到本阶使用上限");
        BagFeature::takeFromCopy(player, copy.id, count);
        used += static_cast<int>(count);
        credit(player, line);
        sendInfo(player, line);
    }

    /// A step-up chest holds pills of its line.
    void openChest(Session& player, int line, const proto::ItemEntry& copy, int64_t quantity) {
        const auto table = tableOf(line);
        const config::GrownStep* first = table ? table->step(1) : nullptr;
        // Opening needs the line's table but not an open line, so pills can be stored up
        // beforehand.
        if (!first || first->loss.empty()) return player.notify("这件物品暂时无法使用");
        // Two chests make 40 pills. Room is checked before the chests are taken, so a refusal
        // costs nothing.
        const config::Gains pills{{first->loss.front().base_id, 1, quantity * kPillsPerChest}};
        if (!BagFeature::hasRoom(player, pills, {{static_cast<int>(copy.base_id), copy.bind, quantity}})) {
            return player.notify(BagFeature::kNoRoom);
        }
        BagFeature::takeFromCopy(player, copy.id, quantity);
        bag().give(player, pills);
    }

    // God-book and amber

    void onGodBook(Session& player, const proto::P11022& request) {
        // The level may be looked at while the line is still shut; raising it goes through usable.
        if (!tableOf(request.type)) return;
        player.send(proto::U11023{request.type, proto::fit(stateOf(player, request.type).godBook)});
    }

    void onGodBookUp(Session& player, const proto::P11024& request) {
        if (!usable(player, request.type)) return;
        LineState& state = stateOf(player, request.type);
        // The row of the level to come holds its own conditions and cost, unlike a skill's, where
        // the present level's row does. No such row means the top is reached.
        const auto* next = config::GrownGodData.DATA2.find(config::grownGodKey(request.type, state.godBook + 1));
        if (!next) return player.notify("神典已达到最高等级");
        // raise has already told the player what is missing, so there is nothing to add. The level
        // goes up only after the cost is paid.
        if (!raise(player, next->condition, next->loss)) return;
        ++state.godBook;
        credit(player, request.type);
        player.send(proto::U11023{request.type, proto::fit(state.godBook)});
    }

    void onAmber(Session& player, const proto::P11025& request) {
        if (!tableOf(request.type)) return;
        player.send(proto::U11026{request.type, proto::fit(stateOf(player, request.type).amber)});
    }

    void onAmberUp(Session& player, const proto::P11027& request) {
        if (!usable(player, request.type)) return;
        LineState& state = stateOf(player, request.type);
        const auto* next = config::GrownGodData.DATA3.find(config::grownGodKey(request.type, state.amber + 1));
        if (!next) return player.notify("精魄已达到最高等级");
        if (!raise(player, next->condition, next->loss)) return;
        ++state.amber;
        credit(player, request.type);
        player.send(proto::U11026{request.type, proto::fit(state.amber)});
    }

    // What the lines add to the role

    /// By label: the step's attributes, each feeding item's own and the growth items' share of the step, the god-book's
    /// share of the step, the amber level's, the worn pieces' rolled ones and the blessing's while it lasts. Nothing
    /// while the line is shut.
    config::Attrs lineAttrs(Session& player, int line, const LineTable& table) const {
        config::Attrs sum;
        const LineState& state = stateOf(player, line);
        const config::GrownStep* row = table.step(state.step);
        // An empty sum is more than a no: credit compares it with what was given before and would
        // take all of that back.
        if (!row || !isOpen(player, table)) return sum;
        const auto add = [&](const config::Attrs& values, int64_t times, int64_t perMille) {
            // Multiplies before dividing, so small shares survive: a value of 250 at 100 per mille
            // gives 25. What is left below one whole is cut off per label and source.
            for (const auto& [label, value] : values) sum[label] += value * times * perMille / kPerMille;
        };
        add(row->attr, 1, kPerMille);
        if (const auto* item = config::ItemData.DATA1.find(table.row->zz_id)) add(item->attr, state.zz, kPerMille);
        if (const auto* item = config::ItemData.DATA1.find(table.row->cz_id)) add(item->attr, state.cz, kPerMille);
        for (const auto& [label, value] : row->attr) {
            // The share grows with the items eaten: a step value of 200, 3 items and a rate of 50
            // add 200 x 3 x 50 / 1000 = 30.
            if (label != kUnsharedLabel) sum[label] += value * state.cz * table.row->cz_rate / kPerMille;
        }
        if (const auto* book = config::GrownGodData.DATA2.find(config::grownGodKey(line, state.godBook))) {
            // The god-book's attr is a share per mille of the step's attributes, while the amber
            // row below lists attributes of its own. A level without a row adds nothing in either
            // case.
            add(row->attr, 1, book->attr);
        }
        if (const auto* amber = config::GrownGodData.DATA3.find(config::grownGodKey(line, state.amber))) {
            add(amber->attr, 1, kPerMille);
        }
        const auto addNumbered = [&](int number, int64_t value) {
            // Blessings and worn pieces name attributes by number, but the sum goes by label. A
            // number that AttrData lacks is left out.
            if (const auto* attribute = config::AttrData.DATA1.find(number)) sum[attribute->label] += value;
        };
        for (const proto::BlessingAttr& attr : blessingAttrs(state)) addNumbered(attr.key, attr.val);
        const auto& worn = player.state<Belongings>().worn;
        if (const auto pieces = worn.find(line); pieces != worn.end()) {
            for (const proto::ItemEntry& piece : pieces->second) {
                for (const proto::ItemAttr& attr : piece.exattr) {
                    // A piece's extra attributes of other types hold something else than a rolled
                    // value, so they must not be summed.
                    if (attr.type == config::EXATTR_EQUIP_ATTR) addNumbered(static_cast<int>(attr.target), attr.value);
                }
            }
        }
        return sum;
    }

    /// Brings the role's attributes up to what the line adds now.
    void credit(Session& player, int line) {
        const auto table = tableOf(line);
        if (!table) return;
        config::Attrs now = lineAttrs(player, line, *table);
        LineState& state = stateOf(player, line);
        // The role's attributes are shared with other sources, so only the difference is added.
        // With 100 credited and 130 now, the role gains 30; a label credited at 20 and gone now
        // starts from 0 and takes 20 away. Calling this twice in a row changes nothing the second
        // time.
        config::Attrs change = now;
        for (const auto& [label, value] : state.credited) change[label] -= value;
        // The change is a copy made earlier, since the move empties now. Any step that alters a
        // line's state must be followed by a credit, or this record and the role fall behind it.
        state.credited = std::move(now);
        for (const auto& [label, value] : change) {
            if (value != 0 && config::AttrData.mapping.find(label)) roles().add(player, label, value);
        }
    }

    /// Checks a level's conditions and takes its cost; tells the player what is missing.
    bool raise(Session& player, const config::Conditions& conditions, const config::Losses& loss) {
        // All conditions are checked before the cost is taken. A step condition names its line in
        // target, which can be another than the one being raised, and labels not handled here do
        // not hold the player back.
        for (const config::Condition& condition : conditions) {
            if (condition.label == "open_day" && openDay() < condition.target_value) {
                player.notify("开服天数不足");
                return false;
            }
            if (condition.label == "grown_step" && stateOf(player, condition.target).step < condition.target_value) {
                player.notify("进阶等级不足");
                return false;
            }
        }
        // A level without a cost passes freely. True means that the cost is already gone, so the
        // caller must raise the level.
        if (!loss.empty() && !bag().take(player, {loss.front()})) {
            player.notify("材料不足");
            return false;
        }
        return true;
    }

    double _untilLapseCheck = kLapseCheckSeconds;
};

const GameFeature::Registration<AdvancementFeature> kAdvancementFeatureRegistration;

}  // namespace
}  // namespace devserver
