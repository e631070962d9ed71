#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "room_date/chara/character_controller.h"
#include "room_date/script/room_date_data.h"

namespace TAVRO::RoomDate {

class RoomImageController;

/// The characters of a date and what stands with them: models placed on numbered places, shown
/// and hidden with their effects, voices, motions and faces, props and attached effects. In a
/// video call each character sits in a booth of its own that a tile shows.
class CharacterManager : public BehaviourBase {
 public:
  using Record = Shared<Data::Character::Data>;

  void Init(Ref<RoomImageController> roomImage) { roomImageController = std::move(roomImage); }
  /// How the date's scene leaves once the player has been told that a character's model will not
  /// load: the date cannot go on without them.
  void SetModelFailedAct(Action<> act) { modelFailedAct = std::move(act); }
  void ResetObj();
  std::vector<Ref<RoomDateCharacterController>> GetAll() const;
  Ref<RoomDateCharacterController> Get(const std::string& id) const;

  Step Load(std::string id, Record data, Action<> loadedAct);
  Step On(std::string id, Record data, Action<> loadedAct);
  /// Loads a character hidden, for a change of characters.
  Step ChangeOn(int id, Action<> loadedAct);
  Step Off(std::string id);
  Step OffAll(bool bImmediate);
  Step ExitAll();
  void RemoveAll();
  void Pos(const std::string& id, int displayPos);
  /// Starts the arrival effect on the character's hips and does not wait for it.
  void AppearanceFX(const std::string& id);
  Step ExitFX(std::string id);
  Step CreateFX(std::string fxName, bool isChara, std::string id, std::string route);
  void DestroyFX(const std::string& fxName, const std::string& id);
  Step BgChange(std::string id, std::string BgId, float fadeTime);
  void PlayMotion(const std::string& id, const std::string& motionName);
  bool IsMotion(const std::string& id) const;
  void PreMotion(const std::string& id, const std::string& motionName);
  Step PreMotionMove(std::string id);
  void MotionPause(bool isPause);
  void PlayVoice(const std::string& id, const std::string& voiceId, int cmdId);
  void PlayVoiceNoSync(const std::string& id1, const std::string& id2, int cmdId);
  bool IsVoice(const std::string& id) const;
  void PlayFaceMotion(const std::string& id, int facialId);
  void StartAutoLipSync(const std::string& id);
  void endAutoLipSync(const std::string& id);
  void StartLipSyncNoLink(const std::string& id);
  void CharaChange(const std::string& id1, const std::string& id2);
  Step ProbLoad(std::string id, int posId);
  Step ProbOn(std::string id, int posId);
  Step ProbOff(std::string id);
  void ProbMotion(const std::string& id, const std::string& motionId);
  Step Stamp(std::string id, std::string image);

  bool isLookAt = false;
  bool isModel = true;
  bool isAppearanceFx = false;
  bool isCharaChangeAfter = false;
  Ref<RoomImageController> roomImageController;

 private:
  /// The place of a display position, or the first one past the end.
  Ref<Transform> Place(const std::vector<Ref<Transform>>& places, int displayPos) const;
  /// Marks the speaker's tile as talking while its voice plays.
  Step ImageTalk(std::string id, int cmdId);
  void FollowSpeaker(const std::string& id);
  /// Tells the player once, then leaves by the act.
  void ReportDamagedModel(const std::string& damage);

  OptionalRef<GameObject> appearanceFxPrefab;
  OptionalRef<GameObject> exitFxPrefab;
  std::vector<Ref<GameObject>> probPrefab;
  std::vector<Ref<GameObject>> fxPrefab;
  std::vector<Ref<Transform>> charaRoot;
  std::vector<Ref<Transform>> charaPoses;
  std::vector<Ref<Transform>> LooKAtTarget;

  std::map<std::string, Ref<RoomDateCharacterController>> characterObjs;
  std::vector<std::string> loadOrder;
  std::map<std::string, Ref<GameObject>> probObjs;
  std::map<std::string, float> probAnimTime;
  std::map<std::string, Ref<GameObject>> fxObj;
  Action<> modelFailedAct;
  bool isModelFailed = false;
  FIELDS(CharacterManager, appearanceFxPrefab, exitFxPrefab, probPrefab, fxPrefab, charaRoot,
         charaPoses, LooKAtTarget)
};

}  // namespace TAVRO::RoomDate
