// One token of a notice text, and what each tag shows.
#pragma once

#include <optional>
#include <span>

#include "data/table/Rows.h"
#include "game/notice/NoticeStrDecode.h"

namespace game {

class NoticeToken {
public:
    /// From what stands between the braces. Commas part the fields, but become ";" inside square brackets.
    explicit NoticeToken(std::string_view inside);

    const std::vector<std::string>& fields() const { return _fields; }
    std::string_view tag() const { return _fields.front(); }
    /// The arguments count from 1. One that is not there is empty.
    std::string_view operator[](size_t index) const;
    std::optional<int64_t> numberAt(size_t index) const;

    /// The row that an argument names, or null.
    template <class Row>
    const Row* rowAt(size_t index, const config::Rows<int, Row>& rows) const {
        const auto id = numberAt(index);
        return id ? rows.find(*id) : nullptr;
    }

private:
    std::vector<std::string> _fields;
};

namespace NoticeTokens {

inline constexpr std::string_view kSlot = "~s";

/// Puts the tokens into the slots of `text`, in order. Slots and tokens that are left over show as nothing.
DecodedNotice fill(std::string_view text, std::span<const NoticeToken> tokens);

}  // namespace NoticeTokens
}  // namespace game
