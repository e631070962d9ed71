#pragma once

#include "core/prelude.h"

namespace TAVRO::Phone {

/// Who rings: the character calls the player and waits for the answer, or the player calls and
/// the character answers by itself.
ENUM(PhoneType, Incoming = 0, Call = 1)

}  // namespace TAVRO::Phone
