// What the client does differently in store-review mode. Each feature tests `globals.IS_EXAMINE` itself before it
// calls; on a channel without review entries the calls change next to nothing.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Paint.h"
#include "game/base/BaseCtrl.h"

namespace config {
enum class TaskAim;
struct ExTaskRow;
}  // namespace config
namespace engine {
class ImageView;
class Node;
}  // namespace engine

namespace game {

struct ExamineConfig;

class ExamineCtrl final : public BaseCtrl<ExamineCtrl> {
public:
    struct Place {
        int mapId = 0;
        engine::Vec2 pos;
    };
    static constexpr int kWindowBgOpacity = 150;

    void init() override;

    engine::Paint getColorBlend() const;
    /// Tints the node with the channel's review colour.
    void setImgBlend(engine::Node& node) const;
    std::optional<std::string_view> getBgImg() const;
    /// Shows the channel's review background in `image`.
    void exChangeBg(engine::ImageView& image, int opacity = kWindowBgOpacity) const;
    /// A picture drawn anew at each call.
    std::optional<std::string_view> getLoadingBg() const;
    std::optional<int> getCreateRoleLayer() const;

    /// The model to show for `resId`; only the two base models have substitutes.
    int getRoleExId(int resId, int sex) const;
    std::optional<int> getExTaskMap() const;
    /// Where a new role starts.
    Place getExCreateRoleMap() const;
    /// Points the task's row at a target on the review map, once until the next restart.
    void changeTaskData(int taskId);

private:
    using Targets = std::vector<const config::ExTaskRow*>;

    void initExTaskCfg();
    const Targets* getExTaskListByType(config::TaskAim type) const;

    const ExamineConfig* _channel = nullptr;
    std::map<config::TaskAim, Targets> _exTaskList;
    std::set<int> _exChangeList;
};

}  // namespace game
