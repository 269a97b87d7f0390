#include "game/guide/GuideRegistration.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace game {
namespace {

std::vector<std::pair<const GuideTriggerRegistration*, GuideTriggerRegistration::Follow>>& guideFollowers() {
    static std::vector<std::pair<const GuideTriggerRegistration*, GuideTriggerRegistration::Follow>> followers;
    return followers;
}

std::map<GuideOperateType, GuideOperationRegistration::Run>& guideOperations() {
    static std::map<GuideOperateType, GuideOperationRegistration::Run> byType;
    return byType;
}

std::map<GuideLimitKind, GuideLimitRegistration::Blocks>& guideLimits() {
    static std::map<GuideLimitKind, GuideLimitRegistration::Blocks> byKind;
    return byKind;
}

template <class Key, class Value>
Value findIn(const std::map<Key, Value>& table, Key key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

GuideTriggerRegistration::GuideTriggerRegistration(Follow follow) {
    guideFollowers().emplace_back(this, follow);
}

GuideTriggerRegistration::~GuideTriggerRegistration() {
    std::erase_if(guideFollowers(), [this](const auto& entry) { return entry.first == this; });
}

void GuideTriggerRegistration::followAll(sys::Scope& scope) {
    for (const auto& [owner, follow] : guideFollowers()) follow(scope);
}

GuideOperationRegistration::GuideOperationRegistration(GuideOperateType type, Run run) : _type(type) {
    guideOperations().insert_or_assign(type, run);
}

GuideOperationRegistration::~GuideOperationRegistration() {
    guideOperations().erase(_type);
}

GuideOperationRegistration::Run GuideOperationRegistration::find(GuideOperateType type) {
    return findIn(guideOperations(), type);
}

GuideLimitRegistration::GuideLimitRegistration(GuideLimitKind kind, Blocks blocks) : _kind(kind) {
    guideLimits().insert_or_assign(kind, blocks);
}

GuideLimitRegistration::~GuideLimitRegistration() {
    guideLimits().erase(_kind);
}

GuideLimitRegistration::Blocks GuideLimitRegistration::find(GuideLimitKind kind) {
    return findIn(guideLimits(), kind);
}

}  // namespace game
