/*
 * Shows the player's war goods against the price of each car and sends the exchange request for
 * the car clicked. Prices come from the war's config and the goods from the last personal report
 * in the model. The lines are redrawn on each new report while the window is open.
 */
#include "game/guild/war/GuildWarExchangeView.h"

#include <fmt/format.h>

#include "data/cfg/GuildFwarData.h"
#include "engine/ui/Text.h"
#include "game/guild/war/GuildWarCtrl.h"
#include "game/guild/war/GuildWarEvent.h"
#include "util/ColorTools.h"

namespace game {
namespace {

constexpr int kCars = 2;

int priceOf(int car) {
    // The doubled braces are literal ones, so car 1 is looked up under the key `{car,1}`.
    return config::GuildFwarData.number(fmt::format("{{car,{}}}", car));
}

int64_t heldGoods() {
    const proto::U21206* standing = GuildWarCtrl::instance->getModel().getPersonalInfo();
    // Before the first personal report the goods count as 0, so a car with a price above 0 shows
    // as not covered.
    return standing ? standing->goods : 0;
}

}  // namespace

void GuildWarExchangeView::init() {
    _uiPath = "src/data/ui/guild/war/GuildWarExchangeUI";
    on("onExchangeClick", &GuildWarExchangeView::onExchangeClick);
    on("btnCloseOnClick", [this] { close(); });
    // The dimmed backdrop only keeps touches from the screen behind.
    ignore("blockTouch");
}

void GuildWarExchangeView::openViewCallBack() {
    updatePersonalInfo();
    listen(GuildWarEvent::PERSONAL_INFO, &GuildWarExchangeView::updatePersonalInfo);
}

void GuildWarExchangeView::updatePersonalInfo() {
    const int64_t goods = heldGoods();
    for (int car = 1; car <= kCars; ++car) {
        const int price = priceOf(car);
        engine::Text& line = text(fmt::format("num_txt_{}", car));
        line.setString(fmt::format("{}/{}", goods, price));
        // Equal amounts cover the car: 100 goods against a price of 100 show "100/100" in the
        // covered colour.
        line.setTextColor(util::ColorTools::coveredColor(price <= goods));
    }
}

// The server decides; the window only closes when the goods it knows of cover the car.
void GuildWarExchangeView::onExchangeClick(const engine::Widget& sender) {
    const int car = sender.getTag();
    // Worked out before the request is sent, from the goods held at the moment of the click.
    const bool covered = priceOf(car) <= heldGoods();
    GuildWarCtrl::instance->sendExchange(car);
    if (covered) close();
}

}  // namespace game
