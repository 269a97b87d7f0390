// The fixture of the task scenarios: the role in play, handed tasks by the scripted server.
#pragma once

#include <gmock/gmock.h>

#include "data/cfg/TaskData.h"
#include "data/proto/proto_150.h"
#include "game/task/TaskCtrl.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"

namespace support {

class Tasks : public InGame {
protected:
    // Rows of the task table, each of another kind.
    static constexpr int kTalk = 10018;      ///< Main, level 18, handed in to an NPC on this map.
    static constexpr int kKill = 10019;      ///< Main, level 19, one boss, then the reward window in place.
    static constexpr int kSide = 20001;      ///< Side, level 30.
    static constexpr int kSideKill = 20005;  ///< Side, level 12.
    static constexpr int kDaily = 30001;     ///< Daily ring, level 61, ten kills.
    static constexpr int kDailyTalk = 30012;
    static constexpr int kGuild = 40001;

    static game::TaskCtrl& tasks() { return *game::TaskCtrl::instance; }
    static const config::TaskRow& row(int id) { return config::TaskData.DATA1.at(id); }

    void hold(std::vector<proto::TaskProgress> list) { receive(proto::U15002{.task_list = std::move(list)}); }
    static bool isUiShown() { return sys::LayerManager::instance->getLayer(sys::Layer::MAINUI).isVisible(); }
    /// The task ids of the sent hand-ins, in order.
    std::vector<uint32_t> handIns() {
        std::vector<uint32_t> ids;
        for (const auto& sent : peer().allSent<proto::P15007>()) ids.push_back(sent.task_id);
        return ids;
    }
};

}  // namespace support
