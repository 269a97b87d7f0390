// Draws the SVG templates of art/templates/: fragments of SVG with "{expressions}" and a few <?instructions?>, which
// docs/content.md describes. Safe to share between threads.
#pragma once

#include <string>

#include "content/build/Workspace.h"
#include "content/draw/SheetPacker.h"
#include "content/template/Expression.h"

namespace content {

class Templates {
public:
    struct Expansion {
        std::string svg;  ///< A fragment, without the <svg> element.
        Terms variables;  ///< As they stood at the template's end.
    };

    explicit Templates(Workspace& workspace);

    const Terms& palette() const { return _palette; }

    /// A copy whose templates all know `names`, as they know the palette's colours.
    Templates knowing(const Terms& names) const;

    /// `name` is the path below art/templates/ without ".svg". Fragments that go into one document need different
    /// `id`s, from which the template makes the ids of its gradients and filters.
    Expansion expand(const std::string& name, Terms arguments, const std::string& id = "t") const;

    /// Draws the template at its size `w` x `h`. Its variable `slice` gives the nine-slice borders: one number, or a
    /// text with two (across, down) or four (left, top, right, bottom). The frame is left for the caller to name.
    DrawnFrame draw(const std::string& name, Terms arguments, float density = 1) const;

private:
    Workspace& _workspace;
    Terms _palette;
};

/// Draws the part `view` (y-down) of an SVG fragment.
Canvas drawFragment(std::string_view svg, const engine::Rect& view, float density = 1);

}  // namespace content
