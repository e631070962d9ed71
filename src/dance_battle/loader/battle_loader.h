#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "dance_battle/loader/stage_loader.h"
#include "engine/render/texture.h"

namespace TAVRO::SceneBattle::Loader {

/// The pose pictures of one battle picture id; a pose that did not load is empty.
struct CharaResourceCache {
  Ref<Texture> NormalTex;
  Ref<Texture> GroovyTex;
  Ref<Texture> NicePoseTex;
  Ref<Texture> GreatPoseTex;
  Ref<Texture> SkillPoseTex;
  Ref<Texture> waitPoseTex;
  Ref<Texture> winPoseTex;
  Ref<Texture> losePoseTex;
};

/// Loads and keeps for the battle the pictures its display shows: dancers, icons and the pictures
/// of status changes. A picture that fails to load is simply not there.
class BattleLoader {
 public:
  static constexpr std::string_view kTag = "Battle";

  static Step Load(std::vector<int> playerIds, std::vector<int> enemyIds);
  static Step LoadStage(std::vector<int> sins, bool boss);
  static Step LoadCutIn(std::string cardCode, int imageNo);
  static Step LoadCutInChara(int charaId);
  static Step LoadCharaIcon(int charaId);
  static Step LoadCardMovie(bool isPlayer, int charaNo, int charaCardId);
  /// The pictures of the statuses that change a dancer, loaded before anything else needs them.
  static Step LoadCharaSkillChange(std::vector<int> charaIds, std::vector<int> imageChanges);

  /// The poses of a battle picture id; none for an id never asked for.
  static const CharaResourceCache* GetCharaResource(int battleImageNo);
  static Ref<Texture> GetCharaIconResource(int charaId);
  /// A card's cut-in art under its code and art number; none before it has loaded or after a
  /// load that failed.
  static Ref<Texture> GetCutInCardResource(std::string_view cardCode, int imageId);
  /// The generic cut-in of a character number (908 to 914), likewise.
  static Ref<Texture> GetCutInCharaResource(int charaId);
  /// The stage of that sin, none before it is loaded.
  static const StageResourceCache* GetStageResource(int stageSins);
  static Ref<Texture> GetAbnormalResource(int effectType);
  /// What was asked for, in order, for the loading's tests.
  static const std::vector<std::string>& Requested();
  static void Clear();

 private:
  static Step FetchAbnormal(std::string bundle, std::string asset, int key);
  static Step FetchScarecrow();
  static Step FetchPoses(int battleImageNo, bool isPlayer);
};

}  // namespace TAVRO::SceneBattle::Loader
