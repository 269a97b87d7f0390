#include "game/operate/hang/OperateHang.h"

#include <map>

#include "game/operate/OperateCtl.h"
#include "game/operate/OperateKillMonster.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

std::map<SceneType, OperateHang::MakeVariant>& variants() {
    static std::map<SceneType, OperateHang::MakeVariant> byType;
    return byType;
}

std::map<SceneType, HangPosRegistration::FindPos>& hangPlaces() {
    static std::map<SceneType, HangPosRegistration::FindPos> byType;
    return byType;
}

engine::Owned<Operate> makeVariant(const HangOrder& order) {
    const config::SceneRow* const map = MapCtl::instance->curMapInfo();
    if (map && variants().contains(map->type)) return variants().at(map->type)(order);
    return engine::make<OperateHangNormal>(order);
}

}  // namespace

void OperateHang::registerVariant(std::initializer_list<SceneType> types, MakeVariant make) {
    for (const SceneType type : types) variants().emplace(type, make);
}

HangPosRegistration::HangPosRegistration(std::initializer_list<SceneType> types, FindPos find) : _types(types) {
    for (const SceneType type : types) hangPlaces().emplace(type, find);
}

HangPosRegistration::~HangPosRegistration() {
    for (const SceneType type : _types) hangPlaces().erase(type);
}

HangPosRegistration::FindPos HangPosRegistration::finder(SceneType type) {
    const auto found = hangPlaces().find(type);
    return found == hangPlaces().end() ? nullptr : found->second;
}

bool OperateHang::start() {
    OperateCtl::instance->setHang(true);
    return true;
}

Progress OperateHang::update(float dt) {
    if (_curOperate) return _curOperate.update(dt);
    return _curOperate.run(makeVariant(_order)) ? Progress::Running : Progress::Failed;
}

void OperateHang::quit() {
    OperateCtl::instance->setHang(false);
}

Progress OperateHangNormal::update(float dt) {
    if (_curOperate) {
        _curOperate.update(dt);
    } else {
        _curOperate.run<OperateKillMonster>(_target);
    }
    return Progress::Running;
}

}  // namespace game
