/*
 * Builds a look from an entry's display attributes, first dropping those whose key the attribute
 * table lacks, so only known ones are translated.
 */
#include "game/playerInfo/PlayerLook.h"

#include "data/cfg/AttrData.h"
#include "util/tools/Attributes.h"

namespace game {

Look lookOf(const std::vector<proto::ShowArg>& showArgs) {
    std::vector<proto::ShowArg> known;
    for (const proto::ShowArg& arg : showArgs) {
        if (config::AttrData.DATA1.find(arg.key)) known.push_back(arg);
    }
    return Look::of(util::Tools::translateAttrList(known));
}

}  // namespace game
