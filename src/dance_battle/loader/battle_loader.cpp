#include "dance_battle/loader/battle_loader.h"

#include <fmt/format.h>

#include <array>

#include "content/images/general_image_manager.h"
#include "dance_battle/character_loader.h"
#include "dance_battle/movie/movie_loader.h"
#include "data/cards/card_enums.h"
#include "ui_common/card/cut_in_loader.h"

namespace TAVRO::SceneBattle::Loader {
namespace {

using Type = Data::CardEnums::PassiveSkillType;

struct Cache {
  std::map<int, CharaResourceCache> charas;
  /// The cards' cut-in art, kept by the loader the gacha's reveal uses too.
  Ref<Common::Card::CutInLoader> cutIns;
  /// The generic cut-ins of the rivals without art of their own, by character number.
  std::map<int, Ref<Texture>> cutInCharas;
  std::map<int, Ref<Texture>> icons;
  std::map<int, Ref<Texture>> abnormal;
  StageLoader stages;
  std::vector<std::string> requested;
};

Cache& Loaded() { return Global<Cache>(); }

constexpr std::string_view kIconPath = "LittleCharaIcon/icon_chara_little_ch{0:D3}";

Common::Card::CutInLoader& CutIns() {
  Ref<Common::Card::CutInLoader>& loader = Loaded().cutIns;
  if (!loader) loader = New<Common::Card::CutInLoader>();
  return *loader;
}

/// The picture set of an empty team slot, which has only its waiting pose.
constexpr int kEmptySlotImageNo = 0;

/// A pose's picture: the asset of the id's bundle named with the pose's suffix.
struct Pose {
  std::string_view suffix;
  Ref<Texture> CharaResourceCache::* slot;
  bool enemyHasIt;
};

constexpr std::array kPoses = {
    Pose{"_dance011_1", &CharaResourceCache::NormalTex, true},
    Pose{"_dance011_2", &CharaResourceCache::GroovyTex, true},
    Pose{"_critical1", &CharaResourceCache::NicePoseTex, true},
    Pose{"_critical2", &CharaResourceCache::GreatPoseTex, false},
    Pose{"_critical3", &CharaResourceCache::SkillPoseTex, false},
    Pose{"_wait", &CharaResourceCache::waitPoseTex, true},
    Pose{"_win", &CharaResourceCache::winPoseTex, true},
    Pose{"_lose", &CharaResourceCache::losePoseTex, true},
};

std::string AbnormalName(int effectType) {
  switch (static_cast<Type>(effectType)) {
    case Type::frog:
      return "frog";
    case Type::zombies:
      return "zombie";
    default:
      return {};
  }
}

}  // namespace

const std::vector<std::string>& BattleLoader::Requested() { return Loaded().requested; }

void BattleLoader::Clear() { Loaded() = {}; }

Step BattleLoader::FetchAbnormal(std::string bundle, std::string asset, int key) {
  Cache& cache = Loaded();
  if (cache.abnormal.contains(key)) co_return;
  cache.abnormal[key] = nullptr;
  cache.requested.push_back(bundle);
  const Ref<Texture> loaded =
      co_await Battle::CharacterLoader::LoadTexture(bundle, asset, std::string(kTag));
  // The cache may have been cleared while the picture loaded.
  Loaded().abnormal[key] = loaded;
}

Step BattleLoader::FetchPoses(int battleImageNo, bool isPlayer) {
  if (Loaded().charas.contains(battleImageNo)) co_return;
  Loaded().charas[battleImageNo] = {};
  const std::string head = fmt::format("ch{:07d}", battleImageNo);
  const std::string bundle = "battle/chara/" + head;
  Loaded().requested.push_back(bundle);
  for (const Pose& pose : kPoses) {
    // The empty-slot figure has only its waiting pose; the enemy has no GREAT or skill pose.
    if (battleImageNo == kEmptySlotImageNo && pose.slot != &CharaResourceCache::waitPoseTex)
      continue;
    if (!isPlayer && !pose.enemyHasIt) continue;
    const Ref<Texture> loaded = co_await Battle::CharacterLoader::LoadTexture(
        bundle, head + std::string(pose.suffix), std::string(kTag));
    // The cache may have been cleared while the picture loaded.
    const auto entry = Loaded().charas.find(battleImageNo);
    if (entry == Loaded().charas.end()) co_return;
    entry->second.*pose.slot = loaded;
  }
}

Step BattleLoader::Load(std::vector<int> playerIds, std::vector<int> enemyIds) {
  for (const int id : playerIds) co_await FetchPoses(id, true);
  for (const int id : enemyIds) co_await FetchPoses(id, false);
}

Step BattleLoader::LoadStage(std::vector<int> sins, bool boss) {
  for (const int sin : sins) Loaded().stages.LoadStage(sin, boss ? 1 : 0);
  co_return;
}

const StageResourceCache* BattleLoader::GetStageResource(int stageSins) {
  return Loaded().stages.Find(stageSins);
}

Step BattleLoader::LoadCutIn(std::string cardCode, int imageNo) {
  co_await CutIns().LoadCutInCardTextures(std::move(cardCode), imageNo);
}

Step BattleLoader::LoadCutInChara(int charaId) {
  if (Loaded().cutInCharas.contains(charaId)) co_return;
  Loaded().cutInCharas[charaId] = nullptr;
  const Ref<Texture> loaded = co_await Battle::CharacterLoader::LoadTexture(
      Format("battle/cutin/chara/{0:D3}", charaId), Format("Cutin_Ch{0:D3}", charaId),
      std::string(kTag));
  // The cache may have been cleared while the picture loaded.
  if (const auto entry = Loaded().cutInCharas.find(charaId); entry != Loaded().cutInCharas.end())
    entry->second = loaded;
}

Ref<Texture> BattleLoader::GetCutInCardResource(std::string_view cardCode, int imageId) {
  const auto* entry = CutIns().GetCutInCardResource(cardCode, imageId);
  return entry ? entry->cutInTex : nullptr;
}

Ref<Texture> BattleLoader::GetCutInCharaResource(int charaId) {
  const auto found = Loaded().cutInCharas.find(charaId);
  return found == Loaded().cutInCharas.end() ? nullptr : found->second;
}

Step BattleLoader::LoadCharaIcon(int charaId) {
  // The small icons are server pictures, which the image service loads or downloads; it reports
  // every ending, a failed download with no picture.
  if (Loaded().icons.contains(charaId)) co_return;
  Loaded().icons[charaId] = nullptr;
  struct Arrival {
    bool done = false;
    Ref<Texture> texture;
  };
  const auto arrival = MakeShared<Arrival>();
  OrbisUtil::GeneralImageManager::Load(Format(kIconPath, charaId),
                                       {kNoOwner, [arrival](Ref<Texture> texture) {
                                          arrival->texture = std::move(texture);
                                          arrival->done = true;
                                        }});
  co_await Until([&] { return arrival->done; });
  Loaded().icons[charaId] = arrival->texture;
}

Step BattleLoader::LoadCardMovie(bool isPlayer, int charaNo, int charaCardId) {
  co_await MovieLoader::LoadCardMovie(isPlayer, charaNo, charaCardId);
}

Step BattleLoader::LoadCharaSkillChange(std::vector<int> /*charaIds*/,
                                        std::vector<int> imageChanges) {
  for (const int type : imageChanges) {
    if (static_cast<Type>(type) == Type::scarecrow) {
      co_await FetchScarecrow();
      continue;
    }
    const std::string name = AbnormalName(type);
    if (!name.empty()) co_await FetchAbnormal("battle/abnormal/" + name, name, type);
  }
}

Step BattleLoader::FetchScarecrow() {
  constexpr int kScarecrow = static_cast<int>(Type::scarecrow);
  if (GetAbnormalResource(kScarecrow)) co_return;
  // A scarecrow is the empty-slot figure standing in; loaded already when a slot is empty.
  co_await FetchPoses(kEmptySlotImageNo, true);
  if (const CharaResourceCache* figure = GetCharaResource(kEmptySlotImageNo))
    Loaded().abnormal[kScarecrow] = figure->waitPoseTex;
}

const CharaResourceCache* BattleLoader::GetCharaResource(int battleImageNo) {
  const auto found = Loaded().charas.find(battleImageNo);
  return found == Loaded().charas.end() ? nullptr : &found->second;
}

Ref<Texture> BattleLoader::GetCharaIconResource(int charaId) {
  const auto found = Loaded().icons.find(charaId);
  return found == Loaded().icons.end() ? nullptr : found->second;
}

Ref<Texture> BattleLoader::GetAbnormalResource(int effectType) {
  const auto found = Loaded().abnormal.find(effectType);
  return found == Loaded().abnormal.end() ? nullptr : found->second;
}

}  // namespace TAVRO::SceneBattle::Loader
