/*
 * Drops the attributes that the table lacks, logging them, before the rest are translated and made
 * into a look.
 */
#include "game/common/PlayerLook.h"

#include <set>

#include "data/cfg/AttrData.h"
#include "engine/base/Log.h"
#include "util/tools/Attributes.h"

namespace game {
namespace {

constexpr size_t kMostLogged = 64;

void logUnknownKey(int key) {
    static std::set<int> logged;
    // The size is tested first, so after 64 different keys nothing more is inserted or logged;
    // until then `insert` lets each key through once.
    if (logged.size() < kMostLogged && logged.insert(key).second)
        engine::logWarning("A look names attribute {}, which the attribute table lacks; it is left out", key);
}

}  // namespace

Look lookOf(const std::vector<proto::ShowArg>& showArgs) {
    std::vector<proto::ShowArg> known;
    for (const proto::ShowArg& arg : showArgs) {
        if (config::AttrData.DATA1.find(arg.key)) {
            known.push_back(arg);
        } else {
            logUnknownKey(arg.key);
        }
    }
    return Look::of(util::Tools::translateAttrList(known));
}

}  // namespace game
