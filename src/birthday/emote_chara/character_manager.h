#pragma once

#include <map>
#include <vector>

#include "content/emote/emote_player_base.h"
#include "core/behaviour/behaviour_base.h"
#include "core/ui/ui_base.h"

namespace TAVRO::SceneBirthday::EmoteChara {

/// The characters of the birthday table, each a puppet loaded once, who take turns in ascending
/// id to congratulate the player: a motion, a voice and words typed into the screen's box; a tap
/// on the character after the words moves on to the next. The turn can be suspended and resumed
/// where it stopped.
class CharacterManager : public BehaviourBase {
 public:
  using EmotePlayer = OrbisUtil::Emote::EmotePlayer;
  static constexpr float FadeTime = 0.25f;
  static constexpr int kRenderTextureSide = 2048;
  /// The set motion a character returns to once his turn is over.
  static constexpr std::string_view kIdleMotion = "通常待機";
  static constexpr float kIdleSecondsBeforeHidden = 3;

  static Step LoadCharacter();
  static void Init();
  static void StartPlayCharaActionAndWords();
  static void StopPlayCharaActionAndWords();
  static Ref<CharacterManager> Instance();

  /// The character who speaks now; 0 before any has loaded.
  int ShownCharaId() const { return shownId; }
  const std::vector<int>& LoadedCharaIDs() const { return loadedCharaIDs; }
  /// While the screen is covered, the turns wait where they stopped.
  bool IsSuspended() const { return isStopCharaActionCoroutine; }
  Ref<EmotePlayer> PuppetOf(int charaId) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step LoadAll();
  Step LoadStart(Ref<GameObject> copy, int id);
  void Bind();
  Step _PlayCharaActionAndWords();
  Step WhileSuspended();
  void PlayEmoteCharaAnim(const std::string& motionKey);
  std::vector<Action<>> GetMsgBeginEvents(int charaID);
  static Step SetLipSynch(Ref<CharacterManager> self, int charaID);
  Step FadeInChara(Ref<EmotePlayer> player, float fadeTime);
  Step FadeOutChara(Ref<EmotePlayer> player, float fadeTime);
  Step FadeOutAfter(Ref<EmotePlayer> player);
  Step WaitAfterMessageEnd();
  void OnTapChara();
  bool IsTouch();

  OptionalRef<GameObject> characterPrefab;
  OptionalRef<Transform> characterPos;
  OptionalRef<Button> charaButton;
  std::map<int, Ref<EmotePlayer>> emotePlayers;
  std::map<int, Ref<OrbisUtil::Emote::LipSyncControl>> lipSynchs;
  std::vector<int> loadedCharaIDs;
  int loadEndCount = 0;
  Ref<EmotePlayer> shownPlayer;
  int shownId = 0;
  size_t shownPosition = 0;
  Coroutine drawMessageProc;
  bool isPlayingMessage = false;
  bool isCharaTap = false;
  bool isCharaTap_OnWaitAfterMessageEnd = false;
  bool isWaitingForTap = false;
  bool isStopCharaActionCoroutine = false;
  bool isInitialized = false;
  Coroutine coPlayCharaActionAndWords;
  FIELDS(CharacterManager, characterPrefab, characterPos, charaButton)
};

}  // namespace TAVRO::SceneBirthday::EmoteChara
