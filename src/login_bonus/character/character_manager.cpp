/*
 * Loads one emote puppet under a fixed parent and drives its visibility, motions and lip sync.
 * Load makes the puppet on first use and later loads reuse it, until UnloadCharacter destroys it.
 * Loading is a coroutine, so the puppet is tested again after the wait. For a spoken line, start
 * the voice first and call SetupLipSync after it, since the lip sync takes whichever voice source
 * is current once loading ends.
 */
#include "login_bonus/character/character_manager.h"

#include "content/emote/emote_loader.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "content/tables/motion_path_manager.h"
#include "data/characters/character_manager.h"
#include "data/store_support.h"
#include "login_bonus/character/character_setting.h"

namespace TAVRO::LoginBonus::Character {
namespace {

using OrbisUtil::Emote::EmotePlayerBase;
using Type = EmotePlayerBase::TimelineType;

/// The puppets of the bonuses are not kept with any other feature's.
constexpr std::string_view kPuppetTag = "";

/// The bonus's own costume, or none when it names no costume the master data holds.
Shared<Network::Response::MasterCollection::List> CostumeOf(int costumeID) {
  // Load passes 0 when there is no bonus data, so 0 skips the lookup and yields no costume.
  return costumeID >= 1 ? Data::CurrentMaster().GetCollection(costumeID) : nullptr;
}

}  // namespace

COMPONENT(CharacterManager)

std::string CharacterSetting::characterName() const {
  if (!dressupSetData) return "";
  const auto character = Data::CharacterManager::GetById(dressupSetData->CharacterID());
  const auto master = character ? character->MasterCharacter() : nullptr;
  return master ? master->title : "";
}

Step CharacterManager::Load(Shared<Data::DressupSetData> dressupSetData,
                            Shared<Network::Response::LoginBonus::List> data, bool isActive) {
  if (!dressupSetData) co_return;
  co_await Load(dressupSetData->CharacterID(), data ? data->costume_id : 0, isActive);
}

Step CharacterManager::Load(int charaId, int costumeID, bool isActive) {
  const Ref<CharacterManager> self = this;
  if (!rectTransPos || !characterPrefab) co_return;
  // A second Load without an unload in between puts the new character into the puppet already
  // held.
  if (!emotePlayer) {
    const Ref<GameObject> made = Instantiate(characterPrefab, rectTransPos);
    made->SetActive(true);
    emotePlayer = made->GetComponentInChildren<EmotePlayer>(true);
    if (!emotePlayer) {
      // A prefab without a player is useless here, so its instance is removed rather than left
      // under the parent.
      Destroy(made);
      co_return;
    }
  }
  // Without a costume of its own the character wears his current dress-up set.
  if (const auto costume = CostumeOf(costumeID)) {
    co_await Emote::Loader::LoadCharacterByCollectionData(
        emotePlayer, charaId, costume->collection_code, std::string(kPuppetTag));
  } else {
    co_await Emote::Loader::LoadCharacterByCollectionData(emotePlayer, charaId);
  }
  // During the load the component may have been destroyed, or UnloadCharacter may have cleared the
  // puppet.
  if (!self || !emotePlayer) co_return;
  // A player still uninitialized now counts as a failed load; clearing it makes the next Load
  // instantiate a new one.
  if (!emotePlayer->initialized()) {
    Destroy(emotePlayer->gameObject());
    emotePlayer = nullptr;
    co_return;
  }
  emotePlayer->alignment = EmotePlayer::TransformAlignment::BOTTOM;
  EmotePlayerBase::SetDrawRenderTexture(emotePlayer, true);
  // Through the texture only while it fades: the same look, at far less cost on a software driver.
  emotePlayer->SetTextureOnlyWhileFaded(true);
  EmotePlayerBase::SetRenderTextureSize(emotePlayer, kRenderTextureSide, kRenderTextureSide);
  emoteLipSynch = EmotePlayerBase::SetLipSynchInfo(emotePlayer, nullptr, nullptr);
  if (isActive) ActiveCharacter(true);
}

void CharacterManager::UnloadCharacter() {
  if (emotePlayer) {
    EmotePlayerBase::UnLoadEmoteCharacterData(emotePlayer);
    Destroy(emotePlayer->gameObject());
  }
  // Cleared so that a Load still waiting stops at its check and the next one starts with a new
  // puppet.
  emotePlayer = nullptr;
  emoteLipSynch = nullptr;
}

void CharacterManager::ActiveCharacter(bool active) {
  if (!emotePlayer) return;
  isActiveCharacter = active;
  // Visibility goes through alpha; the puppet's game object stays active either way.
  EmotePlayerBase::TweenAlpha(emotePlayer, active ? 1 : 0, 0, 0);
}

void CharacterManager::PlayMotion(int charaId, int motionType) {
  const auto paths = Voice::MotionPathManager::GetMotionPathFromServerType(motionType, charaId);
  if (!paths || !emotePlayer) return;
  // The pairs refer to strings inside `paths`, which must outlive the loop. An empty path leaves
  // its timeline alone: with only a facial and an action path set, two timelines start.
  const std::pair<Type, const std::string&> parts[] = {{Type::FACIAL, paths->fecialPath},
                                                       {Type::ACTION, paths->actionPath},
                                                       {Type::POSTURE, paths->posturePath},
                                                       {Type::CHANGED_ARM, paths->armPattern}};
  for (const auto& [type, path] : parts) {
    if (!path.empty()) EmotePlayerBase::PlayTimeLineByOrderType(emotePlayer, type, path);
  }
}

void CharacterManager::WaitMotion() {
  EmotePlayerBase::PlayTimeLineByOrderType(emotePlayer, Type::WAIT, "wait_action");
}

void CharacterManager::SetupLipSync() {
  // An earlier wait is stopped first, so that only the newest one assigns the audio source.
  coLipSync.Stop();
  coLipSync = StartCoroutine(LipSync());
}

Step CharacterManager::LipSync() {
  if (!emoteLipSynch) co_return;
  co_await While([] { return Sound::Manager::IsLoadVoice(); });
  // The lip sync is tested again because UnloadCharacter may have cleared it during the wait.
  if (const Ref<AudioSource> voice = Sound::Manager::CurrentVoiceSource(); voice && emoteLipSynch)
    emoteLipSynch->audioSource = voice;
}

void CharacterManager::ResetButtonListener() {
  SetButtonListener(buttonChara, {this, &CharacterManager::Click}, true);
}

void CharacterManager::Click() {
  // The action may replace the listener; it is taken before it runs.
  if (Action<> action = std::exchange(onClick, nullptr)) action();
}

void CharacterManager::OnDestroy() {
  onClick = nullptr;
  UIBase::OnDestroy();
}

}  // namespace TAVRO::LoginBonus::Character

namespace TAVRO::LoginBonus {

void VoiceManager::PlayVoice(const std::string& fileName, bool isOverlap) {
  // The running voice stops even when `fileName` is empty, so a message without a voice silences
  // the one before.
  if (isPlayVoice()) Sound::Manager::StopVoice();
  if (!fileName.empty()) Sound::Manager::PlayVoice(fileName, isOverlap);
}

bool VoiceManager::isPlayVoice() { return Sound::Manager::isPlayVoice(); }

}  // namespace TAVRO::LoginBonus
