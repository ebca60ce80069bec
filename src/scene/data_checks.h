#pragma once

#include "collect/json_fields.h"

namespace scene {

// The game's data files are read alike: unknown fields are rejected, vectors are checked.
using VANTREL::ReadColor;
using VANTREL::ReadVec3;
using VANTREL::RejectUnknownFields;

}  // namespace scene
