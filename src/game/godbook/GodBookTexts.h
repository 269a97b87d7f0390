// The texts of the god book.
#pragma once

namespace game::GodBookTexts {

/// "%s进阶基础属性增加%s%%": the line's name and the share of the current level.
inline constexpr int kEffect = 5101;
inline constexpr int kNotActive = 5102;
inline constexpr int kTopLevel = 5103;
/// "（下一阶增加%s%%）".
inline constexpr int kNextEffect = 5104;
/// "%s进阶到%s阶": the line's name and the step that the next level needs.
inline constexpr int kCondition = 5105;
inline constexpr int kActivate = 5106;
inline constexpr int kLevelUp = 5107;
/// The refusal while the line's step is short.
inline constexpr int kShort = 5108;

}  // namespace game::GodBookTexts
