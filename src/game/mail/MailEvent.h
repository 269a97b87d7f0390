// What the mailbox tells its open window, which reads the held mails from the controller.
#pragma once

#include "data/fields/Int64.h"
#include "sys/Event.h"

namespace game::MailEvent {

/// The held mails have changed; the list is to be sorted afresh when the flag is set (a new mail goes on top).
inline constexpr sys::Event<bool> MAILS_CHANGED;
/// A held mail has been deleted.
inline constexpr sys::Event<Int64> MAIL_DELETED;
/// A held mail has been marked read.
inline constexpr sys::Event<Int64> MAIL_READ;

}  // namespace game::MailEvent
