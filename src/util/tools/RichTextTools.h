// Puts a rich text in the place of a layout's plain text widget, and the progress of a count in markup.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "util/ColorTools.h"
#include "util/RichTextEx.h"

namespace util::Tools {

struct ConvertedText {
    float extraHeight = 0;  ///< By how much the wrapped lines are higher than the text widget.
    engine::Handle<RichTextEx> richText;
};

/// Hides `text` and shows `markup`, or else its string, beside it in its colour and font. The lines wrap at its width
/// from its top left corner; with `keepAnchor` they do not wrap and take its anchor, position and field width instead.
/// Does nothing when `text` is gone or has no parent.
ConvertedText ConvertTextToRichText(engine::Handle<engine::Text> text, std::optional<std::string_view> markup = {},
                                    bool keepAnchor = false);

/// "(owned/needed)", as a count's progress reads: "(480/501)".
std::string progressText(int64_t owned, int64_t needed);
/// The same in markup, green once `owned` covers `needed` and red while it falls short (the colours of
/// `ColorTools::coveredColor`): `<font color='#ff3600'>(480/501)</font>`; `colors` gives a screen's own pair.
std::string coveredProgress(int64_t owned, int64_t needed, const ColorTools::CoveredColors& colors = {});

}  // namespace util::Tools
