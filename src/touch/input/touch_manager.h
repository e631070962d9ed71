#pragma once

#include <map>
#include <string>

#include "core/behaviour/behaviour_singleton.h"
#include "core/input/gyro_scope_system.h"
#include "touch/reaction/touch_names.h"

namespace TAVRO::SceneTouch::Character::Collider {
class ColliderControl;
}

namespace TAVRO::SceneTouch {

/// Turns the raw touch, the accelerometer, the dragged item and the ignore button into one input
/// record per query: a tap or a swipe on a body part, a shake, an item use or an ignore.
class TouchManager : public BehaviourSingleton<TouchManager> {
 public:
  static constexpr float awaySwipedRange = 90;
  static constexpr float swipeBackRatio = 0.65f;
  static constexpr float longPressCheckTime = 0.5f;
  static constexpr float longPressDistance = 15;
  static constexpr float kRayDistance = 100;

  /// Process-wide switches of the three touch gestures, on at start.
  static bool& EnableCharaTap();
  static bool& EnableCharaSwipe();
  static bool& EnableCharaShake();

  static void UpdateInput();
  static InputAllInfo GetInputAllInfo();
  static void InitInputInfo(bool init_touch);
  static void InitShake();
  static void OrderActionIgnore();
  static Ref<Character::Collider::ColliderControl> CharaColliderInfo();
  static void SetCharaColliderInfo(const Ref<Character::Collider::ColliderControl>& colliders);
  static const std::map<std::string, InputType>& InputTypes();
  static const std::map<std::string, CharaPartType>& CharaPartTypes();
  static bool IsPlaySpecialItemSE();
  static void SetIsPlaySpecialItemSE(bool played);

  /// The part that a collider's tag stands for; NONE for any other tag.
  static CharaPartType PartOfTag(std::string_view tag);

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Hit {
    Ref<GameObject> object;
    CharaPartType part = CharaPartType::NONE;
  };

  void Query();
  bool ReportItemUse();
  void ResetStartingTouchStatus();
  void StartTouch(Vec2 position);
  bool TrackTouch(Vec2 position);
  bool SwipeTest(Vec2 position);
  void TapTest(Vec2 position);
  Hit IsCollideTouchZoneToRay() const;
  Step LongPressCheck();
  void Report(InputType type, CharaPartType part);

  InputAllInfo info;
  float swipeBackEnableRange = awaySwipedRange * swipeBackRatio;
  float touchTimer = 0;
  bool isTouchStart = false;
  Vec2 startingTouchPos{0};
  Ref<GameObject> startingTouchCollideObj;
  CharaPartType startingTouchCollideParts = CharaPartType::NONE;
  Vec2 oldTouchPos{0};
  float touchMovedDistance = 0;
  bool isAwayedSwipeChecked = false;
  bool isOutTouchCollideParts = false;
  bool isLongPress = false;
  Coroutine longPressCheck;
  bool orderActionIgnore = false;
  bool isPlaySpecialItemSE = false;
  Weak<Character::Collider::ColliderControl> charaColliderInfo;
  WholeInput::GyroScopeSystem shake;
};

}  // namespace TAVRO::SceneTouch
