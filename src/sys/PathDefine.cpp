/*
 * Builds resource paths for models, effects and map pictures out of ids, without checking that a
 * file exists. Two switches choose the builder by type, while UI models get their folder from the
 * range their id falls in. Effects by id and animation keys are looked up in the config tables.
 * Where a type, range or row is missing the result is an empty optional, which the caller has to
 * handle.
 */
#include "sys/PathDefine.h"

#include "data/cfg/EffectData.h"
#include "data/cfg/ModelData.h"
#include "engine/base/Log.h"

namespace sys::PathDefine {
namespace {

// The position is the meaning: an entry serves the ids whose quotient by `kIdsPerUiKind` is its
// index, so 3 gives `dragonsoul`. Inserting or dropping an entry would shift the folders of all
// ids behind it.
constexpr std::string_view kUiKinds[] = {
    "role",    "",       "shadow", "dragonsoul", "mount", "", "ui_weapon", "weapon", "wing", "wing", "pet",  "bubble",
    "aerobat", "headbg", "ring",   "",           "npc",   "", "monster",   "holy",   "toy",  "",     "fabao"};

}  // namespace

std::string getModelPath(std::string_view folder, int64_t id) {
    return fmt::format("res/model/{}/{}.csprite", folder, id);
}

std::optional<std::string> getLivethingPath(util::LivethingType type, int64_t id) {
    switch (type) {
        using enum util::LivethingType;
        case ROLE: return getRoleBodyPath(id);
        case MONSTER: return getMonsterPath(id);
        case NPC: return getNpcPath(id);
        case PET: return getPetPath(id);
        case AEROBAT: return getAerobatPath(id);
        case CHILD: return getChildPath(id);
        case TOY: return getToyPath(id);
        // A type without a case has no path here, so a new one needs its own line.
        default: return std::nullopt;
    }
}

std::optional<std::string> getAnimPath(util::AnimType type, int64_t id) {
    switch (type) {
        using enum util::AnimType;
        case SHADOW: return getShadowPath(id);
        case WING: return getWingPath(id);
        case WEAPON: return getWeaponPath(id);
        case CHASSIS: return getChassisPath(id);
        case DRAGONSOUL: return getDragonSoulPath(id);
        // Both mount types share one path.
        case MOUNT:
        case MOUNT_UP: return getMountPath(id);
        default: return std::nullopt;
    }
}

std::span<const std::string_view> getuiPathList() {
    return kUiKinds;
}

std::optional<std::string_view> getUiPathStr(int64_t id) {
    const int64_t index = id / kIdsPerUiKind;
    // The sign is tested on the id because division rounds toward zero: a small negative id could
    // land on index 0 and pass for `role`. The bound is tested before the table is read.
    if (id < 0 || index >= std::ssize(kUiKinds) || kUiKinds[index].empty()) return std::nullopt;
    return kUiKinds[index];
}

std::optional<std::string> getUiAnimPath(int64_t id) {
    const auto kind = getUiPathStr(id);
    if (!kind) return std::nullopt;
    // The whole id goes into the file name, not the remainder within its kind.
    return getModelPath(fmt::format("ui/{}", *kind), id);
}

std::string getEffPath(std::string_view name, std::optional<int> variant) {
    // Variant 0 counts as given: `fire` with 0 ends in `fire_0.csprite`, and without a variant in
    // `fire.csprite`.
    if (variant) return fmt::format("res/effect/{}_{}.csprite", name, *variant);
    return fmt::format("res/effect/{}.csprite", name);
}

std::optional<std::string> getEffPathById(int64_t id) {
    if (const auto* effect = config::EffectData.effect.find(id)) return getEffPath(effect->src);
    engine::logWarning("EffectData没有当前称号配置!!!!! {}", id);
    return std::nullopt;
}

std::string getMapTilePath(int mapId, int row, int col) {
    // Map 7, row 2, column 3 gives `res/maps/7/pic2_3.csprite`; the bottom tiles below have no
    // `pic` prefix.
    return fmt::format("res/maps/{}/pic{}_{}.csprite", mapId, row, col);
}

std::string getBottomMapTilePath(int mapId, int row, int col) {
    return fmt::format("res/maps/bottom/{}/{}_{}.csprite", mapId, row, col);
}

std::string getSmallMapPath(int id) {
    return fmt::format("res/maps/smallMap/{}.csprite", id);
}

std::string getLoadingBgPath(int number) {
    return fmt::format("res/newui/loading/{}.csprite", number);
}

std::optional<std::string> getAnimKeyName(int64_t resId, std::string_view action, int dir, int64_t fallback) {
    // The model's own key wins over the fallback's. For model 101, action `run`, direction 3 and
    // fallback 1, it tries `101_run_3` and then `1_run_3`.
    for (const int64_t model : {resId, fallback}) {
        std::string key = fmt::format("{}_{}_{}", model, action, dir);
        if (config::ModelData.model.contains(key)) return key;
    }
    return std::nullopt;
}

}  // namespace sys::PathDefine
