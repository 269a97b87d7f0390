#include "game/guild/war/GuildWarModel.h"

#include <algorithm>

#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Ids.h"

namespace game {

using proto::WarPos;

const WarPos* GuildWarModel::getTargetPosInfo(int type) const {
    const auto pos = std::ranges::find(_posInfo.list, type, &WarPos::type);
    return pos == _posInfo.list.end() ? nullptr : &*pos;
}

std::vector<WarPos> GuildWarModel::getEnemyBases() const {
    std::vector<WarPos> bases = _posInfo.list;
    std::erase_if(bases,
                  [&](const WarPos& pos) { return pos.type == WarPos::kTotem || pos.type == _posInfo.guild_no; });
    return bases;
}

bool GuildWarModel::isMyHoldTotems() const {
    return util::Tools::compareId(_totemsHolder, MainRoleVo::instance->guild_id);
}

}  // namespace game
