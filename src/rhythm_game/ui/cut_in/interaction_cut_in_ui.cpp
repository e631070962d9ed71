/*
 * Runs the opening as one clip that stops for each speaker. Initialize fills the boxes and places
 * events on the clip, PlayCutInAnimation starts it, and the clip then calls CutInEvent to voice a
 * box and PauseAnimationEvent to hold it. Update lets a hold go when the voice ends or the wait
 * limit is reached, and reports the end once the clip has stopped. A skip jumps to the exit and
 * turns the remaining events into no-ops.
 */
#include "rhythm_game/ui/cut_in/interaction_cut_in_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/cue/cri_sound_manager.h"
#include "engine/anim/animation.h"
#include "engine/anim/clip_event_call.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "rhythm_game/ui/result/result_ui.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(InteractionCharacterUI)
COMPONENT(InteractionCutInUI)
CLIP_EVENT(InteractionCutInUI, CutInEvent)
CLIP_EVENT(InteractionCutInUI, PauseAnimationEvent)

namespace {

constexpr float kCutInFramesPerSecond = 60;
/// Each box holds two frames before the next one comes in.
constexpr int kCutInHoldLead = 2;
constexpr const char* kStartVoice = "RhythmGame_Start";

float CutInFrameTime(int frame) { return static_cast<float>(frame) / kCutInFramesPerSecond; }

}  // namespace

void InteractionCharacterUI::Initialize(int id, const std::string& text) {
  charaId = id;
  textInteractionQuote->text = text;
}

void InteractionCharacterUI::SetTexture(const Ref<Texture>& texture) {
  imageCharacter->texture = texture;
}

std::string InteractionCutInUI::QuoteKey(int charaId) {
  switch (charaId) {
    case 1:
      return "OPENTEST_INTERACTION_DELMIRE";
    case 2:
      return "OPENTEST_INTERACTION_CORVASH";
    case 3:
      return "OPENTEST_INTERACTION_AUREND";
    default:
      return "";
  }
}

void InteractionCutInUI::Initialize(int charaIdLeft, int charaIdCenter, int charaIdRight,
                                    RunningCharacterType /*vipCharaTarget*/) {
  const int ids[] = {charaIdLeft, charaIdCenter, charaIdRight};
  for (int i = 0; i < 3; ++i) {
    const Ref<InteractionCharacterUI> box = CharacterBox(i + 1);
    const std::string key = QuoteKey(ids[i]);
    // A character without a key gets an empty line and no lookup is made.
    box->Initialize(ids[i], key.empty() ? "" : Localize::LocalizeManager::Get(key));
    // CutInEvent later reads this active flag to tell whether the slot has a speaker.
    box->gameObject()->SetActive(ids[i] >= 1);
  }
  const auto clip = animationMain->GetClip(ClipName);
  // Without the clip the boxes are still filled, but no events are set.
  if (!clip) return;
  // Each box comes in on its frame and holds just before the next one, and the last just before
  // the boxes leave.
  const int comeIn[] = {0, AnimationFrameOnFadeInSecondCharacter,
                        AnimationFrameOnFadeInThridCharacter};
  const int holds[] = {AnimationFrameOnFadeInSecondCharacter, AnimationFrameOnFadeInThridCharacter,
                       AnimationFrameOnExit};
  std::vector<ClipEvent> events;
  for (int k = 0; k < 3; ++k) {
    events.push_back({.time = CutInFrameTime(comeIn[k]), .call = "CutInEvent", .intValue = k + 1});
    // The holds fall on frames 54, 128 and 217, so the first is at 54 / 60 = 0.9 seconds, just
    // before box 2 comes in at frame 56.
    events.push_back(
        {.time = CutInFrameTime(holds[k] - kCutInHoldLead), .call = "PauseAnimationEvent"});
  }
  // The event names must match the methods registered with CLIP_EVENT above.
  animationMain->SetEvents(clip, std::move(events));
}

