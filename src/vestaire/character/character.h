#pragma once

#include <optional>
#include <string>

#include "content/emote/emote_player_base.h"
#include "content/still/still_util.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneVestaire::Character {

/// The character of the dress-up screen, shown in one of three ways: his puppet in the chosen
/// costume, a card's moving still, or nothing while a plain still is the background. Exactly one
/// shows at a time. The static members act on the live component and do nothing without one.
class Character : public BehaviourBase {
 public:
  using EmotePlayer = OrbisUtil::Emote::EmotePlayer;
  /// The puppet draws through a square texture of this side.
  static constexpr int kRenderTextureSize = 2048;

  static Ref<Character> instance();
  static void LoadCharacterProc(int charaId, int costumeId);
  static void LoadStillProc(int charaId, int stillId);
  static void LoadMovieStillProc(int charaId, int stillId);
  /// Only remembers the costume, for a still that is later left.
  static void setCostumeId(int costumeId);
  /// Plays the set motion of the line on the puppet; nothing when his motion table lacks it.
  static void SetMotion(const std::string& motionID);
  /// Binds his mouth to the voice once it has loaded.
  static void SetLipSynch();
  static void PlayScaleUp();
  static void PlayScaleDown();
  /// A still or moving still is loading.
  static bool IsLoading();
  static int charactorID();
  static int costumeID();
  static Ref<EmotePlayer> emotePlayer();

  /// What is needed to share the moving still shown.
  struct MovieStillData {
    std::string cardCode;
    int imageNo = -1;
    bool isMovieStill = false;
  };
  static MovieStillData GetMovieStillData();
  /// Puts the moving still's plain picture in place of the animated one, or back.
  static Step MovieStillChangeImage(bool isImage);

  /// The zoom clips, played around the full-screen view.
  static constexpr std::string_view kScaleUpClip = "Chara_Scale_Up";
  static constexpr std::string_view kScaleDownClip = "Chara_Scale_Down";

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step _LoadCharacter();
  Step _LoadEmoteCharacter();
  Step _LoadStill();
  Step _LoadMovieStill();
  Step StillLip();
  Step PlayScaleUpProc();
  Step PlayScaleDownProc();
  Step PlayScaleProc(std::string clip);
  Step _SetLipSynch();
  void StartLoad(Step step);
  void DestroyPuppet();
  void StopStillSteps();
  /// Handed the card by value: it runs on the persistent host after this component is gone.
  static Step UnloadMovieStill(std::optional<std::string> cardCode, int imageNo);
  std::string CardCodeOf(int collectionId) const;

  OptionalRef<GameObject> puppetTemplate;
  OptionalRef<engine::Animation> animCharaScale;
  OptionalRef<Transform> parentCharacter;
  OptionalRef<Util::Still::StillObjL> moveStillObj;
  OptionalRef<Util::Still::ImageStillObjL> ImageStillObj;
  OptionalRef<EmotePlayer> player;
  OptionalRef<OrbisUtil::Emote::LipSyncControl> lipSynch;

  int characterId = -1;
  int costumeId = -1;
  int movieStillId = -1;
  int movieStillImageNo = -1;
  bool bStill = false;
  std::optional<std::string> preCardCode;
  Coroutine StillLipStep;
  Coroutine StillAnimStep;
  Coroutine loadStep;
  bool bLoading = false;
  FIELDS(Character, puppetTemplate, animCharaScale, parentCharacter, moveStillObj, ImageStillObj)
};

}  // namespace TAVRO::SceneVestaire::Character
