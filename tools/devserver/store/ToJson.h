// Writes a struct through its field list, in the form that `config::readTable` reads back.
#pragma once

#include "data/fields/Ref.h"
#include "engine/io/Json.h"

namespace devserver {

/// Throws for a `Value`, which no saved record should need.
engine::Json toJson(data::ConstRef value);

}  // namespace devserver
