// Turns ids into the paths of sprite sheets. Every place that loads a model, an effect or a map tile asks here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "util/LivethingType.h"

namespace sys::PathDefine {

/// The sheet of model `id` in a folder below "res/model".
std::string getModelPath(std::string_view folder, int64_t id);

inline std::string getRoleBodyPath(int64_t id) {
    return getModelPath("role", id);
}
inline std::string getMonsterPath(int64_t id) {
    return getModelPath("monster", id);
}
inline std::string getNpcPath(int64_t id) {
    return getModelPath("npc", id);
}
inline std::string getPetPath(int64_t id) {
    return getModelPath("pet", id);
}
inline std::string getAerobatPath(int64_t id) {
    return getModelPath("aerobat", id);
}
inline std::string getChildPath(int64_t id) {
    return getModelPath("child", id);
}
inline std::string getToyPath(int64_t id) {
    return getModelPath("toy", id);
}
inline std::string getMountPath(int64_t id) {
    return getModelPath("mount", id);
}
inline std::string getDragonSoulPath(int64_t id) {
    return getModelPath("dragonsoul", id);
}
inline std::string getWingPath(int64_t id) {
    return getModelPath("wing", id);
}
inline std::string getWeaponPath(int64_t id) {
    return getModelPath("weapon", id);
}
inline std::string getChassisPath(int64_t id) {
    return getModelPath("chassis", id);
}
inline std::string getShadowPath(int64_t id) {
    return getModelPath("shadow", id);
}
inline std::string getChildUIPath(int64_t id) {
    return getModelPath("ui/child", id);
}
inline std::string getUiRolePath(int64_t id) {
    return getModelPath("ui/role", id);
}
inline std::string getUiWingsPath(int64_t id) {
    return getModelPath("ui/wing", id);
}
inline std::string getUiWeaponPath(int64_t id) {
    return getModelPath("ui/ui_weapon", id);
}

/// None for a kind that has no folder of its own.
std::optional<std::string> getLivethingPath(util::LivethingType type, int64_t id);
std::optional<std::string> getAnimPath(util::AnimType type, int64_t id);

inline constexpr int kIdsPerUiKind = 500;
/// The kinds of model shown in screens, one for each run of ids; the empty text where there is none.
std::span<const std::string_view> getuiPathList();
std::optional<std::string_view> getUiPathStr(int64_t id);
std::optional<std::string> getUiAnimPath(int64_t id);

std::string getEffPath(std::string_view name, std::optional<int> variant = {});
/// None, and a line in the log, for an effect without a row.
std::optional<std::string> getEffPathById(int64_t id);

std::string getMapTilePath(int mapId, int row, int col);
std::string getBottomMapTilePath(int mapId, int row, int col);
std::string getSmallMapPath(int id);
std::string getLoadingBgPath(int number = 1);

/// The key in `ModelData` of this model's animation, else of the fallback model's, else none.
std::optional<std::string> getAnimKeyName(int64_t resId, std::string_view action, int dir, int64_t fallback);

}  // namespace sys::PathDefine
