#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/still/still_util.h"
#include "core/behaviour/behaviour_base.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/widgets/button.h"
#include "home/csv/home_csv_manager.h"
#include "net/enums/card.h"

namespace OrbisUtil::Emote {
class EmotePlayer;
class LipSyncControl;
}  // namespace OrbisUtil::Emote

namespace TAVRO::SceneHome::Character {

/// The character of the home screen, in one of three kinds chosen by the player's dress-up set: a
/// puppet standing on the home, a still picture that is the home's background, or a moving still
/// of a card that loops its animations and moves its lips while he speaks. Whatever the kind, he
/// speaks the lines of his home reaction table: each trigger ("login", "tap_chara", "placed", ...)
/// has rows whose condition (time of day, birthdays, bond level, what waits in the apps) decides
/// which lines he may say, in the home's message boxes.
///
/// The static members act on the live component and do nothing (or answer false or "") while
/// there is none.
class CharacterManager : public BehaviourBase {
 public:
  using AnimationKind = Util::Still::StillUtil::AnimationKind;
  /// The puppet is drawn through a square texture of this side.
  static constexpr int kRenderTextureSize = 2048;

  static Ref<CharacterManager> Instance();

  // The kinds.
  static bool IsStill();
  static bool IsMovieStill();
  /// Loads the puppet of the character and his reaction table; shows him when `bActive`.
  static Step LoadCharacter(int charaId, bool bActive);
  /// He is the home's still picture, which the home view draws; he only speaks.
  static Step SetStill(int charaId);
  /// He is the moving still of the card: its picture number and animations come from `stillType`,
  /// his lines from the still's own table.
  static Step LoadCharaStill(std::string cardCode, Network::MovieStillType stillType, int charaId,
                             std::string collectionCode);
  /// Releases the moving still's pictures, of the number that was loaded.
  static Step UnloadStillCharacter();
  /// Unloads the puppet's data.
  static void UnloadCharacter();
  /// Shows or hides him at once.
  static void ActiveCharacter(bool active);
  /// He comes back after being away, fading in over `fadeTime` seconds.
  static Step PlayAppearCharacterProc(float fadeTime);
  static void EnableButton(bool enable);
  /// Runs first on each tap on him, before he decides whether to answer; the home uses it to turn
  /// a message's page.
  static void ButtonSubAction(Action<> action);
  /// His name in the player's language; "" before he is loaded or while the character store
  /// does not know him.
  static std::string CharacterName();
  static int CharacterId();

  // The reactions.
  /// The greeting of an entry: "returned_and_chara" when he has just come back, else "login" on
  /// the first entry since the game started and "returned" afterwards.
  static void PlayStartAnimation(bool isReturnChara);
  static void PlayTouchedCharaAnimation(bool check_playing_reaction);
  /// The idle line, "placed".
  static void PlayLeaveOperateAnimation(bool check_playing_reaction);
  static void PlayUninstallAppAnimation(bool check_playing_reaction);
  static void PlayReinstallAppAnimation(bool check_playing_reaction);
  /// The player launched an app from the home: "exe_app", whose rows may name the app.
  static void PlayExecuteAppReaction(bool check_playing_reaction);
  /// A voice plays or the home's message box is drawing a line.
  static bool IsPlayingReaction();
  /// The uninstall waits for his word: always, but for a moving still only when it had a
  /// "deleted_app" line to say.
  static bool IsPlayUninstallAppAnimation();
  /// He may react now: he is shown (or a still) and, with `check_playing_reaction`, silent.
  bool IsPlayReaction(bool check_playing_reaction) const;

  /// The voice id of the line to say for the trigger; "" when no row fits now.
  std::string SearchReactionData(const std::string& key);
  /// The moving still's row to say for the trigger; none when no row fits now.
  const CSV::MovieStillConditionData* SearchMovieStillReactionData(const std::string& key);

