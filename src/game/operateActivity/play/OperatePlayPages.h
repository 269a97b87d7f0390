// The hall's pages that come with later features: those of the operated play events and of the guild's red packets.
// Each registers by its kind from its own source once it is built; until then its tab shows an empty area.
#pragma once

namespace game::OperatePlayPages {

/// Logs once that the page of this kind of event is still to come; nothing for a kind whose page is not a later one.
void noteLaterPage(int type);

}  // namespace game::OperatePlayPages
