// Fills a panel of attribute lines, whose children are found by their tags. Row n, from 1 to 10, has its name at
// n * 10 + 1, and then its value, an arrow and its next value. The power is 501, its arrow 502 and the next power 503.
// A layout gives only the rows and parts that it needs.
#pragma once

#include "data/cfg/Records.h"
#include "engine/scene/Node.h"

namespace util::Tools {

/// `next` is what the attributes will be after the next upgrade, if there is one.
void flushAttrView(engine::Node& panel, const config::Attrs& attrs, const config::Attrs* next = nullptr);

}  // namespace util::Tools
