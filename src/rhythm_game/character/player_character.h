#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "rhythm_game/character/player_move_position_param.h"
#include "rhythm_game/notes/notes_types.h"

namespace engine {
class Animator;
class ParticleSystem;
class RawImage;
class Texture;
}  // namespace engine
namespace TAVRO::Data {
class CharaCardData;
}  // namespace TAVRO::Data
namespace TAVRO::RhythmGame::Notes {
class ColliderObject;
}  // namespace TAVRO::RhythmGame::Notes

namespace TAVRO::RhythmGame::Character {

/// A runner: one team character on the lanes, who jumps to the top lane to strike there, drops
/// back to the bottom lane, takes damage and falls. A help character is one that pops in for a
/// single strike.
class PlayerCharacter : public Component {
 public:
  /// What the game asks a runner to do.
  struct PlayerAnimationParam {
    PlayerState state = PlayerState::Run;
    NotesLaneType position = NotesLaneType::Bottom;
    bool isEnableAddHelpFx = false;
    bool isScalingCharacterSize = false;
  };
  /// The three lane points.
  struct InitializeParamBase {
    Ref<Transform> top;
    Ref<Transform> middle;
    Ref<Transform> bottom;
  };
  struct InitializeParamPlayer : InitializeParamBase {
    /// The character number, from 1.
    int charaId = 0;
    bool helpChara = false;
    bool isVip = false;
    Shared<Data::CharaCardData> charaCard;
  };

  void Initialize(InitializeParamPlayer param);
  virtual void UpdateTime(float time);
  virtual void ChangeAnimation(PlayerAnimationParam param);
  void Entering(bool playFx);
  void Exiting();
  NotesLaneType GetCurrentPlayerHeight() const { return currentPlayerHeight; }
  PlayerState GetCurrentPlayerState() const;
  bool IsEndedCurrentStateAnimation();
  void OnChangedPauseGame(bool isPaused);
  virtual void SetDamageColor();
  virtual void ClearTexColor();
  /// Shows this runner's picture of the pose `key`; the events of its clips call it.
  virtual void SetAnimationTex(std::string key);
  int CharaID() const { return charaId; }
  bool isHelpCharacter() const { return helpCharacter; }
  /// The runner's cards, for the skills: its own card alone; none for the vehicle.
  virtual std::vector<Shared<Data::CharaCardData>> CharaCard() const {
    return {initParam.charaCard};
  }
  const PlayerAnimationParam& currentAnimationParam() const { return current; }
  bool IsMoving() const { return moveParam.IsMoving(); }
  bool IsDamageColor() const { return isSetDamageColor; }
  Action<> OnExitHelpCharacter;

 protected:
  void Start() override;
  /// The lane points, the picture's colour and the first pose, at the bottom lane.
  void InitializeBase(const InitializeParamBase& lanes);
  /// Rewrites the events of the animator's clips, on this runner's player, so that each names its
  /// pose picture; once per runner.
  virtual void InitializeAnimationEvents();
  /// "ch<number>0001_<key>": the vip's pictures are those of number 12.
  std::string PosePictureName(const std::string& key) const;
  void LoadPoseTextures(std::vector<std::string> poses);
  virtual std::string GetAnimationName(PlayerAnimationParam& param);
  virtual int CalcMoveFrame() const;
  /// Advances a running lane move and puts the figure at its height.
  void AdvanceMove(float time);
  void ClearTexColorWhenDue();
  std::string GetAttackMotionName();
  void PlayAnimation(const std::string& name);
  void SetHeightPosition(NotesLaneType lane);
  Vec3 LanePosition(NotesLaneType lane) const;
  /// A move to `target`; a frame count of 0 is a fall. `onEndMove` runs after the landing.
  void SetMovePositionParam(PlayerState orderState, NotesLaneType target, int frame,
                            Action<> onEndMove = {});
  /// A fall to the bottom lane that ends a jump in a run on landing.
  void FallToRun(PlayerState orderState);
  void PlayExitHelpCharacter(bool playFx);
  void UpdateState();
  bool IsAnimationEnded();
  void Request(PlayerState state, NotesLaneType lane);
  /// The current request becomes the previous one.
  void TakeRequest(const PlayerAnimationParam& param);

  Array<std::string> AttackMotions{"attack_a", "attack_b", "attack_jump", "attack_down"};
  Array<std::string> RepeatedHitsMotions{"attack_a", "attack_b", "attack_down"};
  std::string TexColorDamage = "#FF554E";
  float HelpCharacterScalingValue = 0.75f;
  float JumpKeepTimeDefault = 0.3f;
  Ref<Animator> animatorMain;
  OptionalRef<GameObject> rootShadow;
  Ref<Transform> rootMoveY;
  Ref<GameObject> rootCharacter;
  Ref<ParticleSystem> particleSmoke;
  Ref<ParticleSystem> particleEnteringCharacter;
  Ref<ParticleSystem> particleHelpCharacter;
  OptionalRef<RawImage> imageTex;
  /// The folder of the pose pictures, "ch<number>0001_<pose>". A runner loads only its own
  /// character's, when it is set up: every character's would be decoded with the scene.
  std::string testTextures = "RhythmGame/Runners";
  OptionalRef<Notes::ColliderObject> collider;
  FIELDS(PlayerCharacter, AttackMotions, RepeatedHitsMotions, TexColorDamage,
         HelpCharacterScalingValue, JumpKeepTimeDefault, animatorMain, rootShadow, rootMoveY,
         rootCharacter, particleSmoke, particleEnteringCharacter, particleHelpCharacter, imageTex,
         testTextures, collider)

  /// The lane points of the initialise record.
  Ref<Transform> pointTop;
  Ref<Transform> pointMiddle;
  Ref<Transform> pointBottom;
  PlayerAnimationParam current;
  /// None until a second request replaces the first.
  std::optional<PlayerAnimationParam> prevAnimationParam;
  bool hasCurrent = false;
  NotesLaneType currentPlayerHeight = NotesLaneType::Bottom;
  int repeatedHitsCount = 0;
  std::string currentSetAnimationStateName;
  bool isSetDamageColor = false;
  Color colorDamage{1, 1, 1, 1};
  Color initTexColor{1, 1, 1, 1};
  int64_t SetDamageColorFrameCount = 0;
  PlayerMovePositionParam moveParam;
  bool isInitilaizedAnimationEvents = false;
  /// This runner's pose pictures, each under its name in the folder.
  std::vector<std::pair<std::string, Ref<Texture>>> poseTextures;
  float elapsedTime = 0;
  float movedPositionResultTime = 0;
  float changedAnimationStateResultTime = 0;
  int charaId = 0;
  bool helpCharacter = false;
  InitializeParamPlayer initParam;
};

}  // namespace TAVRO::RhythmGame::Character
