// The test client's way into the world, and the server's reports about it.

#include "data/cfg/AttrData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_130.h"
#include "data/table/Table.h"
#include "game/base/GameState.h"
#include "game/login/LoadingCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/TestClient.h"

namespace support {
namespace {

using engine::Vec2;
using game::LivethingCtl;
using game::MainRole;
using proto::fit;

constexpr int kWalkSpeed = 250;
// Keeps monsters apart from players, whose ids have the high part of `kRoleId`: 10001 << 6, or
// 640064.
constexpr uint32_t kMonsterIdHigh = 1;

// An unknown label throws in `at`, so a misspelt attribute fails the test instead of being left
// out.
uint8_t keyOf(std::string_view label) {
    return fit(config::AttrData.mapping.at(label).number);
}

std::vector<proto::Attr32> toAttrs(const TestClient::Numbers& numbers) {
    std::vector<proto::Attr32> attrs;
    for (const auto& [label, value] : numbers) attrs.push_back({keyOf(label), fit(value)});
    return attrs;
}

// Before the role exists, offsets count from `kStartPos`: {200, 0} gives {3700, 3820}. Fractions
// of a pixel are cut off.
config::Point nearRole(Vec2 offset) {
    const Vec2 pos = (MainRole::instance ? MainRole::instance->getPixelPos() : TestClient::kStartPos) + offset;
    return {static_cast<int>(pos.x), static_cast<int>(pos.y)};
}

template <class T>
T& requireFigure(T* figure) {
    // Turns a figure that the client did not create into an error here, before a test uses the
    // reference.
    if (!figure) engine::fail("the figure has not appeared");
    return *figure;
}

}  // namespace

proto::U12011 TestClient::roleInfo(const Numbers& changes) {
    std::map<std::string_view, int64_t> numbers{
        {"role_lev", kRoleLev},     {"role_sex", 1},    {"hp", kRoleHp},    {"hp_max", kRoleHp}, {"speed", kWalkSpeed},
        {"map_base_id", kStartMap}, {"x", kStartPos.x}, {"y", kStartPos.y}, {"pk_mod", 1}};
    // A change replaces the default of the same label and leaves the others: {"hp", 5} still has
    // an `hp_max` of 10,000. When a label comes twice, the last one counts.
    for (const auto& [label, value] : changes) numbers[label] = value;
    return {.id = kRoleId,
            .srv_id = kServerId,
            .attrs_32 = toAttrs({numbers.begin(), numbers.end()}),
            .attrs_str = {{keyOf("name"), kRoleName}}};
}

void TestClient::enterWorld(const Numbers& changes) {
    // Logs in only when there is neither a finished login nor a role. In the world already, a call
    // just sends the role's information again.
    if (!game::GameState::instance->isIn(game::GameState::State::LOGIN_SUCCESS) && !MainRole::instance) logIn();
    receive(roleInfo(changes));
    finishLoading();
}

void TestClient::changeScene(int mapId, std::optional<Vec2> pos) {
    // The revive point is looked up even when `pos` is given, so the map has to be in the tables
    // either way.
    const Vec2 target = pos.value_or(config::MapData.scene.at(mapId).revive);
    receive(proto::U13001{fit(mapId), static_cast<uint32_t>(target.x), static_cast<uint32_t>(target.y)});
    finishLoading();
}

void TestClient::finishLoading() {
    // All three are needed: the role exists, the loading view has gone, and the role is through
    // with its entrance. Only then are the other figures awaited.
    runUntil([] {
        return MainRole::instance && !game::LoadingCtrl::instance->isOpenedView() &&
               !MainRole::instance->isIn(game::LtStateType::ENTER);
    });
    showFigures();
}

void TestClient::showFigures() {
    runUntil([] { return !LivethingCtl::instance->isAttaching(); });
}

void TestClient::setAttrs(const Numbers& numbers) {
    proto::U12001 narrow;
    proto::U12003 wide;
    for (const auto& [label, value] : numbers) {
        // What fits an unsigned 32-bit number goes into the narrow message, anything else into the
        // wide one. So 4294967296 is sent wide, and so is -1, as 64 set bits.
        if (std::in_range<uint32_t>(value)) {
            narrow.attrs_32.push_back({keyOf(label), fit(value)});
        } else {
            wide.attrs_64.push_back({keyOf(label), Int64::of(static_cast<uint64_t>(value))});
        }
    }
    // Queued without settling, so that the client gets both messages in the same run of frames.
    // The narrow one is sent even when empty, since its `receive` does the settling.
    if (!wide.attrs_64.empty()) peer().receive(wide);
    receive(narrow);
}

void TestClient::setAttr(std::string_view label, std::string_view text) {
    receive(proto::U12002{{{keyOf(label), std::string(text)}}});
}

void TestClient::setAttr(std::string_view label, Int64 id) {
    receive(proto::U12003{{{keyOf(label), id}}});
}

void TestClient::setAttrs(Int64 id, const Numbers& numbers) {
    receive(proto::U13043{id, toAttrs(numbers)});
}

proto::MonsterInfo TestClient::monsterInfo(int baseId, Vec2 offset) {
    const config::MonsterRow& row = config::MonData.monster.at(baseId);
    const auto [x, y] = nearRole(offset);
    // A row may have no hit points; the monster still gets 1, so that it does not arrive with
    // none.
    const int64_t hp = std::max<int64_t>(row.hp_max, 1);
    // The counter is shared with `playerInfo` and only goes up, so records made later do not reuse
    // an id.
    return {.id = {kMonsterIdHigh, ++_lastFigure},
            .name = row.name,
            .base_id = fit(baseId),
            .stype = fit(row.stype),
            .hp = hp,
            .hp_max = hp,
            .speed = fit(row.speed),
            .x = fit(x),
            .y = fit(y),
            .atked = 1};
}

proto::PlayerInfo TestClient::playerInfo(Vec2 offset) {
    const auto [x, y] = nearRole(offset);
    ++_lastFigure;
    // Counts up from the role's own low part, 1: the first figure gets 2, so no player is mistaken
    // for the role itself.
    return {.id = {kRoleId.high, kRoleId.low + _lastFigure},
            .name = fmt::format("侠客{}", _lastFigure),
            .lev = kRoleLev,
            .hp = kRoleHp,
            .hp_max = kRoleHp,
            .speed = kWalkSpeed,
            .x = fit(x),
            .y = fit(y),
            .sex = 1,
            .atked = 1};
}

game::LivethingObj& TestClient::addMonster(int baseId, Vec2 offset) {
    return addMonster(monsterInfo(baseId, offset));
}

game::LivethingObj& TestClient::addMonster(const proto::MonsterInfo& monster) {
    receive(proto::U13025{monster});
    showFigures();
    // Show monsters are not found by their id.
    const auto& monsters = LivethingCtl::instance->getMonsterList();
    // Looks at the newest entry first and compares its id, so that another monster at the end of
    // the list is not returned by mistake. Otherwise the lookup by id decides, and throws when it
    // finds nothing.
    if (!monsters.empty() && monsters.back()->getRid() == monster.id) return *monsters.back();
    return requireFigure(LivethingCtl::instance->getObjByRid<game::LivethingObj>(monster.id));
}

game::Role& TestClient::addPlayer(Vec2 offset) {
    return addPlayer(playerInfo(offset));
}

game::Role& TestClient::showPlayer(const proto::PlayerInfo& player) {
    receive(proto::U13021{player});
    showFigures();
    return requireFigure(LivethingCtl::instance->getObjByRid<game::Role>(player.id));
}

game::LivethingObj& TestClient::addNpc(int npcId, Vec2 offset) {
    const auto [x, y] = nearRole(offset);
    auto& placements = config::edit(config::MapData).npc[game::SceneCtl::instance->getSceneId()];
    // Takes away an earlier placement of the same NPC on this map, so that a second call moves it
    // instead of placing it twice.
    std::erase_if(placements, [&](const auto& placement) { return placement.npc_id == npcId; });
    placements.push_back({npcId, x, y});
    // No message is sent for an NPC: its place comes from the table, so the client is made to look
    // there again around the role. This needs the role to be in the world.
    LivethingCtl::instance->checkNpcInView(MainRole::instance->getPixelPos());
    showFigures();
    return requireFigure(LivethingCtl::instance->getNpc(npcId));
}

}  // namespace support
