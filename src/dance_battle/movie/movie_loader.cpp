/*
 * Prepares the movie of one character's card in a player obtained from the movie system, and does
 * nothing for cards without one.
 */
#include "dance_battle/movie/movie_loader.h"

#include "dance_battle/movie/battle_cutin_movie_player.h"
#include "dance_battle/movie/movie_system.h"
#include "data/store_support.h"

namespace TAVRO::SceneBattle::Loader {

Step MovieLoader::LoadCardMovie(bool isPlayer, int charaNo, int charaCardId) {
  const auto card = Data::CurrentMaster().GetCharaCard(charaCardId);
  // The player is asked for last, so none is created for an unknown card or one that has no
  // animation.
  if (!card || !card->IsAnim() || !MovieSystem::TryCreateMoviePlayer(isPlayer, charaNo)) co_return;
  const Ref<BattleCutinMoviePlayer> player = MovieSystem::Find(isPlayer, charaNo);
  co_await Common::Card::CardMovieLoader::Load({player, &BattleCutinMoviePlayer::Prepare},
                                               charaCardId, false, nullptr, false);
}

}  // namespace TAVRO::SceneBattle::Loader
