// The couple's children and toys. Each role keeps the level of every one it has unlocked, the one it wears of each
// kind and their names. Unlocking checks the rule of the one's condition: id 0 asks the marriage token's step, which is
// also the condition level of id 0, another id that child's level (for a toy also the condition level of that id,
// which is the child's level); only a role with a partner unlocks. Training takes the first cost of the
// level's row from the bag and stops at the top level; wearing needs one unlocked; a name has 1 to 6 characters. A
// veteran has its first child one level short of the toy's need, and the items to train both.
#include <map>

#include "data/cfg/AttrData.h"
#include "data/cfg/ChildData.h"
#include "data/cfg/ToyData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_314.h"
#include "data/proto/proto_318.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/marry/Bonds.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"
#include "engine/base/Strings.h"

namespace devserver {
namespace {

// Children and toys share one set of rules. Each request handler passes on a Kind, whose member
// pointers pick the half of NurtureState that activate, train, wear and rename then read and
// write. Activation puts an id into the level map at level 1, and the other three refuse until an
// entry is there. A change is stored in the state before its reply goes out, while worn skins and
// names are also sent through the role.
constexpr size_t kNameLength = 6;
constexpr uint16_t kVeteranChildLevel = 49;
constexpr int64_t kVeteranItems = 30;

struct NurtureState {
    static constexpr std::string_view kKey = "nurture";

