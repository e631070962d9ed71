/*
 * Keeps one cut-in movie player for each side and position, cloned from a template object and
 * reached through static calls on the singleton. TryCreateMoviePlayer fills a side's map; Find,
 * Play and IsError then look entries up by position. Dispose destroys the clones and empties both
 * maps, after which the positions can be filled again.
 */
#include "dance_battle/movie/movie_system.h"

#include <stdexcept>

#include "dance_battle/movie/battle_cutin_movie_player.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::SceneBattle {

COMPONENT(MovieSystem)

bool MovieSystem::TryCreateMoviePlayer(bool isPlayer, int charaNo) {
  MovieSystem& self = *Instance();
  if (!self.moviePlayerCloneObj || self.Side(isPlayer).contains(charaNo)) return false;
  const Ref<GameObject> clone =
      Instantiate(self.moviePlayerCloneObj, self.moviePlayerCloneObj->transform()->parent());
  SetActive(clone, true);
  // The entry is stored even if the clone has no BattleCutinMoviePlayer. Exist then answers true
  // while Find gives null, and IsError reports that case with its own message.
  self.Side(isPlayer)[charaNo] = {charaNo, clone->GetComponent<BattleCutinMoviePlayer>()};
  return true;
}

bool MovieSystem::Exist(bool isPlayer, int charaNo) {
  return Instance()->Side(isPlayer).contains(charaNo);
}

Ref<BattleCutinMoviePlayer> MovieSystem::Find(bool isPlayer, int charaNo) {
  const Players& side = Instance()->Side(isPlayer);
  const auto found = side.find(charaNo);
  return found == side.end() ? nullptr : found->second.moviePlayer;
}

// Does nothing without an image or a player, so a caller that must know about a missing player has
// to ask IsError.
void MovieSystem::Play(bool isPlayer, int charaNo, Ref<RawImage> image) {
  const auto player = Find(isPlayer, charaNo);
  if (image && player) StartCoroutineByInstance(player->Play(image));
}

bool MovieSystem::IsError(bool isPlayer, int charaNo) {
  const Players& side = Instance()->Side(isPlayer);
  const auto found = side.find(charaNo);
  const std::string_view sideName = isPlayer ? "True" : "False";
  if (found == side.end()) {
    Util::Ad::Event::Manager::CrashlyticsLogException(std::runtime_error(
        Format("[MovieSystem::IsError] 指定したMoviePlayerが存在しません isPlayer={0} charaNo={1}",
               sideName, charaNo)));
    return true;
  }
  if (!found->second.moviePlayer) {
    Util::Ad::Event::Manager::CrashlyticsLogException(std::runtime_error(
        Format("[MovieSystem::IsError] 指定したMoviePlayerにVideoPlayer参照が見つかりませんでした. "
               "isPlayer={0} charaNo={1}",
               sideName, charaNo)));
    return true;
  }
  return found->second.moviePlayer->IsError;
}

void MovieSystem::Dispose() {
  // Checked first so that teardown does not go through Instance() when there is no singleton.
  if (!IsExistInstance()) return;
  MovieSystem& self = *Instance();
  for (Players* side : {&self.playerMovies, &self.enemyMovies}) {
    for (auto& [position, entry] : *side) {
      if (!entry.moviePlayer) continue;
      entry.moviePlayer->Dispose();
      Destroy(entry.moviePlayer->gameObject());
    }
    side->clear();
  }
}

}  // namespace TAVRO::SceneBattle
