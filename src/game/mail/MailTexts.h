// The texts of the mailbox, by id.
#pragma once

namespace game::MailTexts {

inline constexpr int kToday = 938;
inline constexpr int kSender = 1251;         ///< "%s": the sender's name.
inline constexpr int kDeleteNoItems = 1279;  ///< The opened mail's button when it carries nothing.

}  // namespace game::MailTexts
