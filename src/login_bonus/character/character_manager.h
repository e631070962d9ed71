#pragma once

#include "content/emote/emote_player_base.h"
#include "core/ui/ui_base.h"
#include "data/dressup/dressup_set_manager.h"
#include "net/records/login_bonus.h"

namespace TAVRO::LoginBonus::Character {

/// The one puppet of the login bonus scene: loaded per bonus in the bonus's costume, with its
/// motions, its mouth following the voice, and a tap on it that runs one action once.
class CharacterManager : public UIBase {
 public:
  using EmotePlayer = OrbisUtil::Emote::EmotePlayer;
  /// The side of the texture the puppet is drawn into.
  static constexpr int kRenderTextureSide = 2048;

  /// Without dress-up data nothing loads.
  Step Load(Shared<Data::DressupSetData> dressupSetData,
            Shared<Network::Response::LoginBonus::List> data, bool isActive);
  /// `costumeID` is a master collection; below 1, or one the master lacks, loads the character's
  /// own dress-up set.
  Step Load(int charaId, int costumeID, bool isActive);
  void UnloadCharacter();
  void ActiveCharacter(bool active);
  void PlayMotion(int charaId, int motionType);
  void WaitMotion();
  /// Binds the mouth to the voice that plays now, once it has loaded.
  void SetupLipSync();
  void OnClick(Action<> action) { onClick = std::move(action); }
  void ResetButtonListener();
  void Click();

  Ref<EmotePlayer> Puppet() const { return emotePlayer; }

 protected:
  void OnDestroy() override;

 private:
  Step LipSync();

  OptionalRef<GameObject> characterPrefab;
  OptionalRef<Transform> rectTransPos;
  OptionalRef<Button> buttonChara;
  OptionalRef<EmotePlayer> emotePlayer;
  bool isActiveCharacter = false;
  OptionalRef<OrbisUtil::Emote::LipSyncControl> emoteLipSynch;
  Coroutine coLipSync;
  Action<> onClick;
  FIELDS(CharacterManager, characterPrefab, rectTransPos, buttonChara)
};

}  // namespace TAVRO::LoginBonus::Character

namespace TAVRO::LoginBonus {

/// Voice lines of the bonus messages: each cuts off the one before.
class VoiceManager {
 public:
  static void PlayVoice(const std::string& fileName, bool isOverlap);
  static bool isPlayVoice();
};

}  // namespace TAVRO::LoginBonus
