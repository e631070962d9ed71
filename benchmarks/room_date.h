// The room-date screens that the frame benchmarks measure, reached from the home.
#pragma once

#include "benchmarks/game_session.h"

/// A room whose stage holds two characters, both moving their mouths as they talk, one of them
/// changing faces every few frames.
void InRoomWithTwoTalking(GameSession& game);
/// The sample call with its two callers in the four booths, waiting for the player's stamp.
void InFourBoothCall(GameSession& game);
