/*
 * Creates puppets, loads or swaps their rigs, and plays timelines on them by purpose rather than
 * by slot. Slot numbers count from 1 here and are lowered by one on the way to the player, whose
 * arrays count from 0. Nothing is remembered between calls: the arm a puppet holds is read back
 * from the label in its arm slot, so an arm switch depends on what was played there before.
 * Loading a rig empties the slots, so timelines are played after a load.
 */
#include "content/emote/emote_player_base.h"

#include "engine/anim/tween.h"

namespace OrbisUtil::Emote {
namespace {

using TAVRO::Rig::RigData;
// A main slot, the one after expression (1) and posture (2). The wait and action slots below
// number the difference timelines instead, so the equal-looking numbers never collide.
constexpr int kArmSlot = 3;
constexpr int kWaitSlot = 1;
constexpr int kActionSlot = 2;

// From A to B this gives "腕切替_AtoB". The arm reached has to stay the last character of the label,
// since GetPrevChangeArmPattern reads it from there.
std::string ArmSwitch(std::string_view from, std::string_view to) {
  return Replace(Replace(EmotePlayerBase::FormatChangeArmMotion, "{0}", from), "{1}", to);
}

// Invalid is the enumeration's marker for no pattern, not an arm. Taken as one, it would put
// "腕切替_AtoInvalid" in the arm slot: that label names no pattern, so the pattern shown would read
// as none and no later arm switch would play until the default arm is set again.
bool IsArmPattern(std::string_view name) {
  for (const auto pattern : EnumValues<EmotePlayerBase::ChangeArmPattern>()) {
    if (pattern != EmotePlayerBase::ChangeArmPattern::Invalid && EnumName(pattern) == name)
      return true;
  }
  return false;
}

}  // namespace

// Fades a puppet by writing the tween's value into the alpha of the player's tint; the tint's
// colour is left alone. It sits on the player's own object, where Show looks the player up.
class EmotePlayerBase::TweenEmoteTextureAlpha
    : public TweenBetween<EmotePlayerBase::TweenEmoteTextureAlpha, float> {
 private:
  void Show() override {
    if (const Ref<EmotePlayer> player = GetComponent<EmotePlayer>()) player->tint.a = value;
  }
};

COMPONENT(EmotePlayerBase::TweenEmoteTextureAlpha)

bool EmotePlayerBase::LoadEmoteCharacterData(const Ref<EmotePlayer>& player,
                                             const Ref<RigData>& data) {
  // Null data is passed on to LoadData, which then leaves the player without a rig and returns
  // false.
  return player && player->LoadData(data);
}

// Unlike the immediate load, this leaves the player and its present rig untouched when the bundle
// yields no data, because LoadData is then not reached.
StepOf<bool> EmotePlayerBase::LoadAsyncEmoteCharacterData(Ref<EmotePlayer> player,
                                                          std::string filePath,
                                                          Ref<engine::Bundle> bundle) {
  if (!player || !bundle) co_return false;
  const Ref<engine::AssetRequest> request = bundle->LoadAssetAsync(filePath, &typeid(RigData));
  co_await request;
  const Ref<RigData> data = request->GetAsset<RigData>();
  // False too when the data would not load: true would report a failed load as a success, and a
  // caller that made the object for it would keep a puppet with nothing to show.
  co_return data&& player && player->LoadData(data);
}

// The object has to exist before the rig can be loaded into it, so a failed load destroys it again
// and no empty puppet stays under the parent.
Ref<EmotePlayer> EmotePlayerBase::CreateEmoteCharacterObject(const Ref<Transform>& parent,
                                                             const std::string& objName,
                                                             const Ref<RigData>& data) {
  if (!parent) return nullptr;
  const Ref<EmotePlayer> player = GameObject::Create(objName, parent)->AddComponent<EmotePlayer>();
  if (player->LoadData(data)) return player;
  Destroy(player->gameObject());
  return nullptr;
}

StepOf<Ref<EmotePlayer>> EmotePlayerBase::CreateAsyncEmoteCharacterObject(
    Ref<Transform> parent, std::string objName, std::string filePath, Ref<engine::Bundle> bundle) {
  if (!parent) co_return nullptr;
  const Ref<EmotePlayer> player = GameObject::Create(objName, parent)->AddComponent<EmotePlayer>();
  if (co_await LoadAsyncEmoteCharacterData(player, filePath, bundle)) co_return player;
  // The player may have been destroyed during the wait, for instance together with its parent, and
  // then there is nothing left to remove.
  if (player) Destroy(player->gameObject());
  co_return nullptr;
}

void EmotePlayerBase::UnLoadEmoteCharacterData(const Ref<EmotePlayer>& player) {
  if (player) player->UnloadData();
}

// The old rig goes first and is not brought back: if the new data does not load, the player stays
// empty.
bool EmotePlayerBase::ChangeTexture(const Ref<EmotePlayer>& player, const Ref<RigData>& data) {
  if (player && player->initialized()) player->UnloadData();
  return LoadEmoteCharacterData(player, data);
}

StepOf<bool> EmotePlayerBase::AsyncChangeTexture(Ref<EmotePlayer> player, std::string filePath,
                                                 Ref<engine::Bundle> bundle) {
  // Unloading comes before the wait, so the player has no rig while the new one loads.
  if (player && player->initialized()) player->UnloadData();
  co_return co_await LoadAsyncEmoteCharacterData(player, filePath, bundle);
}

std::vector<std::string> EmotePlayerBase::GetMainTimelineList(const Ref<EmotePlayer>& player) {
  return player ? player->mainTimelineLabels() : std::vector<std::string>();
}

std::vector<std::string> EmotePlayerBase::GetDiffTimelineList(const Ref<EmotePlayer>& player) {
  return player ? player->diffTimelineLabels() : std::vector<std::string>();
}

void EmotePlayerBase::PlayMainTimeLine(const Ref<EmotePlayer>& player, const std::string& playName,
                                       int index, bool replay) {
  // An index outside 1 to 3 is ignored here; passed on, it would make the player's array access
  // throw.
  if (!player || index < 1 || index > EmotePlayer::kMainSlots) return;
  // The player ignores a label its slot already holds. Emptying the slot first makes the second
  // call count as a change, which renews the start time and runs the timeline from its beginning.
  if (replay && player->mainTimeline(index - 1) == playName) player->SetMainTimeline(index - 1, "");
  player->SetMainTimeline(index - 1, playName);
}

void EmotePlayerBase::PlayDiffTimeLine(const Ref<EmotePlayer>& player, const std::string& playName,
                                       int index, bool replay) {
  if (!player || index < 1 || index > EmotePlayer::kDiffSlots) return;
  const std::string old = player->diffTimeline(index - 1);
  // StopTimeline goes by label, so another difference slot playing the same old label is emptied
  // too. When the new name is empty this is skipped, and only the slot given is cleared.
  if (old != playName && !old.empty() && !playName.empty()) player->StopTimeline(old);
  if (old == playName && replay) player->SetDiffTimeline(index - 1, "");
  player->SetDiffTimeline(index - 1, playName);
}

// Each kind maps to a fixed slot and restarts if it is already playing. Arms differ: apart from
// the default label, the caller passes the name of the arm wanted, and the switch label is built
// from the arm now held.
void EmotePlayerBase::PlayTimeLineByOrderType(const Ref<EmotePlayer>& player, TimelineType type,
                                              const std::string& timeline) {
  switch (type) {
    case TimelineType::FACIAL:
      return PlayMainTimeLine(player, timeline, 1, true);
    case TimelineType::POSTURE:
      return PlayMainTimeLine(player, timeline, 2, true);
    case TimelineType::WAIT:
      return PlayDiffTimeLine(player, timeline, kWaitSlot, true);
    case TimelineType::ACTION:
      return PlayDiffTimeLine(player, timeline, kActionSlot, true);
    case TimelineType::CHANGED_ARM:
      break;
  }
  if (timeline == DefaultChangeArmMotion) return PlayMainTimeLine(player, timeline, kArmSlot, true);
  if (!IsArmPattern(timeline)) return;
  const std::string previous = GetPrevChangeArmPattern(player);
  // Holding A, a request for "B" plays "腕切替_AtoB"; a second request for "B" finds B already held
  // and plays nothing. With an empty arm slot there is no arm to start from, so the default arm
  // has to be played first.
  if (!previous.empty() && previous != timeline) {
    PlayMainTimeLine(player, ArmSwitch(previous, timeline), kArmSlot, true);
  }
}

std::string EmotePlayerBase::GetMainTimeLineLabel(const Ref<EmotePlayer>& player, int index) {
  if (!player || index < 1 || index > EmotePlayer::kMainSlots) return "";
  return player->mainTimeline(index - 1);
}

std::string EmotePlayerBase::GetDiffTimeLineLabel(const Ref<EmotePlayer>& player, int index) {
  if (!player || index < 1 || index > EmotePlayer::kDiffSlots) return "";
  return player->diffTimeline(index - 1);
}

// For the arms this returns the whole switch label, such as "腕切替_AtoB", and not the name "B" that
// was asked for; GetPrevChangeArmPattern gives the name.
std::string EmotePlayerBase::GetTimeLineByOrderType(const Ref<EmotePlayer>& player,
                                                    TimelineType type) {
  switch (type) {
    case TimelineType::FACIAL:
      return GetMainTimeLineLabel(player, 1);
    case TimelineType::POSTURE:
      return GetMainTimeLineLabel(player, 2);
    case TimelineType::CHANGED_ARM:
      return GetMainTimeLineLabel(player, kArmSlot);
    case TimelineType::WAIT:
      return GetDiffTimeLineLabel(player, kWaitSlot);
    case TimelineType::ACTION:
      return GetDiffTimeLineLabel(player, kActionSlot);
  }
  return "";
}

std::string EmotePlayerBase::GetPrevChangeArmPattern(const Ref<EmotePlayer>& player) {
  const std::string label = GetMainTimeLineLabel(player, kArmSlot);
  // An empty label has no last character, and the substr below would throw on it.
  if (label.empty()) return "";
  // The default label is matched as a whole and stands for a fixed pattern, so its ending is not
  // examined.
  if (label == DefaultChangeArmMotion) return EnumName(DefaultChangeArmPattern);
  // "腕切替_AtoB" gives "B". Only pattern names of one character can be recognised this way; any
  // other ending reads as no arm.
  const std::string last = label.substr(label.size() - 1);
  return IsArmPattern(last) ? last : "";
}

void EmotePlayerBase::RefleshTimelines(const Ref<EmotePlayer>& player) {
  for (const TimelineType type :
       {TimelineType::FACIAL, TimelineType::POSTURE, TimelineType::CHANGED_ARM, TimelineType::WAIT,
        TimelineType::ACTION}) {
    PlayTimeLineByOrderType(player, type, "");
  }
}

void EmotePlayerBase::SetDrawRenderTexture(const Ref<EmotePlayer>& player, bool flg) {
  if (player) player->SetDrawRenderTexture(flg);
}

void EmotePlayerBase::SetRenderTextureSize(const Ref<EmotePlayer>& player, int width, int height) {
  if (player) player->SetRenderTextureSize(width, height);
}

// Calling again reuses the control already on the object. A null camera keeps the one bound
// earlier; with none bound the control leaves the rotation alone.
void EmotePlayerBase::SetBillboardInfo(const Ref<EmotePlayer>& player,
                                       const Ref<Component>& camera) {
  if (!player) return;
  const Ref<BillboardControl> control = player->gameObject()->GetOrAddComponent<BillboardControl>();
  if (camera) control->camera = camera;
}

// The control goes on the player's own object because the player looks for it there when it moves
// the mouth. A null source or transform keeps the earlier binding, while the tuning values are set
// again on each call.
Ref<LipSyncControl> EmotePlayerBase::SetLipSynchInfo(const Ref<EmotePlayer>& player,
                                                     const Ref<AudioSource>& audioSource,
                                                     const Ref<Transform>& audioTransform) {
  if (!player) return nullptr;
  const Ref<LipSyncControl> control = player->gameObject()->GetOrAddComponent<LipSyncControl>();
  if (audioSource) control->audioSource = audioSource;
  if (audioTransform) control->audioTransform = audioTransform;
  SetLipSynchInfo(control);
  return control;
}

void EmotePlayerBase::SetLipSynchInfo(const Ref<LipSyncControl>& control) {
  if (!control) return;
  control->variableRange = LipSynchVariableRange;
  control->sampleDynamicRange = LipSynchSampleDynamicRange;
  control->sampleGamma = LipSynchSampleGamma;
  control->smoothingRate = LipSynchSmoothingRate;
}

// The fade starts from the alpha the puppet has now, so one begun halfway through another
// continues without a jump.
void EmotePlayerBase::TweenAlpha(const Ref<EmotePlayer>& player, float to, float duration,
                                 float delay) {
  // Without a duration the tween shows its end at once and is disabled, so that a fade still
  // running cannot take the alpha back on the next frames.
  if (player)
    TweenEmoteTextureAlpha::Begin(player->gameObject(), player->tint.a, to, duration, delay);
}

}  // namespace OrbisUtil::Emote
