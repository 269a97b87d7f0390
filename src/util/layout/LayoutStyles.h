// The shorthand of layout files: styles, variables and repetition, expanded into plain widget descriptions.
#pragma once

#include "engine/io/Json.h"

namespace util {

class LayoutStyles {
public:
    /// Takes the "styles" and the top-level variables of a file; they hold over those taken before.
    void add(const engine::Json& file);

    /// The description of `root` with its styles merged in, its variables replaced and its repeats written out, at
    /// every depth.
    engine::Json expand(const engine::Json& root) const;

private:
    engine::Json withStyles(const engine::Json& widget, int depth) const;
    void expandInto(engine::Json::Array& siblings, const engine::Json& widget, const engine::Json& variables,
                    int depth) const;

    engine::Json _styles;
    engine::Json _variables;
};

}  // namespace util
