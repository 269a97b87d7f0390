/*
 * Works out which skills a role has learnt and at what level, and keeps them with the shortcuts in
 * a `Book` for each player. The first scene entry and every level gained run `learn`, which only
 * raises levels, while `setLevel` writes whatever level it is given. Casting and shortcuts rely on
 * `levelOf`, where 0 means not learnt.
 */
#include "devserver/fight/SkillFeature.h"

#include <algorithm>

#include "data/cfg/SkillData.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

constexpr uint8_t kSkillSlot = 1;
constexpr int kLevelsPerStep = 100;

struct Book {
    static constexpr std::string_view kKey = "skills";

    std::vector<proto::SkillInfo> skills;
    std::vector<proto::Shortcut> shortcuts;
    FIELDS(skills, shortcuts)
};

struct WornTotem {
    int64_t id = 0;
    int level = 0;
};

/// The highest level of the skill whose conditions a role meets, with the totem that it wears.
int levelWithinReach(const config::SkillRow& skill, int roleLevel, const WornTotem& totem) {
    const auto holds = [&](const config::Condition& condition) {
        if (condition.label == "fabao_lev")
            return condition.target == totem.id && condition.target_value <= totem.level;
        // A condition with target 2 and value 30 asks for role level 230. Labels other than these
        // two never hold, so a level that carries one is out of reach.
        return condition.label == "lev" && roleLevel >= condition.target * kLevelsPerStep + condition.target_value;
    };
    for (int level = 1;; ++level) {
        const config::SkillLevel* next = config::SkillData.findLevel(skill.id, level);
        // The search ends at the first level that is missing or unmet, so no level can be reached
        // past an unmet one; 0 means that not even the first is met.
        if (!next || !std::ranges::all_of(next->conds, holds)) return level - 1;
    }
}

void putShortcut(Book& book, const proto::Shortcut& shortcut) {
    // A position holds one shortcut, so whatever was there goes first.
    std::erase_if(book.shortcuts, [&](const proto::Shortcut& other) { return other.pos == shortcut.pos; });
    book.shortcuts.push_back(shortcut);
}

}  // namespace

void SkillFeature::init() {
    handle(&SkillFeature::onSetShortcut);
    server().feature<WorldFeature>().enteredScene.connect([this](Session& player, bool isFirst) {
        if (isFirst) sendAll(player);
    });
    server().feature<RoleFeature>().levelledUp.connect([this](Session& player) { learn(player, true); });
}

void SkillFeature::sendAll(Session& player) {
    // Learns without announcing, as the complete lists follow at once.
    learn(player, false);
    player.send(proto::U11500{player.state<Book>().skills});
    player.send(proto::U11510{player.state<Book>().shortcuts});
}

void SkillFeature::learn(Session& player, bool announce) {
    Book& book = player.state<Book>();
    const int64_t wornId = server().feature<RoleFeature>().get(player, "skin_fabao");
    const WornTotem totem{wornId, wornId == 0 ? 0 : wornTotemLevel(player)};
    for (const auto& [id, skill] : config::SkillData.skill) {
        // A skill with a father needs no conditions of its own: it is learnt at level 1 once the
        // father is known.
        const int level = skill.father != 0 ? std::min(levelOf(player, skill.father), 1)
                                            : levelWithinReach(skill, static_cast<int>(player.role().level), totem);
        auto known = std::ranges::find(book.skills, static_cast<uint32_t>(id), &proto::SkillInfo::id);
        const bool isNew = known == book.skills.end();
        // Known levels are never lowered, so a level gained through a totem stays when the totem
        // comes off.
        if (level == 0 || (!isNew && known->lev >= level)) continue;

        proto::SkillInfo& learned = isNew ? book.skills.emplace_back(proto::SkillInfo{.id = proto::fit(id)}) : *known;
        learned.lev = proto::fit(level);
        if (announce) player.send(proto::U11502{learned.id, learned.lev});
        // Only a newly learnt skill takes its preset position; a later level leaves the player's
        // own arrangement alone.
        if (!isNew || skill.shortcut == 0) continue;

        const proto::Shortcut shortcut{proto::fit(skill.shortcut), kSkillSlot, learned.id};
        putShortcut(book, shortcut);
        if (announce) player.send(proto::U11512{{shortcut}});
    }
}

int SkillFeature::levelOf(const Session& player, int64_t skillId) const {
    const config::SkillRow* skill = config::SkillData.skill.find(skillId);
    // A skill with a father answers with the father's level, not with the 1 kept in the book, so
    // it grows with its father.
    if (skill && skill->father != 0) return levelOf(player, skill->father);
    for (const proto::SkillInfo& learned : player.state<Book>().skills) {
        if (learned.id == skillId) return learned.lev;
    }
    return 0;
}

void SkillFeature::setLevel(Session& player, int64_t skillId, int level) {
    Book& book = player.state<Book>();
    auto known = std::ranges::find(book.skills, static_cast<uint32_t>(skillId), &proto::SkillInfo::id);
    // An unknown skill is added without checking conditions, and its preset shortcut is not
    // placed.
    if (known == book.skills.end()) known = book.skills.insert(known, proto::SkillInfo{.id = proto::fit(skillId)});
    known->lev = proto::fit(level);
    player.send(proto::U11502{known->id, known->lev});
}

void SkillFeature::onSetShortcut(Session& player, const proto::P11511& request) {
    // Id 0 passes unchecked, as it names no skill.
    if (request.id != 0 && levelOf(player, request.id) == 0) return player.notify("尚未学会该技能");
    const proto::Shortcut shortcut{request.pos, request.type, request.id};
    putShortcut(player.state<Book>(), shortcut);
    player.send(proto::U11512{{shortcut}});
}

const GameFeature::Registration<SkillFeature> kSkillFeature;

}  // namespace devserver
