/*
 * Drives a character's body, head, mouth and stage lights from four buttons. Awake wires the
 * buttons and sets up the animators, the voice channel and the analyser attached to it; after that
 * the buttons change the state, and Update turns what the analyser hears into mouth poses. Body
 * and mouth have separate animators, so a motion and a vowel can show together.
 */
#include "debug/stage3d/stage_3d_character_test.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/sound/cue/cri_sound_manager.h"
#include "content/sound/cue/sound_source.h"
#include "core/ui/button_extention.h"
#include "engine/anim/animator.h"
#include "engine/model/look_at_head.h"
#include "engine/model/model_search.h"

namespace {

constexpr const char* kMotions[] = {"Models/Motion/Common/cmd_od_com_MO_51",
                                    "Models/Motion/Common/cmd_od_com_MO_52"};
constexpr const char* kVowelCues[] = {"vowel_a", "vowel_i", "vowel_u", "vowel_e", "vowel_o"};
constexpr const char* kVowelStates[] = {"lipsync_a", "lipsync_i", "lipsync_u", "lipsync_e",
                                        "lipsync_o"};
constexpr const char* kVowelSheet = "Vowels";
/// A mouth at 0 would show no state at all; the least opening keeps each one posed.
constexpr float kLeastOpening = 0.001f;

}  // namespace

COMPONENT(Stage3DCharacterTest)

void Stage3DCharacterTest::Awake() {
  motionButton->onClick.AddListener({this, &Stage3DCharacterTest::PlayNextMotion});
  feverButton->onClick.AddListener({this, &Stage3DCharacterTest::SwitchFever});
  lookButton->onClick.AddListener({this, &Stage3DCharacterTest::SwitchLook});
  voiceButton->onClick.AddListener({this, &Stage3DCharacterTest::SingNextVowel});

  body_ = character->GetComponent<Animator>();
  body_->SetController(AnimatorController::Find("Models/Motion/CharaAnim"));
  motions_.emplace(body_->runtimeController());
  look_ = character->GetComponent<LookAtHead>();
  const Ref<GameObject> face = FindLastSkinnedMesh(character->transform(), "_head")->gameObject();
  mouth_ = face->GetOrAddComponent<Animator>();
  mouth_->SetController(AnimatorController::Find("Models/Motion/LipSync/lipsync"));
  // At speed 0 the mouth's states don't advance by themselves, so the time that FollowVoice sets
  // works as the degree of opening.
  mouth_->speed = 0;

  CRISoundManager::LoadQueSheet(kVowelSheet, CRISoundManager::GetVoice(kVoiceChannel));
  lips_ = std::make_unique<VowelAnalyser>();
  lips_->Attach(*CRISoundManager::GetVoice(kVoiceChannel)->Source());
}

void Stage3DCharacterTest::OnDestroy() {
  // Out of the mixer before the channel it listens to goes with the next scene.
  lips_.reset();
}

void Stage3DCharacterTest::Update() { FollowVoice(); }

// Two states take turns, so the new clip goes into the one not entered last and the old clip can
// still be blended out. The first press puts kMotions[0] in controllerClip1 and fades to clip1,
// the second puts kMotions[1] in controllerClip2 and fades to clip2.
void Stage3DCharacterTest::PlayNextMotion() {
  const std::string state = fmt::format("clip{}", nextState_ + 1);
  motions_->Set(fmt::format("controllerClip{}", nextState_ + 1),
                AnimationClip::Find(kMotions[nextMotion_]));
  // Comes before the cross-fade, so that the fade enters the new clip; SetController carries the
  // running state's time over by name, and the old motion goes on.
  body_->SetController(motions_->controller());
  body_->CrossFadeInFixedTime(state, kMotionFade, 0);
  nextState_ = 1 - nextState_;
  nextMotion_ = (nextMotion_ + 1) % std::ssize(kMotions);
}

void Stage3DCharacterTest::SwitchFever() {
  fever_ = !fever_;
  SetStageObject("NormalLight", !fever_);
  SetStageObject("FeverLight", fever_);
  SetStageObject("FeverFilter", fever_);
}

void Stage3DCharacterTest::SwitchLook() { look_->target = look_->target ? nullptr : lookTarget; }

void Stage3DCharacterTest::SingNextVowel() {
  const Ref<SoundSource> voice = CRISoundManager::GetVoice(kVoiceChannel);
  voice->StopAll();
  voice->Play(kVowelCues[nextVowel_]);
  nextVowel_ = (nextVowel_ + 1) % std::ssize(kVowelCues);
}

void Stage3DCharacterTest::SetStageObject(std::string_view path, bool active) {
  if (const Ref<Transform> found = stage->transform()->Find(path))
    found->gameObject()->SetActive(active);
}

void Stage3DCharacterTest::FollowVoice() {
  const VowelAmounts heard = lips_->GetInfo();
  // In the order of kVowelStates, since one index serves both arrays.
  const float amounts[] = {heard.a, heard.i, heard.u, heard.e, heard.o};
  // Layer -1 takes the first layer that has the state. An amount of 0.4 poses it at 40% of its
  // length.
  for (size_t v = 0; v < std::size(amounts); ++v)
    mouth_->Play(kVowelStates[v], -1, std::clamp(amounts[v], kLeastOpening, 1.0f));
}
