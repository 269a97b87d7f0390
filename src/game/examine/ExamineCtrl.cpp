/*
 * Finds the build's channel once, in `init`, and answers the later questions from `_channel`: with
 * an entry the getters give its colour, pictures, models and map, without one they give nothing or
 * the ordinary value. The substitute targets of the review map are sorted by aim type at the same
 * time. `changeTaskData` later draws one of them and writes it over the task's own row.
 */
#include "game/examine/ExamineCtrl.h"

#include <algorithm>

#include "data/cfg/ExTaskData.h"
#include "data/cfg/MapData.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "game/base/ReviewLook.h"
#include "game/examine/ExamineConfig.h"
#include "native/Bridge.h"
#include "util/Sex.h"

namespace game {
namespace {

const sys::ModuleRegistration<ExamineCtrl> kModule("examine");
// The hooks look the controller up when they are called, not when they are registered.
const ReviewLookRegistration kExamineReviewLook([](engine::Node& node) { ExamineCtrl::instance->setImgBlend(node); },
                                                [](engine::ImageView& image) {
                                                    ExamineCtrl::instance->exChangeBg(image);
                                                });

constexpr int kBaseMaleModel = 101;
constexpr int kBaseFemaleModel = 102;
constexpr int kFirstMap = 1001;

// The list must not be empty, as the last index is its size less one: three pictures are drawn by
// index 0 to 2.
template <class List>
auto drawFrom(const List& list) {
    return list[static_cast<size_t>(engine::Random::instance->between(0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

void ExamineCtrl::init() {
    // The build's own channel, which unlike `globals.CID` no server can replace.
    const auto cid = engine::parseNumber<int>(native::Bridge::instance->getGameConfig("ReleasePlatformID"));
    // A missing or unreadable id is looked up as 0, which no entry has, so `_channel` stays null.
    const auto* found = std::ranges::find(kExamineConfigs, cid.value_or(0), &ExamineConfig::channelId);
    if (found != std::end(kExamineConfigs)) _channel = found;
    // Comes after the channel is set, because the targets are picked by its map.
    initExTaskCfg();
}

engine::Paint ExamineCtrl::getColorBlend() const {
    return {.color = _channel ? _channel->ExamineBlendColor : engine::Color::rgb(0xffffff)};
}

void ExamineCtrl::setImgBlend(engine::Node& node) const {
    const engine::Paint paint = getColorBlend();
    node.setColor(paint.color);
    node.setOpacity(paint.color.a);
    // Colour and opacity suit any node, while the blend is set just on sprites and image views.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) sprite->setBlendFunc(paint.blend);
    if (auto* image = dynamic_cast<engine::ImageView*>(&node)) image->setBlendFunc(paint.blend);
}

std::optional<std::string_view> ExamineCtrl::getBgImg() const {
    return _channel ? std::optional(_channel->ExamineBgImgPath) : std::nullopt;
}

void ExamineCtrl::exChangeBg(engine::ImageView& image, int opacity) const {
    const auto path = getBgImg();
    if (!path) return;
    image.loadTexture(*path);
    image.setOpacity(opacity);
}

std::optional<std::string_view> ExamineCtrl::getLoadingBg() const {
    return _channel ? std::optional(drawFrom(_channel->ExamineLoadingBgList)) : std::nullopt;
}

std::optional<int> ExamineCtrl::getCreateRoleLayer() const {
    return _channel ? std::optional(_channel->ExamineCreateRoleType) : std::nullopt;
}

int ExamineCtrl::getRoleExId(int resId, int sex) const {
    // The sex picks the substitute, not the base model asked for: on channel 32 both 101 and 102
    // become 159 for a man.
    if (!_channel || (resId != kBaseMaleModel && resId != kBaseFemaleModel)) return resId;
    return sex == MAN ? _channel->ExamineExIdList.male : _channel->ExamineExIdList.female;
}

std::optional<int> ExamineCtrl::getExTaskMap() const {
    return _channel ? std::optional(_channel->ExamineTaskMap) : std::nullopt;
}

ExamineCtrl::Place ExamineCtrl::getExCreateRoleMap() const {
    const int mapId = getExTaskMap().value_or(kFirstMap);
    const config::SceneRow* map = config::MapData.scene.find(mapId);
    return {.mapId = mapId, .pos = map ? map->revive : config::Point{}};
}

void ExamineCtrl::initExTaskCfg() {
    for (const auto& [id, row] : config::ExTaskData.task) {
        // Without a channel the map is an empty optional, which equals no row's map, so the lists
        // stay empty. The lists hold pointers to the table's rows, not copies.
        if (row.map == getExTaskMap()) _exTaskList[row.type].push_back(&row);
    }
}

const ExamineCtrl::Targets* ExamineCtrl::getExTaskListByType(config::TaskAim type) const {
    const auto found = _exTaskList.find(type);
    return found == _exTaskList.end() ? nullptr : &found->second;
}

void ExamineCtrl::changeTaskData(int taskId) {
    const config::TaskRow* shipped = config::TaskData.DATA1.find(taskId);
    // The id is noted before the targets are looked up, so a task without a fitting target is not
    // tried again either. A second call leaves the first draw in place.
    if (!shipped || !_exChangeList.insert(taskId).second) return;
    const Targets* targets = getExTaskListByType(shipped->aim_type);
    if (!targets) return;

    const config::ExTaskRow& substitute = *drawFrom(*targets);
    config::TaskRow& task = config::edit(config::TaskData).DATA1[taskId];
    task.aim_map = substitute.map;
    task.aim_target = substitute.target;
    task.aim_pos = {substitute.tpos};
    // A main task is also handed in at the substitute, so its end stands on the same map as its
    // aim.
    if (task.type == config::TaskType::Main) {
        task.end_npc = {substitute.target, substitute.map, substitute.tpos.x, substitute.tpos.y};
    }
}

}  // namespace game
