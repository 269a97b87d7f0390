// The small records that many tables share. A table's header includes this one.
#pragma once

#include <map>
#include <optional>

#include "data/table/Rows.h"
#include "engine/base/Geometry.h"

namespace config {

/// In pixels.
struct Point {
    int x = 0;
    int y = 0;
    FIELDS(x, y)

    operator engine::Vec2() const { return {x, y}; }
    bool operator==(const Point&) const = default;
};

/// In pixels.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    FIELDS(x, y, width, height)

    operator engine::Rect() const { return {{x, y}, {width, height}}; }
};

/// So many of an item or a currency, given or taken.
struct ItemAmount {
    int base_id = 0;
    int bind = 0;  ///< 1 bound, 0 unbound.
    int64_t num = 0;
    FIELDS(base_id, bind, num)

    bool operator==(const ItemAmount&) const = default;
    void checkReferences() const;
};

using Gains = std::vector<ItemAmount>;
using Losses = std::vector<ItemAmount>;

/// Each reader knows its own labels. For "lev", `target` is the rebirth step and `target_value` the level within it.
struct Condition {
    std::string label;
    int target = 0;
    int target_value = 0;
    FIELDS(label, target, target_value)
};

using Conditions = std::vector<Condition>;

/// Attribute bonuses by the labels of `AttrData`.
struct Attrs : std::map<std::string, int64_t, std::less<>> {
    using map::map;

    /// 0 for an attribute that is not among them.
    int64_t valueOf(std::string_view label) const;
    void checkReferences() const;
};

/// Where a button or a link leads.
struct Jump {
    static constexpr int kTab = 1;       ///< `id` is a key of `FunOpenData.DATA6`.
    static constexpr int kFunction = 2;  ///< `id` is a key of `FunOpenData.DATA3`.
    static constexpr int kRun = 3;       ///< `id` is a task type, or a key of either.

    int kind = 0;
    int id = 0;
    std::optional<int> arg;  ///< Handed on to what opens.
    FIELDS(kind, id, arg)

    bool operator==(const Jump&) const = default;
    void checkReferences() const;
};

struct Weather {
    enum class Kind { Rain = 1, Snow, Flowers, Lightning, Darkness };

    Kind kind{};
    int id = 0;
    int seconds = 0;  ///< For a weather that a task or a story line starts.
    FIELDS(kind, id, seconds)
};

/// The frames of an animation are played for these milliseconds: one number for all of them, or one for each.
using FrameDelays = std::vector<int>;

namespace detail {
void checkConstant(const std::string& type);
}

/// A named constant. A sub-table of them is a struct, so each is read as `MiscData.DATA1.lock_time.value`.
template <class T>
struct Constant {
    std::string type;  ///< Its name again.
    T value{};
    std::string desc;  ///< A designer's note, never shown.
    FIELDS(type, value, desc)

    void checkReferences() const { detail::checkConstant(type); }
};

}  // namespace config
