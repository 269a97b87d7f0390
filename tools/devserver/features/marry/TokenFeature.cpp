// The marriage token: each role's step and the experience gathered in it. A feeding takes one of the items that the
// step lists from the bag and adds what that entry gives; enough experience raises the step, and the top step takes
// nothing more. Every answer is the whole token state.
#include "data/cfg/MarryData.h"
#include "data/proto/proto_309.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/marry/Bonds.h"

namespace devserver {
namespace {

/// An entry of a step's items: {item, count the notice names, experience it gives}.
constexpr size_t kExpField = 2;
constexpr uint32_t kExpWithoutField = 10;
constexpr int64_t kVeteranFeed = 30;

class TokenFeature final : public GameFeature {
    void init() override {
        handle(&TokenFeature::onAsk);
        handle(&TokenFeature::onFeed);
        if (server().options().veteran) stockVeterans();
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }

    static uint32_t topStep() { return static_cast<uint32_t>(config::MarryData.tokens.size()); }

    /// A veteran holds a pile of every item that feeds a step below the top.
    void stockVeterans() const {
        std::set<int> items;
        for (const auto& [step, row] : config::MarryData.tokens) {
            for (const std::vector<int>& entry : row.item) {
                if (!entry.empty()) items.insert(entry.front());
            }
        }
        for (const int item : items) bag().veteranStock.push_back({item, 1, kVeteranFeed});
    }

    void onAsk(Session& player, const proto::P30920&) { sendState(player); }

    void onFeed(Session& player, const proto::P30957& request) {
        TokenState& token = player.state<TokenState>();
        const auto* row = config::MarryData.tokens.find(static_cast<int>(token.step));
        if (!row || token.step >= topStep()) return player.notify("信物已达最高阶");
        const auto entry = std::ranges::find_if(row->item, [&](const std::vector<int>& listed) {
            return !listed.empty() && std::cmp_equal(listed.front(), request.id);
        });
        if (entry == row->item.end()) return player.notify("该物品不能提升当前信物");
        if (!bag().take(player, {{static_cast<int>(request.id), 0, 1}})) return player.notify("物品不足");
        const uint32_t gain = entry->size() > kExpField && (*entry)[kExpField] > 0
                                  ? static_cast<uint32_t>((*entry)[kExpField])
                                  : kExpWithoutField;
        token.exp += gain;
        raise(token);
        sendState(player);
    }

    /// Steps up while the experience fills the step; a step that needs none is filled at once.
    static void raise(TokenState& token) {
        while (token.step < topStep()) {
            const auto* row = config::MarryData.tokens.find(static_cast<int>(token.step));
            if (!row || token.exp < static_cast<uint32_t>(std::max(row->exp, 0))) break;
            token.exp -= static_cast<uint32_t>(std::max(row->exp, 0));
            ++token.step;
        }
        if (token.step >= topStep()) token.exp = 0;
    }

    void sendState(Session& player) const {
        const TokenState& token = player.state<TokenState>();
        player.send(
            proto::U30921{.step = token.step, .exp = token.exp, .intimacy = player.state<Bond>().coupleIntimacy()});
    }
};

const GameFeature::Registration<TokenFeature> kTokenFeatureRegistration;

}  // namespace
}  // namespace devserver
