// What the forge's tier and colour pages share: the piece as it is on the left beside what the next step makes of it
// on the right, the change of its one attribute and of the power between them, and at the top step the piece alone in
// the middle under the top mark.
#pragma once

#include <optional>
#include <string>

#include "data/cfg/Records.h"

namespace game {

class LayoutOwner;

namespace raise_panels {

/// A row's first attribute and the power it gives; all empty for a row without attributes.
struct RaisedAttr {
    std::string key;
    int64_t value = 0;
    int64_t power = 0;
};
RaisedAttr firstAttrOf(const config::Attrs& attrs);
/// The attribute's name as the pages spread it, or nothing for none.
std::string spacedNameOf(const RaisedAttr& attr);

/// With a next step, "layoutLeft" on the left and the arrows, the increase, "layoutRight" and the raise button shown;
/// at the top, "layoutLeft" at `centre` under "maxFlag".
void showNextStep(const LayoutOwner& page, bool hasNext, float centre);
/// The increase of the attribute in "textAttrAdd" and the power in "power" with what the next step adds; at the top
/// the power alone.
void showStepGain(const LayoutOwner& page, const RaisedAttr& now, const std::optional<RaisedAttr>& next);

}  // namespace raise_panels
}  // namespace game
