// The colour a screen gives a character's name: each screen holds one colour field per
// character, in character-id order, as its layout sets them.
#pragma once

#include <initializer_list>

#include "engine/base/math.h"

namespace TAVRO::Common {

/// The colour of character `characterId` (1 for the first of `colours`); white for an id that
/// has no colour.
inline engine::Color CharacterNameColor(int characterId,
                                        std::initializer_list<const engine::Color*> colours) {
  if (characterId < 1 || characterId > static_cast<int>(colours.size()))
    return engine::Color::White();
  return *colours.begin()[characterId - 1];
}

}  // namespace TAVRO::Common
