#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "room_date/chara/date_voices.h"
#include "room_date/script/room_date_data.h"

namespace engine {
class SkinnedMeshRenderer;
class LookAtHead;
class BoneCloth;
}  // namespace engine

namespace TAVRO::RoomDate {

/// One date character: body motions on two animator states whose clips are swapped in turn, a
/// voice, the mouth, faces blended through named shapes of the face mesh, and head look-at. Without
/// a model (`isNoModel`) it still speaks, and does nothing else.
class RoomDateCharacterController : public BehaviourBase {
 public:
  static constexpr int kFacialCount = 10;
  /// The shapes of the face, mouth and eye groups by facial index. An empty name, which no mesh
  /// has, gives that group no target, so all its shapes fade out.
  static constexpr std::array<std::string_view, kFacialCount> m_blendShapeName = {
      "",
      "face_blendShape.bl_eye_close",
      "face_blendShape.bl_laugh",
      "face_blendShape.bl_fun",
      "face_blendShape.bl_excite",
      "face_blendShape.bl_sad",
      "face_blendShape.bl_anger",
      "face_blendShape.bl_surprise",
      "face_blendShape.bl_fear",
      "face_blendShape.bl_embarrass"};
  static constexpr std::array<std::string_view, kFacialCount> m_blendShapeMouthName = {
      "",
      "",
      "face_blendShape.bl_m_laugh",
      "face_blendShape.bl_m_fun",
      "face_blendShape.bl_m_excite",
      "face_blendShape.bl_m_sad",
      "face_blendShape.bl_m_anger",
      "face_blendShape.bl_m_surprise",
      "face_blendShape.bl_m_fear",
      "face_blendShape.bl_m_special"};
  static constexpr std::array<std::string_view, kFacialCount> m_blendShapeEyeName = {
      "",
      "face_blendShape.bl_eye_close",
      "face_blendShape.bl_e_laugh",
      "face_blendShape.bl_e_fun",
      "face_blendShape.bl_e_excite",
      "face_blendShape.bl_e_sad",
      "face_blendShape.bl_e_anger",
      "face_blendShape.bl_e_surprise",
      "face_blendShape.bl_e_fear",
      "face_blendShape.bl_e_special"};
  /// What the eye-ball's first shape reaches for each face: wide for excitement, wider for surprise
  /// and fear.
  static constexpr std::array<float, kFacialCount> m_blendShapeEyeSize = {0, 0, 0,   0,   50,
                                                                          0, 0, 100, 100, 0};

  void Init(Shared<Data::Character::Data> data);
  void SetData(Shared<Data::Character::Data> data) { charaData = std::move(data); }
  bool IsInitialized() const { return m_isInitialized; }
  const Shared<Data::Character::Data>& CharaData() const { return charaData; }

  void PlayMotion(const std::string& motionName, float fadeTime);
  void PreMotion(const std::string& motionName);
  Step PreMotionMove();
  bool IsPlayMotion() const { return motionStarted && isMotion; }
  void MotionPause(bool isPause);
  /// Holds the body at the end of the state it is in.
  void MotionLast();

  /// Stops what the character's voice channel plays and speaks `voiceName` there.
  void PlayVoice(const std::string& voiceName);
  /// The voice kept is loading or sounding on its channel.
  bool IsVoice() const;
  void SetVoiceSourceNo(int no) { voiceSourceNo = no; }
  int GetVoiceSourceNo() const { return voiceSourceNo; }
  void SetVoicePlayback(DateVoices::Playback voice) { playback = voice; }
  DateVoices::Playback GetVoicePlayback() const { return playback; }
  /// Keeps every date character's mouth from following its voice (a developers' switch).
  static bool& isLipForceOff();
  void LipSyncStart();
  void LipSyncStop();
  Step LipSyncNotSyncVoice();
  /// Ends the flap of `LipSyncNotSyncVoice` at its next frame.
  void LipSyncNotSyncVoiceStop() { isLipsyncNoLink = false; }
  void FacialChange(int next);
  void FacialReset();
  /// Closes the mouth shapes of the faces at once.
  void FacialMouthReset();

  bool isLookAt() const;
  /// Turns the head's look at its target on or off, finding the look-at control when missing.
  void LookAtCamera(bool isActive);
  Ref<Transform> LookAtGetTarget() const;
  void LookAtSetTarget(const Ref<Transform>& target);
  /// Puts every spring of the model back at rest, as a character that has just been placed.
  void ResetBoneCloth();

  void In();
  void Out();
  Step CreateFxAppearance(Ref<GameObject> templ);
  Step CreateFxExit(Ref<GameObject> templ);

  bool isNoModel = false;

 private:
  Step MotionStep(Shared<const AnimationClip> clip, float fadeTime);
  Step LipSyncStep();
  Step FacialStep(int next);
  void ResetShapes(const std::vector<int>& shapes);
  /// One step of the eye-ball's size towards `goal`; true once there, or without an eye-ball.
  bool MoveEyeBall(float goal, float step);
  /// Poses every viseme at its start: the mouth shut.
  void CloseVisemes();
  /// Poses the mouth's five viseme states, a i u e o, each at its amount from 0 to 1.
  void SetVowels(std::array<float, 5> amounts);
  void EnableMouth(bool enabled);
  Step CloseMouth();
  /// Puts `clip` in the state the next motion uses.
  void SetStateClip(const Shared<const AnimationClip>& clip);

  Shared<Data::Character::Data> charaData;
  Ref<Animator> anim;
  /// On the face's object: its five viseme states shape the mouth.
  Ref<Animator> lipsAnim;
  Ref<SkinnedMeshRenderer> m_face;
  Ref<SkinnedMeshRenderer> m_eye;
  Ref<LookAtHead> lookAt;
  /// Wraps the body's own controller, so that each motion replaces its state's clip in place.
  std::optional<AnimatorOverrideController> animOverride;
  std::vector<Ref<BoneCloth>> boneCloths;
  /// Where the effects of arriving and leaving stand: the hips, or the model's root for a model
  /// without hips, whose effects would otherwise stand at the room's origin, away from the
  /// character, or have no place at all to leave from.
  Ref<Transform> fxRoot;
  std::vector<int> m_blendShapeIndexList;
  std::vector<int> m_blendShapeMouthIndexList;
  std::vector<int> m_blendShapeEyeIndexList;
  int voiceSourceNo = 0;
  DateVoices::Playback playback;
  int stateIndex = 0;
  bool isMotion = false;
  bool motionStarted = false;
  bool isLip = false;
  bool isLipsyncNoLink = false;
  bool m_isInitialized = false;
  Coroutine motionStep;
  Coroutine lipStep;
  Coroutine facialStep;
  FIELDS(RoomDateCharacterController, isNoModel)
};

}  // namespace TAVRO::RoomDate
