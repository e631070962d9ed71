#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/emote/emote_player.h"
#include "content/emote/emote_player_base.h"
#include "touch/character/return_present_action_info.h"
#include "touch/reaction/touch_names.h"

namespace TAVRO::SceneTouch::Character {

namespace Collider {
class ColliderControl;
}

/// The character's bond as the visit starts.
struct RelationAllInfo {
  int relationLevel = 0;
  float relationGaugeValue = 0;
  int needRelationValue = 0;
};

/// The outcome of one reaction: its points, its lines (empty ones left out) and its grade.
struct ReActionResultParam {
  int upeerRelationValue = 0;
  std::vector<std::string> reactionStr;
  ReactionResult resultType = ReactionResult::NONE;
};

/// Opens and shuts the puppet's mouth while the message box types the character's lines. The touch
/// character adds it to itself: layouts know the puppet's own lip sync by this class's bare name.
class LipSyncControl : public BehaviourBase {
 public:
  NESTED_ENUM(AutoLipSynchStatus, WAIT = 0, EXE = 1)

  void Initialize(const Ref<OrbisUtil::Emote::LipSyncControl>& control, float autoLipAreaSize,
                  float autoLipSynchSpeed);
  void SetWordNum(int wordNum);
  void SetActiveAutoLipSynch(bool flag);

 protected:
  void Update() override;

 private:
  Weak<OrbisUtil::Emote::LipSyncControl> lipSync;
  bool isWord = false;
  int wordNum = 0;
  AutoLipSynchStatus autoLipSynchStatus = AutoLipSynchStatus::WAIT;
};

/// Makes the puppet and loads the character's built-in collider set.
class TouchLoader : public BehaviourBase {
 public:
  static constexpr std::string_view PathFormatCollider = "Touch/collider/ch{0:03}";

  static Ref<OrbisUtil::Emote::EmotePlayer> CreateEmotePlayerObj(const Ref<Transform>& parent);
  /// Hands the set, or none when the character has no template, to `loaded`.
  static Step LoadCharacterCollider(int charaId, Ref<Transform> parent,
                                    Action<Ref<Collider::ColliderControl>> loaded);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  OptionalRef<OrbisUtil::Emote::EmotePlayer> emotePlayerTemplate;
  FIELDS(TouchLoader, emotePlayerTemplate)
};

/// The character the player touches: the puppet in its texture, the body colliders over it, the
/// item preferences, and the reaction to each input.
class TouchCharacter : public OrbisUtil::Emote::EmotePlayerBase {
 public:
  static constexpr float AutoLipAreaSize = 11;
  static constexpr float AutoLipSynchSpeed = 0.13f;
  static constexpr int kRenderTextureSide = 2048;
  static constexpr int kPuppetLayer = 20;

  static Ref<TouchCharacter> Instance();

  Step Initialize(int chara_id, RelationAllInfo relationInfo);
  ReActionResultParam ReAction(const InputAllInfo& info);
  void SetFirstWordsAndMotions();
  /// Four labels: facial, action, posture and arm change; any other count plays nothing.
  void SetMotion(const std::vector<std::string>& motion);
  void ResetReaction();
  /// The lines, motions and voices of the pending present.
  struct PresentReaction {
    std::vector<std::string> words;
    std::vector<std::string> motions;
    std::vector<std::string> voicePaths;
  };
  PresentReaction ReturnPresentReaction() const;
  std::string GetTimeLineLabel(TimelineType type) const;
  void SetWordNum(int wordNum);
  void SetActiveColliderParts(int type, bool enable);
  void SetActiveHighTouchCollider(bool active);
  void PlayHighTouchFx();
  void StopHighTouchFx();
  void UpdateRelationLevel(int level) { relationInfo.relationLevel = level; }
  void SetRelationGaugeValue(float value) { relationInfo.relationGaugeValue = value; }
  void UnLoad();

  const RelationAllInfo& GetRelationAllInfo() const { return relationInfo; }
  const ReturnPresentActionInfo& GetReturnPresentActionInfo() const {
    return returnPresentActionInfo;
  }
  void SetReturnPresentActionInfo(const ReturnPresentActionInfo& info) {
    returnPresentActionInfo = info;
  }
  Ref<Collider::ColliderControl> PlayerCollider() const { return playerTouchColliders; }
  Ref<OrbisUtil::Emote::EmotePlayer> Puppet() const { return emoteCharacter; }
  const std::map<std::string, ItemPreference>& ItemPreferencesFromItemCode() const {
    return itemPreferencesFromItemCode;
  }
  bool IsReturnPresent() const { return isReturnPresent; }
  void SetIsReturnPresent(bool present) { isReturnPresent = present; }

  /// The names that result and preference cells of the character's tables may hold. They never
  /// change, so they are made at first use rather than refilled by every Initialize.
  static const std::map<std::string, ReactionResult>& ReactionResults();
  static const std::map<std::string, ItemPreference>& ItemPreferencesFromTableString();

  /// Item code to preference, from the rows of the character's preference table. A code cell
  /// with '@' holds one code per language.
  static std::map<std::string, ItemPreference> ReadItemPreferences(
      const std::vector<std::vector<std::string>>& rows);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnCollidersLoaded(Ref<Collider::ColliderControl> colliders);
  int TouchTypeOf(int chara_id) const;

  RelationAllInfo relationInfo;
  ReturnPresentActionInfo returnPresentActionInfo;
  std::map<std::string, ItemPreference> itemPreferencesFromItemCode;
  OptionalRef<Transform> charaPosObj;
  Ref<LipSyncControl> lipSyncControl;
  Ref<OrbisUtil::Emote::EmotePlayer> emoteCharacter;
  Ref<Collider::ColliderControl> playerTouchColliders;
  bool isReturnPresent = false;
  bool isEnableHighTouchLeft = false;
  bool isEnableHighTouchRight = false;
  int variant = 0;
  FIELDS(TouchCharacter, charaPosObj)
};

}  // namespace TAVRO::SceneTouch::Character
