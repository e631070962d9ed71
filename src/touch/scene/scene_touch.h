#pragma once

#include <string>

#include "core/scene/scene_base.h"
#include "core/scene/scene_id.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"

namespace TAVRO::Modal {
class ModalCommon;
}
namespace TAVRO::SceneTouch::Character {
class TouchCharacter;
}
namespace TAVRO::SceneTouch::Sequence {
class SequenceManager;
}
class CameraBlurEffect;

namespace TAVRO::SceneTouch {

/// The root of a touch visit: one suggestion of one character, loaded over the scene that opens
/// it and left again for that scene. It keeps the hand-over of the visit, which every part of the
/// scene reads, runs the visit's states and handles the back key.
class SceneTouch : public OrbisUtil::Scene::SceneBase {
 public:
  static constexpr std::string_view DummyVoiceKey = "dummy";

  /// Starts a visit of the suggestion that is in progress, or else of the one the server offered,
  /// and returns to `next` when it ends.
  static void PlayTouchScene(SceneId next);

  static Ref<SceneTouch> Instance();
  static void SetInstance(const Ref<SceneTouch>& root);
  static int CharaID();
  static int CharaNO();
  static int SuggestionID();
  static int SuggestionCode();
  static Ref<Texture> BattleCurtainTexture();
  static void SetBattleCurtainTexture(Ref<Texture> texture);
  static const std::string& DebugStr();
  static void SetDebugStr(std::string text);
  static Ref<AudioClip> DummyVoice();

  /// The first-run tutorial stands at its touch step, and the visit has spent no action yet.
  static bool IsPlayFirstTutorial();
  /// The first-run tutorial stands at its touch step.
  static bool IsPlayingProlpgueTutorial();

  void EndSceneCommand();
  void LoadNextScene();
  void CallShopApi();
  void BlurInCamera2D(Action<> end_blur_action);
  void BlurOutCamera2D(Action<> end_blur_action);
  Ref<Sequence::SequenceManager> SeqMng() const { return seqMng; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Step EndSceneProc();
  Step CallShopApiProc();
  Step BlurProc(std::string clip, Action<> end_blur_action);
  void OnBackKey();
  Step WatchOpening();
  Step WatchClosing();
  void OnQuitNo();

  OptionalRef<Character::TouchCharacter> touchCharacter;
  OptionalRef<Animation> animCamera2D;
  OptionalRef<CameraBlurEffect> blurCamera2D;
  OptionalRef<AudioClip> dummyVoice;
  OptionalRef<Sequence::SequenceManager> seqMng;
  Ref<Modal::ModalCommon> modal;
  FIELDS(SceneTouch, touchCharacter, animCamera2D, blurCamera2D, dummyVoice, seqMng)
};

}  // namespace TAVRO::SceneTouch
