#pragma once

#include <map>

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::SceneBattle {

class BattleCutinMoviePlayer;

/// The movie players of the battle's animated cards, one per side and position, made while the
/// battle loads from the scene's template and disposed with the scene.
class MovieSystem : public BehaviourSingleton<MovieSystem> {
 public:
  struct MoviePlayer {
    int charaNo = 0;
    Ref<BattleCutinMoviePlayer> moviePlayer;
  };
  using Players = std::map<int, MoviePlayer>;

  /// False without a template, or when the position has a player already.
  static bool TryCreateMoviePlayer(bool isPlayer, int charaNo);
  static bool Exist(bool isPlayer, int charaNo);
  static Ref<BattleCutinMoviePlayer> Find(bool isPlayer, int charaNo);
  static void Play(bool isPlayer, int charaNo, Ref<RawImage> image);
  /// True, and reported, when the position's player is missing.
  static bool IsError(bool isPlayer, int charaNo);
  static void Dispose();
  static const Players& PlayerMovies() { return Instance()->playerMovies; }
  static const Players& EnemyMovies() { return Instance()->enemyMovies; }

 private:
  Players& Side(bool isPlayer) { return isPlayer ? playerMovies : enemyMovies; }

  OptionalRef<GameObject> moviePlayerCloneObj;
  FIELDS(MovieSystem, moviePlayerCloneObj)

  Players playerMovies;
  Players enemyMovies;
};

}  // namespace TAVRO::SceneBattle
