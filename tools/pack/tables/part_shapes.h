#pragma once

#include "tools/pack/pack.h"
#include "tools/pack/tables/node.h"

namespace pack {

// Reports every quest part of `master`, a record of tables by name, that the game cannot play
// through: a battle that comes after one story alone (the battle start plays the story and then
// finds no step to go on with, the AP already taken), a battle part without its stage, a story
// part without its story. The shapes that play are a story part, a battle without a story (a
// rhythm song), and a battle between an opening and a closing story (a dance battle).
void CheckPartShapes(Pack& pack, const Node& master);

}  // namespace pack
