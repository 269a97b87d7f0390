// The declaration wall: every role's latest declaration, newest first, in pages of ten. A declaration is refused when
// it is empty, longer than the table allows, holds a sensitive word, or comes within the cooldown of the role's last
// one; with `--bots` the made-up players of the server have declarations of their own, so that the wall has pages to
// turn.
#include <algorithm>

#include "data/cfg/MarryData.h"
#include "data/cfg/SensitiveWords.h"
#include "data/proto/proto_309.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"
#include "engine/base/Strings.h"

namespace devserver {
namespace {

constexpr size_t kPageLength = 10;
constexpr uint32_t kMadeUpPosters = 14;
/// What the made-up players have declared, in turn.
constexpr std::array<std::string_view, 7> kMadeUpWords{
    "愿得一心人，白首不相离。",       "青丘山下，等一个同看桃花的人。",
    "今生只想与你仗剑天涯。",         "宗门里最温柔的那个人，你在哪里？",
    "一起刷本一起看日落，缺一个你。", "山有木兮木有枝，心悦君兮君不知。",
    "愿与君共赴每一场烟火。"};

/// The role's own declaration.
struct Declaration {
    static constexpr std::string_view kKey = "declaration";

    std::string words;
    uint32_t time = 0;  ///< 0 before the first.
    FIELDS(words, time)
};

class WallFeature final : public GameFeature {
    void init() override {
        handle(&WallFeature::onPage);
        handle(&WallFeature::onPost);
        handle(&WallFeature::onOwn);
    }

    using Entry = decltype(proto::U30902::list)::value_type;

    void onPage(Session& player, const proto::P30901& request) {
        const std::vector<Entry> wall = wallOf(player.role().srvId);
        const size_t pages = std::max<size_t>(1, (wall.size() + kPageLength - 1) / kPageLength);
        const size_t page = std::clamp<size_t>(request.page, 1, pages);
        proto::U30902 answer{.page = proto::fit(page), .tot_page = proto::fit(pages)};
        for (size_t i = (page - 1) * kPageLength; i < std::min(wall.size(), page * kPageLength); ++i)
            answer.list.push_back(wall[i]);
        player.send(answer);
    }

    void onPost(Session& player, const proto::P30903& request) {
        const std::string_view words = engine::trim(request.words);
        const auto longest = static_cast<size_t>(config::MarryData.keyvalue.words_len_limit.value);
        if (words.empty()) return player.notify("宣言不能为空");
        if (engine::countCodePoints(words) > longest) return player.notify("宣言太长了");
        if (std::ranges::any_of(config::SensitiveWords.words,
                                [&](const std::string& word) { return words.find(word) != std::string_view::npos; }))
            return player.notify("宣言含有敏感词，请重新输入");
        Declaration& own = player.state<Declaration>();
        const auto cooldown = static_cast<uint32_t>(config::MarryData.keyvalue.words_cd.value);
        if (own.time != 0 && server().now() < own.time + cooldown) return player.notify("发布太频繁了，请稍后再试");
        own = {.words = std::string(words), .time = server().now()};
        player.send(proto::U30956{.words = own.words, .time = own.time});
        onPage(player, proto::P30901{.page = 1});
    }

    void onOwn(Session& player, const proto::P30955&) {
        const Declaration& own = player.state<Declaration>();
        if (own.time != 0) player.send(proto::U30956{.words = own.words, .time = own.time});
    }

    /// Every declaration of the server's roles and made-up players, newest first, ranked from 1.
    std::vector<Entry> wallOf(uint32_t srvId) {
        RoleFeature& roles = server().feature<RoleFeature>();
        std::vector<Entry> wall;
        for (Role* role : server().store().roles.all()) {
            const Declaration& own = role->state<Declaration>();
            if (own.time == 0 || role->srvId != srvId) continue;
            wall.push_back({.rid = role->id,
                            .name = role->name,
                            .sex = role->sex,
                            .icon = proto::fit(role->icon),
                            .words = own.words,
                            .time = own.time,
                            .is_marry = proto::fit(roles.get(*role, "marry_type"))});
        }
        if (server().options().bots > 0) {
            // The made-up players answer who is online and friend requests; the board's fillers make up the pages.
            std::vector<MadeUpPlayer> posters = madeUpPlayers(server(), srvId);
            for (uint32_t i = 0; posters.size() < kMadeUpPosters; ++i) posters.push_back(boardFiller(srvId, i));
            const uint32_t opened = static_cast<uint32_t>(server().store().openTime);
            for (uint32_t i = 0; i < kMadeUpPosters; ++i) {
                const MadeUpPlayer& poster = posters[i];
                wall.push_back({.rid = poster.rid,
                                .name = poster.name,
                                .sex = poster.sex,
                                .words = std::string(kMadeUpWords[i % kMadeUpWords.size()]),
                                .time = opened - 3600 * (i + 1),
                                .is_marry = proto::fit(madeUpSpread(poster.rid, 36, 3))});
            }
        }
        std::ranges::stable_sort(wall, std::greater{}, &Entry::time);
        for (size_t i = 0; i < wall.size(); ++i) wall[i].rank = proto::fit(i + 1);
        return wall;
    }
};

const GameFeature::Registration<WallFeature> kWallFeatureRegistration;

}  // namespace
}  // namespace devserver
