// The rune window: its standalone tab buttons, where the runes of each equipment hole are found, and the places that
// those acquisition links lead to.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct FuwenTables {
    /// A tab button of the rune window of its own.
    struct TagRes {
        std::string name;
        std::string resName;  ///< A frame of "res/newui/interface.csprite".
        int tag = 0;
        FIELDS(name, resName, tag)
    };
    /// The acquisition entries of a hole, as indexes into `getView`, in the order that its menu lists them.
    struct JumpList {
        std::vector<int> list;
        FIELDS(list)
    };
    /// A place where runes are found.
    struct Acquisition {
        std::string btnName;
        int lev = 0;  ///< The lowest role level at which it is offered.
        Jump view;
        FIELDS(btnName, lev, view)
    };

    std::vector<TagRes> tagRes;
    Rows<int, JumpList> jumpList;  ///< By equipment hole type, 100 + hole.
    std::vector<Acquisition> getView;
    FIELDS(tagRes, jumpList, getView)

    void checkReferences() const;
};

extern const FuwenTables& FuwenData;

}  // namespace config
