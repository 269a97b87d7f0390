// Wandering players for crowd tests. Each is a session like any other, whose client is played here: it walks, and reads
// nothing it is sent, so the feature that a request to one comes to answers for it (`isWanderer`).
#include <list>

#include "data/wire/Codec.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

using engine::Vec2;

constexpr int kRoaming = 640;
constexpr size_t kLongestStroll = 10;
constexpr std::array kNames{"云游客", "采药人", "小道童", "剑痴", "听雨", "踏歌", "闲鹤"};

class BotFeature final : public GameFeature {
    struct Bot {
        Role role;
        std::shared_ptr<Session> session;
        Vec2 home;
        double restsFor = 0;
    };

    void tick(double seconds) override {
        while (_bots.size() < server().options().bots) addBot(static_cast<uint32_t>(_bots.size() + 1));
        for (Bot& bot : _bots) {
            bot.session->takeOutput();
            // A wandering player who sits in meditation stays where it sits.
            const bool isSeated = server().feature<RoleFeature>().get(*bot.session, "sit") != 0;
            if (!isSeated && (bot.restsFor -= seconds) <= 0) stroll(bot);
        }
    }

    void addBot(uint32_t number) {
        Bot& bot = _bots.emplace_back(Role({.id = wandererRoleIdOf(number),
                                            .srvId = kWanderersServerId,
                                            .name = fmt::format("{}{}", kNames[number % kNames.size()], number),
                                            .sex = static_cast<uint8_t>(number % 2),
                                            .level = 1 + number * 7 % 45}),
                                      server().open());
        server().enterPlay(*bot.session, bot.role);
        bot.home = world().positionOf(*bot.session);
        server().feature<RoleFeature>().set(*bot.session, "status_steed", number % 3 == 0);
        say(bot, proto::P13002{});
    }

    void stroll(Bot& bot) {
        const Vec2 goal = bot.home + Vec2(server().roll(-kRoaming, kRoaming), server().roll(-kRoaming, kRoaming));
        const auto steps =
            world().landOf(*bot.session).stepsTowards(world().positionOf(*bot.session), goal, kLongestStroll);
        if (steps.empty()) return;
        say(bot, proto::P13010{kMoveOnFoot, steps});
        say(bot, proto::P13011{steps.back().x, steps.back().y});
        bot.restsFor = server().roll(20, 60) / 10.0;
    }

    void say(Bot& bot, proto::MessageRef message) { server().receive(*bot.session, proto::encode(message)); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }

    std::list<Bot> _bots;
};

const GameFeature::Registration<BotFeature> kRegistration;

}  // namespace
}  // namespace devserver
