#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/widgets/button.h"
#include "net/enums/home.h"

namespace OrbisUtil::Emote {
class EmotePlayer;
class LipSyncControl;
}  // namespace OrbisUtil::Emote

namespace TAVRO::Home {

/// The character who stands on the home screen and talks in the home's message boxes. What he says
/// comes from his home reaction table: each trigger ("login", "tap_chara", "placed", ...) has rows
/// whose condition (time of day, birthdays, bond level, what waits in the apps) decides which lines
/// he may say.
class HomeCharacter : public UIBase {
 public:
  /// How long a line stays once typed, unless the player taps on.
  static constexpr float kLineHoldSeconds = 3;

  void Initialize();
  /// Loads the puppet of the character and his reaction table; shows him when `bActive`.
  Step LoadCharacter(int charaId, bool bActive);
  /// Shows or hides the puppet at once.
  void SetActiveCharacter(bool active);
  /// He comes back after being away: the puppet fades in over `fadeTime` seconds.
  Step PlayAppearCharacterProc(float fadeTime);
  int CharacterId() const { return characterId; }
  /// His name in the player's language; empty before he is loaded.
  std::string CharacterName() const;

  /// The home is shown: the start reactions run, then he greets the player.
  void Enter();
  /// The greeting of an entry: "returned_and_chara" when he has just come back, else "login" on
  /// the first entry since the game started and "returned" afterwards. From here he listens.
  void PlayStartAnimation(bool isReturnChara);
  /// The idle line, "placed"; with `check_playing_reaction` not while he speaks.
  void PlayLeaveOperateAnimation(bool check_playing_reaction);
  /// The player launched an app from the home: "exe_app", whose rows may name the app.
  void PlayExecuteAppReaction(Network::HomeIcon app, bool check_playing_reaction);
  /// He may react now: he is shown and, with `check_playing_reaction`, not speaking.
  bool IsPlayReaction(bool check_playing_reaction) const;
  /// The home is left: no more lines.
  void Leave();
  /// A line is being typed or held.
  bool IsSpeaking() const { return speaking; }
  /// The voice source the puppet's mouth follows; none between lines.
  OptionalRef<AudioSource> LipSyncSource() const;
  /// Says a line of the trigger, breaking off what he was saying. Nothing when no row fits.
  void React(std::string reaction);
  /// The same, until the line has been said.
  Step Play(std::string reaction);
  /// The voice id of the line to say for the trigger; "" when no row fits now.
  std::string SearchReactionData(const std::string& key);
  /// The trigger last reacted to.
  const std::string& LastReaction() const { return lastReaction; }
  /// The voice id of the line said last; "" once the repetition rule has spent it.
  const std::string& PlayedMessageID() const { return playedMessageID; }
  /// Runs first on every tap on him, before he decides whether to answer.
  Action<> ButtonSubAction;

 private:
  void OnTap();
  void PlayMessage(const std::string& messageID);
  Step Speak(std::string line);
  /// The mouth follows the voice once it plays.
  Step SetLipSync();

  Ref<Button> charaButton;
  OptionalRef<OrbisUtil::Emote::EmotePlayer> emotePlayer;
  OptionalRef<OrbisUtil::Emote::LipSyncControl> lipSynch;
  int characterId = -1;
  bool entered = false;
  bool speaking = false;
  bool isActiveCharacter = false;
  std::string lastReaction;
  std::string playedMessageID;
  FIELDS(HomeCharacter, charaButton, emotePlayer, lipSynch)
};

}  // namespace TAVRO::Home
