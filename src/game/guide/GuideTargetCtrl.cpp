#include "game/guide/GuideTargetCtrl.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

namespace game {
namespace {

const sys::ModuleRegistration<GuideTargetCtrl> kModule("guideTarget");

struct Registered {
    const GuideTargetRegistration* owner;
    int code;
    GuideTargetRegistration::Getter getter;
};

std::vector<Registered>& registered() {
    static std::vector<Registered> all;
    return all;
}

}  // namespace

GuideTargetRegistration::GuideTargetRegistration(GuideTarType kind, Getter getter) {
    registered().push_back({this, kind.code, getter});
}

GuideTargetRegistration::~GuideTargetRegistration() {
    std::erase_if(registered(), [this](const Registered& entry) { return entry.owner == this; });
}

engine::Node* GuideTargetCtrl::getTar(int kind, const Value& param) const {
    const auto found = std::ranges::find(registered(), kind, &Registered::code);
    return found == registered().end() ? nullptr : found->getter(param);
}

std::vector<std::string> GuideTargetCtrl::registrationFaults() {
    std::vector<std::string> found;
    std::map<int, int> counts;
    for (const Registered& entry : registered()) {
        if (entry.code <= 0) found.push_back(fmt::format("the guide target {} has no valid code", entry.code));
        ++counts[entry.code];
    }
    for (const auto& [code, count] : counts) {
        if (count > 1) found.push_back(fmt::format("the guide target {} is registered {} times", code, count));
    }
    return found;
}

}  // namespace game