  /// The moving still's animations in turn for ever, closing the home's messages at each change
  /// of animation; a lone Wait simply loops.
  Step MovieStillAnim(Ref<Util::Still::StillSkeleton> chara, std::vector<AnimationKind> animes);
  /// Each frame, the moving still's lips follow the voice while no action plays.
  Step StillLip();

  /// The voice source the puppet's mouth follows; none before his first line.
  OptionalRef<AudioSource> LipSyncSource() const;
  /// Key of the last line said: its voice id, for a moving still its row id and voice id; "" once
  /// the repetition rule has spent it.
  const std::string& PlayedMessageID() const { return playedMessageID; }
  /// The trigger last asked of him, whether or not a row fitted.
  const std::string& LastReaction() const { return lastReaction; }
  const std::string& LastVoiceId() const { return lastVoiceId; }
  const std::string& LastMovieStillReactionType() const { return lastMovieStillReactionType; }
  /// The moving still's card, or none.
  const std::optional<std::string>& PreStillCardCode() const { return preStillCardCode; }
  /// The picture number of the moving still shown, which its unloading names.
  int StillImageNo() const { return stillImageNo; }
  AnimationKind CurrentMovieStillAnimation() const { return currentMovieStillAnimation; }
  bool IsActiveCharacter() const { return isActiveCharacter; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step _LoadCharacter(int charaId, bool bActive);
  Step _SetStill(int charaId);
  Step _LoadCharaStill(std::string cardCode, Network::MovieStillType stillType, int charaId,
                       std::string collectionCode);
  Step _UnloadStillCharacter();
  Step _PlayAppearCharacterProc(float fadeTime);
  void _ActiveCharacter(bool active);
  /// Stops the moving still's loops and forgets them.
  void StopStillLoops();
  void SetStillAlpha(float alpha);
  /// Shows the puppet's light for a puppet only.
  void ShowPuppetLight(bool shown);
  Ref<OrbisUtil::Emote::EmotePlayer> MakePuppet();

  void OnTap();
  /// Says a line of the trigger unless `check_playing_reaction` finds him busy.
  void PlayReaction(CSV::HomeCsvManager::ReactionType type, bool check_playing_reaction);
  void PlayMessage(const std::string& messageID);
  void PlayMovieStillMessage(const CSV::MovieStillConditionData* message,
                             const std::string& reactionType);
  /// Stops the voice and frees the bundle of the one said before.
  void ReleaseLastVoice();
  void PlayVoice(const std::string& voiceId);
  /// The line in a fresh message box, paged to fit.
  void ShowLine(const std::string& line);
  Step SetLipSync();

  Ref<Transform> characterPos;
  OptionalRef<GameObject> emotePlayerTemplate;
  /// The light behind the puppet, which a still or a moving still does without.
  OptionalRef<GameObject> puppetLight;
  OptionalRef<Util::Still::StillObjL> moveStillObj;
  OptionalRef<Util::Still::ImageStillObjL> ImageStillObj;
  Ref<Button> button;
  OptionalRef<OrbisUtil::Emote::EmotePlayer> emotePlayer;
  OptionalRef<OrbisUtil::Emote::LipSyncControl> emoteLipsynch;
  std::optional<std::string> preStillCardCode;
  int stillImageNo = 0;
  Coroutine lipLoop;
  Coroutine animationLoop;
  std::string lastMovieStillReactionType;
  AnimationKind currentMovieStillAnimation = AnimationKind::Wait;
  std::string lastVoiceId;
  bool isStill = false;
  bool isMovieStill = false;
  Action<> buttonSubAction;
  bool isActiveCharacter = false;
  int characterId = -1;
  std::string playedMessageID;
  std::string lastReaction;
  FIELDS(CharacterManager, characterPos, emotePlayerTemplate, puppetLight, moveStillObj,
         ImageStillObj, button, emotePlayer, emoteLipsynch)
};

}  // namespace TAVRO::SceneHome::Character
