/*
 * Turns a character number, body type or costume code into bundle and asset names and loads the
 * matching puppet into a player the caller supplies. The costume overloads resolve a code or a
 * stored set and end in LoadCharacter, which awaits the bundle load and then plays the default
 * timelines. That order matters, because loading a rig empties the player's timeline slots.
 */
#include "content/emote/emote_loader.h"

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "data/dressup/dressup_set_manager.h"
#include "engine/assets/resources.h"
#include "ui_common/loading/load_tag_generator.h"

namespace TAVRO::Emote {
std::string Loader::BundleNameOf(int charaId) {
  return AssetBundle::Utility::GetEmoteAssetBundleName(fmt::format("chara{:03}", charaId));
}

std::string Loader::AssetPathOf(int charaId, int bodyType) {
  return fmt::format("ch{:03}{:04}", charaId, bodyType);
}

std::string Loader::ResourcePathOf(int charaId, int bodyType) {
  return fmt::format("Bundle/emote/chara{0:03}/{1:04}/ch{0:03}{1:04}", charaId, bodyType);
}

StepOf<bool> Loader::LoadFromResources(Ref<EmotePlayer> player, int charaId, int bodyType) {
  const Ref<TAVRO::Rig::RigData> data =
      Resources::Load<TAVRO::Rig::RigData>(ResourcePathOf(charaId, bodyType));
  co_return data&& player&& LoadEmoteCharacterData(player, data);
}

StepOf<bool> Loader::LoadFromAssetbundle(Ref<EmotePlayer> player, int charaId, int bodyType,
                                         std::string tag) {
  // Untagged, a puppet loaded on the home lives as long as the home's other content.
  if (tag.empty()) tag = Common::LoadTagGenerator::GenerateTagByHome(true);
  const std::string bundle = BundleNameOf(charaId);
  const Ref<AssetBundles::Operation> operation =
      AssetBundles::Manager::LoadAsset(bundle, "", nullptr, tag);
  co_await operation;
  // The bundle is looked up by name only after the wait; before that it may not be open yet.
  const Ref<engine::Bundle> opened = AssetBundles::Manager::GetLoadedAssetbundle(bundle);
  if (operation->Error() != AssetBundles::AssetBundleError::None || !opened) co_return false;
  co_return co_await LoadAsyncEmoteCharacterData(player, AssetPathOf(charaId, bodyType), opened);
}

Step Loader::LoadCharacter(Ref<EmotePlayer> player, int charaId, int bodyType,
                           bool setDefaultWaitAction, bool setDefaultArmMotion, std::string tag) {
  if (!player) co_return;
  co_await LoadFromAssetbundle(player, charaId, bodyType, tag);
  // The player is tested again because its object may be destroyed while the load is awaited.
  if (setDefaultWaitAction && player) {
    PlayTimeLineByOrderType(player, TimelineType::WAIT, std::string(DefaultWaitMotion));
  }
  if (setDefaultArmMotion && player) {
    PlayTimeLineByOrderType(player, TimelineType::CHANGED_ARM, std::string(DefaultChangeArmMotion));
  }
}

// The character comes from the costume code alone, so the number passed in has no effect.
Step Loader::LoadCharacterByCollectionData(Ref<EmotePlayer> player, int /*charaId*/,
                                           std::string costumeCode, std::string tag) {
  if (!player) co_return;
  const auto costume = Data::DressupSetManager::GetCostumePathByCostumeCode(costumeCode);
  co_await LoadCharacter(player, costume.chara_id, costume.costume_type, true, true, tag);
}

Step Loader::LoadCharacterByCollectionData(Ref<EmotePlayer> player, int charaId) {
  const auto set = Data::DressupSetManager::GetData(charaId);
  if (!set) co_return;
  co_await LoadCharacterByCollectionData(player, charaId, set->CostumeCode(), "");
}

// The name depends on the character and not on the body type, so this concerns the one bundle that
// holds all of the character's puppets.
void Loader::UnloadCharacter(int charaId) {
  AssetBundles::Manager::UnloadAsset(BundleNameOf(charaId), false);
}

}  // namespace TAVRO::Emote
