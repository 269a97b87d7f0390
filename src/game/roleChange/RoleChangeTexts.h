// The texts of the role change.
#pragma once

namespace game::RoleChangeTexts {

/// The confirm buttons' title.
inline constexpr int kConfirm = 2251;
/// "%s内只能修改一次名字": the interval between two renames.
inline constexpr int kRenameInterval = 2252;
inline constexpr int kSexChangeNote = 2253;
/// The portrait in use.
inline constexpr int kInUse = 2254;
inline constexpr int kEnterName = 2255;
inline constexpr int kNameRule = 2256;
inline constexpr int kSexQuestion = 2257;
/// What a cost item without a row is called, before its id.
inline constexpr int kUnknownItem = 323;

}  // namespace game::RoleChangeTexts