    // Keyed by the row's id. An entry's presence is what marks a child as unlocked, so look levels
    // up with find or contains: operator[] would unlock the id at level 0.
    std::map<int, uint16_t> children;
    std::map<int, uint16_t> toys;
    // The skin_id of the row being worn, not the child's id; 0 until one is worn.
    uint32_t childSkin = 0;
    uint32_t toySkin = 0;
    std::string childName;
    std::string toyName;
    // Set on the first veteran entry, so that later logins don't put the first child's level, skin
    // and name back to their starting values.
    bool stocked = false;
    FIELDS(children, toys, childSkin, toySkin, childName, toyName, stocked)
};

/// What tells a child from a toy here.
struct Kind {
    const config::Rows<int, config::NurtureRow>& rows;
    const config::Rows<std::string, config::NurtureTrain>& train;
    // Pointers to members, since one static Kind serves every player: the state is supplied at the
    // point of use, as in state.*kind.levels.
    std::map<int, uint16_t> NurtureState::*levels;
    uint32_t NurtureState::*skin;
    std::string NurtureState::*name;
    std::string_view skinLabel;
    std::string_view nameLabel;
    // Picks the reply packet's type and the extra condition check in unlocks.
    bool isToy;
};

const Kind& childKind() {
    // The values are matched to the fields by position. The two labels have the same type, so
    // swapping them would still compile.
    static const Kind kind{config::ChildData.children,
                           config::ChildData.train,
                           &NurtureState::children,
                           &NurtureState::childSkin,
                           &NurtureState::childName,
                           "child_skin",
                           "child_name",
                           false};
    return kind;
}

const Kind& toyKind() {
    static const Kind kind{config::ToyData.toys,
                           config::ToyData.train,
                           &NurtureState::toys,
                           &NurtureState::toySkin,
                           &NurtureState::toyName,
                           "toy_skin",
                           "toy_name",
                           true};
    return kind;
}

// Searches by row.id because the table's own key is a position, not the id that requests carry.
// Returns null for an unknown id.
const config::NurtureRow* childFeatureRowOf(const Kind& kind, int id) {
    for (const auto& [position, row] : kind.rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

class ChildFeature final : public GameFeature {
    void init() override {
        handle(&ChildFeature::onChildren);
        handle(&ChildFeature::onCondition);
        handle(&ChildFeature::onActivateChild);
        handle(&ChildFeature::onTrainChild);
        handle(&ChildFeature::onWearChild);
        handle(&ChildFeature::onRenameChild);
        handle(&ChildFeature::onToys);
        handle(&ChildFeature::onActivateToy);
        handle(&ChildFeature::onTrainToy);
        handle(&ChildFeature::onWearToy);
        handle(&ChildFeature::onRenameToy);
        if (!server().options().veteran) return;
        // The braced list holds copies of both tables, so nothing may keep a pointer to a row
        // after the loop; stock is a copy for that reason too.
        for (const auto& train : {config::ChildData.train, config::ToyData.train}) {
            for (const auto& [key, row] : train) {
                // A row without a cost has nothing to stock, and front() on an empty list is
                // undefined.
                if (row.loss.empty()) continue;
                config::ItemAmount stock = row.loss.front();
                // The row's own amount is replaced, so each item is stocked at 30 whatever one
                // level costs.
                stock.num = kVeteranItems;
                // Many levels can cost the same item; only the first one met is added.
                if (std::ranges::none_of(bag().veteranStock,
                                         [&](const auto& held) { return held.base_id == stock.base_id; }))
                    bag().veteranStock.push_back(stock);
            }
        }
    }

    void onEnterPlay(Session& player) override {
        NurtureState& state = player.state<NurtureState>();
        // The order of the tests matters: the flag is touched only on a veteran server, so a role
        // that first played without that option still gets its start later.
        if (server().options().veteran && !std::exchange(state.stocked, true) && !config::ChildData.children.empty()) {
            const config::NurtureRow& first = config::ChildData.children.begin()->second;
            state.children[first.id] = kVeteranChildLevel;
            state.childSkin = static_cast<uint32_t>(first.skin_id);
            state.childName = first.name;
            // As in wear, the skin is kept in the state and also set on the role.
            roles().set(player, "child_skin", first.skin_id);
        }
        sendNames(player);
    }

    // Children

    void onChildren(Session& player, const proto::P31400&) {
        // The names ride on the role, which the page reads as the children come.
        sendNames(player);
        const NurtureState& state = player.state<NurtureState>();
        proto::U31401 answer{.child_skin = state.childSkin, .name = state.childName};
        for (const auto& [id, lev] : state.children) answer.list.push_back({.id = proto::fit(id), .lev = lev});
        player.send(answer);
    }

    void onCondition(Session& player, const proto::P31407& request) {
        // A child that is not unlocked is answered with level 0.
        player.send(proto::U31408{.id = request.id, .lev = proto::fit(conditionLevel(player, request.id))});
    }

    void onActivateChild(Session& player, const proto::P31402& request) { activate(player, childKind(), request.id); }
    void onTrainChild(Session& player, const proto::P31406& request) { train(player, childKind(), request.id); }
    void onWearChild(Session& player, const proto::P31404& request) { wear(player, childKind(), request.child_skin); }
    void onRenameChild(Session& player, const proto::P31409& request) { rename(player, childKind(), request.name); }

    // Toys

    void onToys(Session& player, const proto::P31800&) {
        sendNames(player);
        const NurtureState& state = player.state<NurtureState>();
        proto::U31801 answer{.toy_skin = state.toySkin, .name = state.toyName};
        for (const auto& [id, lev] : state.toys) answer.list.push_back({.id = proto::fit(id), .lev = lev});
        player.send(answer);
    }

    void onActivateToy(Session& player, const proto::P31802& request) { activate(player, toyKind(), request.id); }
    void onTrainToy(Session& player, const proto::P31806& request) { train(player, toyKind(), request.id); }
    void onWearToy(Session& player, const proto::P31804& request) { wear(player, toyKind(), request.toy_skin); }
    void onRenameToy(Session& player, const proto::P31809& request) { rename(player, toyKind(), request.name); }

    // The rules

    /// The level that goes with a condition id: the token's step for 0, else that child's level.
    int conditionLevel(Session& player, int id) { return id == 0 ? tokenStep(player) : childLevel(player, id); }

    int childLevel(Session& player, int id) {
        const auto& children = player.state<NurtureState>().children;
        const auto held = children.find(id);
        return held == children.end() ? 0 : held->second;
    }

    static int tokenStep(Session& player) { return static_cast<int>(player.state<TokenState>().step); }

    bool unlocks(Session& player, const Kind& kind, const config::NurtureRow& row) {
        // A condition needs both an id and a level; a shorter one can never be met.
        if (row.condition.size() < 2) return false;
        const int id = row.condition[0];
        const int needed = row.condition[1];
        if (id == 0) return tokenStep(player) >= needed && conditionLevel(player, 0) >= needed;
        // With a condition of {1, 50}, child 1 at level 49 fails and passes after one more
        // training. A missing child counts as level 0.
        return childLevel(player, id) >= needed && (!kind.isToy || conditionLevel(player, id) >= needed);
    }

    void activate(Session& player, const Kind& kind, int id) {
        const config::NurtureRow* row = childFeatureRowOf(kind, id);
        if (!row) return player.notify("不存在的伙伴");
        NurtureState& state = player.state<NurtureState>();
        auto& levels = state.*kind.levels;
        // Without this check a repeated request would put a trained level back to 1.
        if (levels.contains(id)) return player.notify("已经激活");
        // The bond is checked only here: training, wearing and renaming go on working for a role
        // that is single again.
        if (player.state<Bond>().type == Bond::kSingle) return player.notify("有了伴侣才能激活");
        if (!unlocks(player, kind, *row)) return player.notify("未达到激活条件");
        levels[id] = 1;
        sendLevel(player, kind, id, 1);
    }

    void train(Session& player, const Kind& kind, int id) {
        NurtureState& state = player.state<NurtureState>();
        auto& levels = state.*kind.levels;
        const auto held = levels.find(id);
        if (held == levels.end()) return player.notify("尚未激活");
        // The key joins the id and the current level: id 1 at level 49 reads row "1_49", which
        // holds the cost of reaching 50.
        const config::NurtureTrain* row = kind.train.find(fmt::format("{}_{}", id, held->second));
        if (!row || row->loss.empty()) return player.notify("已达到最高等级");
        // The cost is taken before the level rises, so a failed payment leaves the level as it
        // was.
        if (!bag().take(player, {row->loss.front()})) return player.notify("培养道具不足");
        // Raises the level in place through the iterator, so nothing between the find and here may
        // erase that entry.
        ++held->second;
        sendLevel(player, kind, id, held->second);
    }

    void wear(Session& player, const Kind& kind, uint32_t skin) {
        NurtureState& state = player.state<NurtureState>();
        const auto& levels = state.*kind.levels;
        // The request names a skin, so the rows are searched for one with that skin whose id is
        // unlocked. std::cmp_equal keeps a negative skin_id from matching a large unsigned value.
        const bool owned = std::ranges::any_of(kind.rows, [&](const auto& entry) {
            return std::cmp_equal(entry.second.skin_id, skin) && levels.contains(entry.second.id);
        });
        if (!owned) return player.notify("尚未激活");
        state.*kind.skin = skin;
        roles().set(player, kind.skinLabel, skin);
        kind.isToy ? player.send(proto::U31805{.toy_skin = skin}) : player.send(proto::U31405{.child_skin = skin});
    }

    void rename(Session& player, const Kind& kind, const std::string& name) {
        NurtureState& state = player.state<NurtureState>();
        // One name serves the whole kind, so any unlocked entry is enough.
        if ((state.*kind.levels).empty()) return player.notify("尚未激活");
        // Counts characters, not bytes: six Chinese characters take 18 bytes in UTF-8 and still
        // fit.
        const size_t length = engine::countCodePoints(name);
        if (length == 0 || length > kNameLength) return player.notify("名字长度为1到6个字");
        state.*kind.name = name;
        sendNames(player);
        kind.isToy ? player.send(proto::U31810{.name = name}) : player.send(proto::U31410{.name = name});
    }

    // Activation and training both answer with this packet, which carries the new level.
    void sendLevel(Session& player, const Kind& kind, int id, uint16_t lev) {
        kind.isToy ? player.send(proto::U31803{.id = proto::fit(id), .lev = lev})
                   : player.send(proto::U31403{.id = proto::fit(id), .lev = lev});
    }

    /// The names ride on the role; a role that has named neither is told nothing.
    void sendNames(Session& player) {
        const NurtureState& state = player.state<NurtureState>();
        if (state.childName.empty() && state.toyName.empty()) return;
        const auto key = [](std::string_view label) { return proto::fit(config::AttrData.mapping.at(label).number); };
        // Both names go out together, even when one of them is still empty.
        player.send(proto::U12002{{{key("child_name"), state.childName}, {key("toy_name"), state.toyName}}});
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
};

const GameFeature::Registration<ChildFeature> kChildFeatureRegistration;

}  // namespace
}  // namespace devserver
