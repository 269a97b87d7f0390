// The texts of notices, message boxes, prompts and barrages, by id.
#pragma once

namespace game::NoticeTexts {

// Ids of texts in config::lang, so a number here must match the table. Each text also fixes what
// its caller supplies: kGain is formatted with the attribute's name and then the gain, while
// kPutOn is shown bare or with the seconds left appended.
inline constexpr int kPopTitle = 1;
inline constexpr int kTooSoon = 18;
inline constexpr int kCannotPay = 22;
inline constexpr int kGiftCost = 23;
inline constexpr int kGain = 44;
inline constexpr int kPopCancel = 202;
inline constexpr int kPopConfirm = 203;
inline constexpr int kPutOn = 205;
inline constexpr int kAtMost = 366;
inline constexpr int kAtLeast = 367;
inline constexpr int kEquipQuality = 1266;
inline constexpr int kEquipUpgrade = 1267;
inline constexpr int kTypeSomething = 2328;
inline constexpr int kCanAdvance = 2905;
inline constexpr int kElixir = 2906;
inline constexpr int kMute = 2907;
inline constexpr int kDungeon = 2908;
inline constexpr int kWorldBoss = 3461;
inline constexpr int kSecretRealm = 3462;
inline constexpr int kDemonRealm = 3463;
inline constexpr int kIllusionRealm = 3473;

}  // namespace game::NoticeTexts
