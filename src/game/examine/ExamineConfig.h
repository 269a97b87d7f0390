// How each distribution channel looks in store-review mode.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/base/Color.h"

namespace game {

struct ExamineConfig {
    /// What stands in for the two base role models.
    struct Models {
        int male = 0;
        int female = 0;
    };

    int channelId = 0;
    engine::Color ExamineBlendColor;
    Models ExamineExIdList;
    std::string_view ExamineBgImgPath;
    std::span<const std::string_view> ExamineLoadingBgList;
    int ExamineTaskMap = 0;  ///< Where new roles start and the substitute targets stand.
    int ExamineCreateRoleType = 0;
};

inline constexpr auto kExamineLoadingPictures =
    std::to_array<std::string_view>({"res/platform/loading.jpg", "res/platform/bg.jpg", "res/platform/createBg.jpg"});

inline constexpr ExamineConfig kExamineConfigs[] = {
    {.channelId = 32,
     .ExamineBlendColor = engine::Color::rgb(0x9696ff),
     .ExamineExIdList = {.male = 159, .female = 160},
     .ExamineBgImgPath = "res/platform/loading.jpg",
     .ExamineLoadingBgList = kExamineLoadingPictures,
     .ExamineTaskMap = 1002,
     .ExamineCreateRoleType = 2},
};

}  // namespace game
