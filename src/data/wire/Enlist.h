// A file that includes this registers, before `main`, every message that it declares or includes. The build writes one
// such file for each header of src/data/proto/.
#pragma once

#include "data/fields/Type.h"
#include "data/wire/Registry.h"

namespace proto::detail {

template <class T>
struct Enlistment {
    Enlistment() {
        registerProto({T::kName, &data::typeOf<T>(), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }});
    }
};

template <class T>
inline const Enlistment<T> kEnlistment;

/// Never called: naming the variable is what makes it exist.
template <class T>
void enlist(const T*) {
    static_cast<void>(&kEnlistment<T>);
}

}  // namespace proto::detail
