/*
 * Looks a title up without inserting an empty record for an unknown id, as `operator[]` would.
 */
#include "game/title/TitleModel.h"

namespace game {

const proto::TitleOwned* TitleModel::find(int id) const {
    const auto found = _titles.find(id);
    return found == _titles.end() ? nullptr : &found->second;
}

}  // namespace game
