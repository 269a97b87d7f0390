#include "game/operateActivity/OperatePage.h"

#include "engine/ui/Text.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "util/tools/ToolTexts.h"

namespace game {

void OperatePage::close() {
    _showcase.clear();
    UITemplate::close();
}

engine::Owned<OperatePage> OperatePage::make(int type) {
    const auto maker = makers().find(type);
    return maker == makers().end() ? nullptr : maker->second();
}

bool OperatePage::hasPage(int type) {
    return makers().contains(type);
}

std::vector<int> OperatePage::registeredTypes() {
    std::vector<int> types;
    for (const auto& [type, maker] : makers()) types.push_back(type);
    return types;
}

void OperatePage::add(int type, Maker maker) {
    makers().insert_or_assign(type, maker);
}

std::map<int, OperatePage::Maker>& OperatePage::makers() {
    static std::map<int, Maker> registered;
    return registered;
}

OperateActivityCtrl& OperatePage::ctrl() {
    return *OperateActivityCtrl::instance;
}

const OperateActivityModel& OperatePage::model() {
    return ctrl().model();
}

void OperatePage::setActTime(std::string_view textName) {
    _countdown.toServerTime(model().getActEndTime(actId()),
                            util::Countdown::timeLeftInto(text(textName), util::ToolTexts::kEventTimeLeft));
}

void OperatePage::showAd() {
    _showcase.attach(*this);
    const proto::U30891* cfg = model().getCfgData(actId());
    _showcase.showAd(cfg ? cfg->res_id : std::string());
}

void OperatePage::fillShowcase(OperateShowcase::FillOptions options) {
    _showcase.attach(*this);
    const proto::U30891* cfg = model().getCfgData(actId());
    if (!cfg) return _showcase.fill({}, {}, options);
    _showcase.fill(cfg->res_id, cfg->res_id2, options);
}

std::vector<ItemInfo> itemsOf(std::span<const proto::ActItem> items) {
    std::vector<ItemInfo> infos;
    infos.reserve(items.size());
    for (const proto::ActItem& item : items) infos.emplace_back(item.base_id, item.quantity, item.bind);
    return infos;
}

}  // namespace game
