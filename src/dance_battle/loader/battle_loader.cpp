/*
 * Passes the battle's loads and lookups on to one specialised loader per kind of picture. The
 * component creates those loaders in Awake and then registers itself in a process-wide slot,
 * through which the static functions find it; Awake therefore has to come before any load. Loads
 * are coroutines that hold their own references across waits, while lookups only read what is
 * cached and give null when there is no component.
 */
#include "dance_battle/loader/battle_loader.h"

#include "dance_battle/loader/chara_icon_loader.h"
#include "dance_battle/movie/movie_loader.h"
#include "ui_common/card/cut_in_loader.h"

namespace TAVRO::SceneBattle::Loader {

COMPONENT(BattleLoader)

namespace {

// Weak, so the process-wide slot does not keep the component alive after its scene; once it is
// gone, Lock gives null.
struct LoaderSlot {
  Weak<BattleLoader> instance;
};

}  // namespace

Ref<BattleLoader> BattleLoader::instance() { return Global<LoaderSlot>().instance.Lock(); }

void BattleLoader::Awake() {
  BehaviourBase::Awake();
  characterLoader = New<Battle::CharacterLoader>();
  stageLoader = MakeShared<StageLoader>();
  cutInLoader = New<CutInLoader>();
  charaIconLoader = New<CharaIconLoader>();
  characterSkillChangeLoader = New<CharacterSkillChangeLoader>();
  movieLoader = New<MovieLoader>();
  // Registered last, so that whoever finds the instance also finds its loaders created.
  Global<LoaderSlot>().instance = this;
}

void BattleLoader::OnDestroy() {
  // Clears the slot only while it still names this object. If a newer loader woke before this one
  // was destroyed, the newer one stays registered.
  if (instance() == this) Global<LoaderSlot>().instance = {};
  BehaviourBase::OnDestroy();
}

// Loads one picture set after another, the player's side first: ids {3, 5} against {7} load 3, 5,
// then 7, with isPlayer false just for 7. The lists are taken by value because the coroutine may
// outlive the caller's own.
Step BattleLoader::Load(std::vector<int> playerIds, std::vector<int> enemyIds) {
  const Ref<BattleLoader> loader = instance();
  const auto characters = loader->characterLoader;
  for (const bool isPlayer : {true, false})
    for (const int id : isPlayer ? playerIds : enemyIds)
      co_await characters->LoadCharaTextures(
          id, Format(Battle::CharacterLoader::charaIdFormatter, id), isPlayer);
}

// Stops at the first damaged stage: for {2, 5, 9} with 5 damaged it returns 5's message, keeps 2
// cached and does not try 9.
StepOf<std::optional<std::string>> BattleLoader::LoadStage(std::vector<int> stageSins, bool boss) {
  const Ref<BattleLoader> loader = instance();
  for (const int sin : stageSins) {
    if (auto damage = loader->stageLoader->LoadStage(sin, boss ? 1 : 0)) co_return damage;
  }
  co_return std::nullopt;
}

Step BattleLoader::LoadCutIn(std::string cardCode, int imageId) {
  const Ref<BattleLoader> loader = instance();
  const Ref<CutInLoader> cutIns = loader->cutInLoader;
  co_await cutIns->LoadCutInCardTextures(std::move(cardCode), imageId);
}

Step BattleLoader::LoadCutInChara(int charaId) {
  const Ref<BattleLoader> loader = instance();
  const Ref<CutInLoader> cutIns = loader->cutInLoader;
  co_await cutIns->LoadCutInCharaTextures(charaId);
}

Step BattleLoader::LoadCharaIcon(int charaId) {
  const Ref<BattleLoader> loader = instance();
  const auto icons = loader->charaIconLoader;
  co_await icons->LoadCharaIconTexture(charaId);
}

Step BattleLoader::LoadCardMovie(bool isPlayer, int charaNo, int charaCardId) {
  const Ref<BattleLoader> loader = instance();
  const Ref<MovieLoader> movies = loader->movieLoader;
  co_await movies->LoadCardMovie(isPlayer, charaNo, charaCardId);
}

Step BattleLoader::LoadCharaSkillChange(std::vector<int> charaId, std::vector<int> changeImage) {
  const Ref<BattleLoader> loader = instance();
  const auto changes = loader->characterSkillChangeLoader;
  // The callee takes the skill list first and the characters second, the reverse of this
  // function's order. Both are int vectors, so the compiler would not notice a swap. The character
  // loader goes along because the scarecrow picture comes from it.
  co_await changes->LoadCharaTextures(std::move(changeImage), std::move(charaId),
                                      loader->characterLoader);
}

const CharaResourceCache* BattleLoader::GetCharaResource(int charaId) {
  const Ref<BattleLoader> loader = instance();
  return loader ? loader->characterLoader->Find(charaId) : nullptr;
}

// The pointer leads into the loader's map, whose entries stay in place as others are added, so it
// holds for as long as that loader lives. During a load the entry may exist with its pictures
// still empty.
const CharaSkillChangeResourceCache* BattleLoader::GetCharaResourceSkill(int charaId) {
  const Ref<BattleLoader> loader = instance();
  return loader ? loader->characterSkillChangeLoader->Find(charaId) : nullptr;
}

const StageResourceCache* BattleLoader::GetStageResource(int stageId) {
  const Ref<BattleLoader> loader = instance();
  return loader ? loader->stageLoader->Find(stageId) : nullptr;
}

// Null has several meanings here: no loader, an icon not requested, one still loading, or one that
// failed.
Ref<Texture> BattleLoader::GetCharaIconResource(int charaId) {
  const Ref<BattleLoader> loader = instance();
  return loader ? loader->charaIconLoader->Find(charaId) : nullptr;
}

Ref<Texture> BattleLoader::GetCutInCardResource(std::string_view cardCode, int imageId) {
  const Ref<BattleLoader> loader = instance();
  const auto* entry =
      loader ? loader->cutInLoader->GetCutInCardResource(cardCode, imageId) : nullptr;
  return entry ? entry->cutInTex : nullptr;
}

Ref<Texture> BattleLoader::GetCutInCharaResource(int charaId) {
  const Ref<BattleLoader> loader = instance();
  const auto* entry = loader ? loader->cutInLoader->GetCutInCharaResource(charaId) : nullptr;
  return entry ? entry->cutInTex : nullptr;
}

}  // namespace TAVRO::SceneBattle::Loader
