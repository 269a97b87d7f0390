// The game master's console: lists the commands that the features add and runs them, for the accounts that the server
// trusts only. Without the GM setting the server answers neither the list nor a command, the recharge line included,
// so that no client can credit itself.
#include "data/proto/proto_101.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"
#include "engine/base/Strings.h"

namespace devserver {
namespace {

constexpr int64_t kMostMarryType = 3;

class GmFeature final : public GameFeature {
    void init() override {
        handle(&GmFeature::onCommands);
        handle(&GmFeature::onCommand);
        server().addGmCommand(
            "acttype", [this](Session&, const auto& words) { return switchActivities(words); },
            {.group = "活动", .desc = "开启或关闭一类活动：acttype 类型 1开启/0关闭", .example = "acttype 6 1"});
        server().addGmCommand("marry",
                              [this](Session& player, const auto& words) { return setMarryType(player, words); },
                              {.group = "角色", .desc = "设置结婚类型：0未婚，1到3为婚礼档次", .example = "marry 1"});
    }

    bool trusts(const Session&) const { return server().options().gm; }

    void onCommands(Session& player, const proto::P10100&) {
        if (!trusts(player)) return;
        proto::U10101 list;
        for (const auto& [word, listing] : server().gmListings()) {
            list.cmds.push_back({listing.group, word, listing.desc, listing.example});
        }
        player.send(list);
    }

    void onCommand(Session& player, const proto::P10102& command) {
        if (!trusts(player)) return;
        const auto words = engine::split(engine::trim(command.cmd), " ");
        const GameServer::GmCommand* run = words.empty() ? nullptr : server().findGmCommand(words.front());
        player.send(proto::U10103{.result = run ? (*run)(player, words) : "未知命令"});
    }

    /// "acttype 6 1" runs every activity of type 6 from now; "acttype 6 0" stops them until started again.
    std::string switchActivities(const std::vector<std::string_view>& words) {
        const auto type = GameServer::gmNumber(words, 1);
        const auto on = GameServer::gmNumber(words, 2);
        if (!type || !on || (*on != 0 && *on != 1)) return "用法：acttype 类型 1或0";
        auto& schedule = server().feature<ActivityFeature>();
        const bool known =
            *on == 1 ? schedule.startType(static_cast<int>(*type)) : schedule.stopType(static_cast<int>(*type));
        if (!known) return "没有这类活动";
        return *on == 1 ? "活动已开启" : "活动已关闭";
    }

    std::string setMarryType(Session& player, const std::vector<std::string_view>& words) {
        const auto type = GameServer::gmNumber(words, 1);
        if (!type || *type < 0 || *type > kMostMarryType) return "用法：marry 0到3";
        server().feature<RoleFeature>().set(player, "marry_type", *type);
        return fmt::format("结婚类型已设为{}", *type);
    }
};

const GameFeature::Registration<GmFeature> kGmFeatureRegistration;

}  // namespace
}  // namespace devserver
