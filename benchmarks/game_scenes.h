// The game's busiest scenes, reached from a veteran's home, that both the frame and the memory
// benchmarks measure.
#pragma once

#include <cstddef>
#include <functional>

#include "benchmarks/game_session.h"

/// What keeps a scene at its busiest, run before each of its frames; empty where it stays so.
using KeepBusy = std::function<void()>;

/// The dance battle's display at its busiest: six dancers, a pattern of hearts, two skill cut-ins
/// and both passive rows, its clock standing still so that the battle lasts.
KeepBusy InBusyBattle(GameSession& game);
/// The rhythm game with the boss on the field and at least `notes` notes on their way to the lanes,
/// played by the automatic player.
KeepBusy InDenseRhythmGame(GameSession& game, size_t notes);
/// The gacha's reveal board of a ten-draw, drawn by taps from the home.
KeepBusy InGachaReveal(GameSession& game);
/// A chapter of sixty parts on the quest map, swept from end to end as a finger would scroll it.
KeepBusy InLongQuestMap(GameSession& game);
/// The weekly spell game on its busiest board, its lines traced again whenever they fade.
KeepBusy InBusyWeeklyGame(GameSession& game);
