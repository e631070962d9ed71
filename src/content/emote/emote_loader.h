#pragma once

#include <string>

#include "content/emote/emote_player_base.h"

namespace TAVRO::Emote {

/// Loads a character's puppet from its bundle: "emote/chara005" holds "ch0050001", the puppet of
/// character 5 in body type 1.
class Loader : public OrbisUtil::Emote::EmotePlayerBase {
 public:
  using EmotePlayer = OrbisUtil::Emote::EmotePlayer;

  static std::string BundleNameOf(int charaId);
  static std::string AssetPathOf(int charaId, int bodyType);
  /// The built-in copy: "Bundle/emote/chara005/0001/ch0050001".
  static std::string ResourcePathOf(int charaId, int bodyType);

  /// Then, when asked, plays the default idle and arm.
  static Step LoadCharacter(Ref<EmotePlayer> player, int charaId, int bodyType,
                            bool setDefaultWaitAction, bool setDefaultArmMotion, std::string tag);
  /// The costume code splits as the dress-up sets split it.
  static Step LoadCharacterByCollectionData(Ref<EmotePlayer> player, int charaId,
                                            std::string costumeCode, std::string tag);
  /// In the costume the player dressed the character in; nothing without one.
  static Step LoadCharacterByCollectionData(Ref<EmotePlayer> player, int charaId);
  static void UnloadCharacter(int charaId);
  /// False when the bundle or the puppet cannot be loaded. Without a tag it takes the home's while
  /// the home is the current scene.
  static StepOf<bool> LoadFromAssetbundle(Ref<EmotePlayer> player, int charaId, int bodyType,
                                          std::string tag);
  /// False when the game has no such puppet built in.
  static StepOf<bool> LoadFromResources(Ref<EmotePlayer> player, int charaId, int bodyType);
};

}  // namespace TAVRO::Emote