// Counts from 1, in step with the events' `intValue` and the numbers of RunningCharacterType used
// by SetCutInTexture.
Ref<InteractionCharacterUI> InteractionCutInUI::CharacterBox(int index) const {
  switch (index) {
    case 1:
      return characterLeft;
    case 2:
      return characterCenter;
    case 3:
      return characterRight;
    default:
      return nullptr;
  }
}

void InteractionCutInUI::SetCutInTexture(RunningCharacterType type, const Ref<Texture>& tex) {
  if (const auto box = CharacterBox(ToInt(type))) box->SetTexture(tex);
}

void InteractionCutInUI::PlayCutInAnimation(Action<> onEnd) {
  onEndAnimation = std::move(onEnd);
  animationMain->Play(ClipName);
}

void InteractionCutInUI::CutInEvent(int charaIndex) {
  if (skipedAnimation) return;
  const Ref<InteractionCharacterUI> box = CharacterBox(charaIndex);
  if (!box || !box->gameObject()->activeSelf()) {
    // A team without that member has nothing to say there: the opening ends at once.
    SkipAnimation();
    return;
  }
  const int source = ResultUI::TargetCharaId(box->CharaID());
  // A character past the voice sources (a quest team's card of another character) says nothing:
  // its source would be read out of range and throw.
  if (source < 0 || source >= CRISoundManager::VoiceNum()) return;
  const Ref<SoundSource> voice = CRISoundManager::GetVoice(source);
  // The playback is kept because Update polls it to learn when the line is over.
  playBackVoice = voice->GetPlayback(voice->Play(kStartVoice));
}

void InteractionCutInUI::PauseAnimationEvent() {
  if (skipedAnimation) return;
  // The clip is slowed to 0 rather than stopped, so it can go on from the same frame.
  SetClipSpeed(0);
  enablePauseEvent = true;
}

bool InteractionCutInUI::IsPlaying() const { return animationMain->isPlaying(); }

void InteractionCutInUI::SetClipSpeed(float speed) {
  if (const auto state = animationMain->State(ClipName)) state->speed = speed;
}

void InteractionCutInUI::SetPauseAnimation(bool pause) {
  // A hold for a line keeps its own stop; otherwise the clip stands still with the game.
  if (!enablePauseEvent) SetClipSpeed(pause ? 0 : 1);
}

void InteractionCutInUI::SkipAnimation() {
  if (const auto state = animationMain->State(ClipName)) {
    // Frame 219 is 3.65 seconds in; Sample shows that pose at once instead of at the next
    // animation step.
    state->time = CutInFrameTime(AnimationFrameOnExit);
    animationMain->Sample();
  }
  skipedAnimation = true;
  // A skip can come during a hold, so the hold and its timer are cleared and the speed set back to
  // 1; otherwise the clip would stay still at the exit.
  enablePauseEvent = false;
  waitTimer = 0;
  SetClipSpeed(1);
}

void InteractionCutInUI::Update() {
  if (enablePauseEvent) {
    waitTimer += Time::deltaTime();
    const bool speaking = playBackVoice.status() == CuePlayback::Status::Playing;
    // A line that is silent or already over frees the clip on the next update; a longer one holds
    // it for 0.5 seconds at most and may go on sounding after that.
    if (!speaking || waitTimer >= WaitTimeForCutInVoice) {
      SetClipSpeed(1);
      enablePauseEvent = false;
      waitTimer = 0;
    }
    // While a box is held, the end of the clip is not looked at.
    return;
  }
  if (onEndAnimation && !animationMain->isPlaying()) {
    // The callback is moved out and cleared before it is called, so it runs once, and a new one
    // set from inside it by PlayCutInAnimation is not wiped.
    const Action<> onEnd = std::move(onEndAnimation);
    onEndAnimation = {};
    onEnd();
  }
}

}  // namespace TAVRO::RhythmGame::UI
