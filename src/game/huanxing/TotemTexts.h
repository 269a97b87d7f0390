// The totem pages' texts; the layout holds the rest, the templates among them.
#pragma once

namespace game::TotemTexts {

inline constexpr int kAtTop = 1565;

}  // namespace game::TotemTexts
