#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/canvas.h"
#include "net/records/suggestion.h"
#include "touch/character/return_present_action_info.h"
#include "touch/reaction/touch_names.h"

namespace TAVRO::SceneTouch::Character {
class TouchCharacter;
}
namespace TAVRO::Tutorial {
class Arrow;
class Filter;
class Message;
}  // namespace TAVRO::Tutorial

namespace TAVRO::SceneTouch {

/// The heart of a visit: its budget of three actions and its running total of relation points.
/// It takes one input at a time, lets the character react, spends the action, and turns the
/// server's answers into presents and a closing reaction.
class TouchSystem : public BehaviourSingleton<TouchSystem> {
 public:
  static constexpr int ActionRimit = 3;

  struct StatusOfItemUse {
    int itemType = 0;
    ItemPreference itemPreference = ItemPreference::NORMAL;
  };

  /// Process-wide: while off, no input is taken. The tutorial, the item view and the shop switch
  /// it; a new visit does not reset it.
  static bool& isEnableReaction();

  static Ref<Character::TouchCharacter> Character();
  static Ref<Camera> Camera2D();
  static Ref<Camera> CameraChara();
  static Ref<Camera> Camera2d_Collider();
  static Ref<Canvas> Canvas2dChara();
  static std::vector<StatusOfItemUse>& StatusOfItemUses();
  static bool IsUseItem();
  static void SetIsUseItem(bool used);
  static int TotalRelationPoint();
  static void SetTotalRelationPoint(int points);
  static std::vector<std::string>& VoicePaths();
  static bool IsEnableHighTouch();
  static int RimitActionMax();
  static int RimitActionCount();
  /// Takes the number of actions already spent.
  static void SetRimitActionCount(int spent);
  static void IsEnableTap(bool enabled);
  static Character::ReturnPresentActionInfo GetReturnPresentActionInfo();
  static bool IsReturnPresent();
  static void SetIsReturnPresent(bool present);

  static Step CreateDatas();
  static Step InitializeCharacter(int chara_id);
  static void Initialize(int chara_id);

  static void UpdateRelationLevel_Chara(int level);
  static void SetRelationGaugeValue(float value);
  static void EmoteCharaUnload();

  static void IntroReaction();
  static void StartCharaProcess(const std::vector<std::string>& words);
  static InputAllInfo CheckTouchCharacter();
  static void ActionCharacter();
  static void HighTouchColliderControl();
  static bool IsNextAction() { return IsTap(); }
  static bool IsTap();
  static bool IsRestActionCount();
  static std::vector<Action<>> GetMsgBeginEvents();
  static void ExecuteIgnore();
  static int GetUpeerRelationValue(ReactionResult result);

  static bool IsCreateReturnPresent();
  static void SetReturnPresentInfo(
      const Network::Response::SuggestionResult::LastPresent& lastPresent);
  static void InitReturnPresentInfo();
  static Step CreateReturnPresent();
  static void SetEndReactionWordAndMotion();
  static void CheckMinusTotalRelationPoint();
  static void AddBondParams();

  void SetMessageText(const std::vector<std::string>& msg, bool isWord);
  void CountDownActionRimitNum(int subValue);
  static void SetParentOn2DCanvas(const Ref<Transform>& child);
  static const std::map<std::string, ItemPreference>& GetGetItemPreferenceFromItemCode();
  /// The names of the table cells: inputs and parts of the touch input, results and preferences
  /// of the character.
  static const std::map<std::string, InputType>& GetInputTypes();
  static const std::map<std::string, CharaPartType>& GetCharaPartTypes();
  static const std::map<std::string, ReactionResult>& GetReactionResults();
  static const std::map<std::string, ItemPreference>& GetItemPreferenceFromTableString();

  // The first-run lessons; see touch_tutorial.cpp.
  static Step PlayTutorial();
  static Step PlayAfterTutorial();
  Step TutorialFirst();
  Step TutorialSecond();
  Step TutorialThird();
  Step PlayPresentItemSituation();
  Ref<Tutorial::Arrow> CreateDragArrow(const Ref<Transform>& target, const Ref<Transform>& parent);
  /// One lesson text after another, each until a tap, then the panel closes.
  static Step ShowTutorialTexts(Ref<Tutorial::Message> message, std::vector<std::string> keys);

 protected:
  void Awake() override;

 private:
  /// The reaction tables and whether the suggestion offers the high touch.
  void InitializeReactionParams();
  void ResetItemLesson();

  OptionalRef<Character::TouchCharacter> character;
  OptionalRef<Camera> camera2d;
  OptionalRef<Camera> cameraChara;
  OptionalRef<Camera> camera2d_Collider;
  OptionalRef<Canvas> canvas2d;
  OptionalRef<Canvas> canvas2dChara;

  std::vector<StatusOfItemUse> statusOfItemUses;
  bool isUseItem = false;
  int rimitActionMax = ActionRimit;
  int rimitActionCount = ActionRimit;
  int totalRelationPoint = 0;
  bool isEnableHighTouch = false;
  std::vector<ReactionResult> actionResults;
  bool isEnableTap = true;
  std::vector<std::string> voicePaths;
  /// One voice starter per line of `voicePaths`; they belong to the visit and fall silent with it.
  std::vector<Action<>> msgBeginEvents;
  Ref<Tutorial::Arrow> dragArrow;
  bool itemLessonDone = false;
  FIELDS(TouchSystem, character, camera2d, cameraChara, camera2d_Collider, canvas2d, canvas2dChara)
};

}  // namespace TAVRO::SceneTouch
