#pragma once

#include <string>
#include <vector>

#include "content/emote/emote_player.h"
#include "core/behaviour/behaviour_base.h"
#include "engine/bundle/bundle.h"

namespace OrbisUtil::Emote {

/// How the game plays its puppets: the main slots hold the expression (1), the posture (2) and the
/// arm (3); difference slot 1 holds the idle loop and 2 a gesture. Arms switch by labels formed
/// from the pattern shown and the pattern wanted. Every operation does nothing for a null player.
class EmotePlayerBase : public BehaviourBase {
 public:
  NESTED_ENUM(TimelineType, FACIAL = 0, POSTURE = 1, CHANGED_ARM = 2, WAIT = 3, ACTION = 4)
  NESTED_ENUM(ChangeArmPattern, A = 0, B = 1, C = 2, D = 3, E = 4, Invalid = -1)

  static constexpr ChangeArmPattern DefaultChangeArmPattern = ChangeArmPattern::A;
  static constexpr std::string_view DefaultChangeArmMotion = "腕切替_default";
  static constexpr std::string_view FormatChangeArmMotion = "腕切替_{0}to{1}";
  static constexpr std::string_view DefaultWaitMotion = "待機ループ04";
  static constexpr float LipSynchSampleDynamicRange = 0.2f;
  static constexpr float LipSynchSampleGamma = 3.0f;
  static constexpr float LipSynchSmoothingRate = 0.15f;
  static constexpr float LipSynchVariableRange = 6.0f;

  /// Gives the player's initialised flag.
  static bool LoadEmoteCharacterData(const Ref<EmotePlayer>& player,
                                     const Ref<TAVRO::Rig::RigData>& data);
  /// Loads the named puppet from the bundle; false when the bundle lacks it.
  static StepOf<bool> LoadAsyncEmoteCharacterData(Ref<EmotePlayer> player, std::string filePath,
                                                  Ref<engine::Bundle> bundle);
  static Ref<EmotePlayer> CreateEmoteCharacterObject(const Ref<Transform>& parent,
                                                     const std::string& objName,
                                                     const Ref<TAVRO::Rig::RigData>& data);
  static StepOf<Ref<EmotePlayer>> CreateAsyncEmoteCharacterObject(Ref<Transform> parent,
                                                                  std::string objName,
                                                                  std::string filePath,
                                                                  Ref<engine::Bundle> bundle);
  static void UnLoadEmoteCharacterData(const Ref<EmotePlayer>& player);
  static bool ChangeTexture(const Ref<EmotePlayer>& player, const Ref<TAVRO::Rig::RigData>& data);
  static StepOf<bool> AsyncChangeTexture(Ref<EmotePlayer> player, std::string filePath,
                                         Ref<engine::Bundle> bundle);

  static std::vector<std::string> GetMainTimelineList(const Ref<EmotePlayer>& player);
  static std::vector<std::string> GetDiffTimelineList(const Ref<EmotePlayer>& player);
  /// `index` runs from 1 to 3; `replay` starts a label that the slot holds again.
  static void PlayMainTimeLine(const Ref<EmotePlayer>& player, const std::string& playName,
                               int index, bool replay);
  /// `index` runs from 1 to 6.
  static void PlayDiffTimeLine(const Ref<EmotePlayer>& player, const std::string& playName,
                               int index, bool replay);
  static void PlayTimeLineByOrderType(const Ref<EmotePlayer>& player, TimelineType type,
                                      const std::string& timeline);
  static std::string GetMainTimeLineLabel(const Ref<EmotePlayer>& player, int index);
  static std::string GetDiffTimeLineLabel(const Ref<EmotePlayer>& player, int index);
  static std::string GetTimeLineByOrderType(const Ref<EmotePlayer>& player, TimelineType type);
  /// The arm pattern that the arm slot shows; empty when it shows none.
  static std::string GetPrevChangeArmPattern(const Ref<EmotePlayer>& player);
  static void RefleshTimelines(const Ref<EmotePlayer>& player);

  static void SetDrawRenderTexture(const Ref<EmotePlayer>& player, bool flg);
  static void SetRenderTextureSize(const Ref<EmotePlayer>& player, int width, int height);
  static void SetBillboardInfo(const Ref<EmotePlayer>& player, const Ref<Component>& camera);
  static Ref<LipSyncControl> SetLipSynchInfo(const Ref<EmotePlayer>& player,
                                             const Ref<AudioSource>& audioSource,
                                             const Ref<Transform>& audioTransform);
  static void SetLipSynchInfo(const Ref<LipSyncControl>& control);

  class TweenEmoteTextureAlpha;
  /// Fades the whole puppet to `to`; a duration of 0 or less sets it at once.
  static void TweenAlpha(const Ref<EmotePlayer>& player, float to, float duration, float delay);
};

}  // namespace OrbisUtil::Emote
