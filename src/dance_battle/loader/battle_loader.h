#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "dance_battle/character_loader.h"
#include "dance_battle/loader/character_skill_change_loader.h"
#include "dance_battle/loader/stage_loader.h"
#include "engine/render/texture.h"

namespace TAVRO::SceneBattle::Loader {

class CutInLoader;
class CharaIconLoader;
class MovieLoader;

/// Loads, before the battle starts, every picture the battle shows, and keeps them for the rest of
/// the battle scene: one loader a kind, each keeping what it loaded by id. Placed in the battle
/// scene, so that every battle starts with empty caches; a picture that fails to load is simply not
/// there. The operations work on the scene's loader and do nothing without one.
class BattleLoader : public BehaviourBase {
 public:
  static Step Load(std::vector<int> playerIds, std::vector<int> enemyIds);
  /// Gives what is wrong with the first stage file that would not load; nothing when all did.
  static StepOf<std::optional<std::string>> LoadStage(std::vector<int> stageSins, bool boss);
  static Step LoadCutIn(std::string cardCode, int imageId);
  static Step LoadCutInChara(int charaId);
  static Step LoadCharaIcon(int charaId);
  static Step LoadCardMovie(bool isPlayer, int charaNo, int charaCardId);
  /// The frog, zombie and scarecrow pictures of `charaId`'s characters for the picture-changing
  /// skills `changeImage` in play.
  static Step LoadCharaSkillChange(std::vector<int> charaId, std::vector<int> changeImage);

  /// The poses of a battle picture id; none for an id never asked for.
  static const CharaResourceCache* GetCharaResource(int charaId);
  /// The changed looks of a character id; none for a character never prepared.
  static const CharaSkillChangeResourceCache* GetCharaResourceSkill(int charaId);
  /// The stage of that sin, none before it is loaded.
  static const StageResourceCache* GetStageResource(int stageId);
  static Ref<Texture> GetCharaIconResource(int charaId);
  /// A card's cut-in art under its code and art number; none before it has loaded or after a
  /// load that failed.
  static Ref<Texture> GetCutInCardResource(std::string_view cardCode, int imageId);
  /// The generic cut-in of a character number (908 to 914), likewise.
  static Ref<Texture> GetCutInCharaResource(int charaId);

  /// The scene's loader; none outside a battle.
  static Ref<BattleLoader> instance();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Held, so that a load under way keeps its loader alive if the scene goes meanwhile.
  Ref<Battle::CharacterLoader> characterLoader;
  Shared<StageLoader> stageLoader;
  Ref<CutInLoader> cutInLoader;
  Ref<CharaIconLoader> charaIconLoader;
  Ref<CharacterSkillChangeLoader> characterSkillChangeLoader;
  // Keeps nothing itself: the card movies are kept by the movie system's players.
  Ref<MovieLoader> movieLoader;
};

}  // namespace TAVRO::SceneBattle::Loader
