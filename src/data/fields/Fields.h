// The field list of a plain struct, which is all that a message or table header needs to include:
//
//     struct Role {
//         Int64 id;
//         std::string name;
//         FIELDS(id, name)
//     };
//
// Type.h says which types a field may have, and Ref.h walks a value through its list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/fields/Int64.h"

/// Lists up to 52 fields, in wire order. A struct without fields needs no list. The description is a template, so
/// only the files that ask for it pay for it.
#define FIELDS(...)                 \
    template <int Page, class Self> \
    struct FieldList;               \
    MORE_FIELDS(1, __VA_ARGS__)

/// Continues the list of a bigger struct; pages count from 2.
#define MORE_FIELDS(page, ...)                                     \
    template <class Self>                                          \
    struct FieldList<page, Self> : Self {                          \
        BOOST_DESCRIBE_CLASS(FieldList, (), (__VA_ARGS__), (), ()) \
    };
