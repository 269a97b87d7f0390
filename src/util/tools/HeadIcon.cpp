/*
 * Turns a portrait id and a sex into a frame name and puts that frame of the small or large sheet
 * on an image.
 */
#include "util/tools/HeadIcon.h"

#include "data/cfg/RoleChangeData.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

namespace util::Tools {

std::optional<std::string> getHeadIcon(int64_t sex, int64_t headId) {
    const auto* head = config::RoleChangeData.role_head_list.find(headId);
    // The sex indexes the row's images, so both bounds are checked before the cast to an unsigned
    // index.
    if (!head || sex < 0 || sex >= std::ssize(head->img)) {
        engine::logWarning("头像配置表不存在head_id：{}", headId);
        return std::nullopt;
    }
    return fmt::format("{}.png", head->img[static_cast<size_t>(sex)]);
}

void setHeadIcon(int64_t sex, int64_t headId, engine::ImageView& image, const HeadIconOptions& options) {
    const auto frame = getHeadIcon(sex, headId);
    if (!frame) return;
    image.loadCSprite(options.large ? "res/newui/rolebg.csprite" : "res/newui/roleHead.csprite", *frame);
    // Without a scale given, the image keeps its own.
    if (options.scale) image.setScale(*options.scale);
}

}  // namespace util::Tools
