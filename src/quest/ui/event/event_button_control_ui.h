#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneQuest::UI {

class EventButtonUI;
class EventSmallIconUI;

/// The map's folder of running events. Folded, it shows a small icon per event; opened, a button
/// per event in its "Button_S_App_Quest" slots, each leading to the event's hub. It holds at most
/// one event per slot, shows only once the quest lesson is over, and hides when none of its icons
/// is left.
class EventButtonControlUI : public UIBase {
 public:
  /// The clips are made for one to four events.
  static constexpr int kMaxEvents = 4;
  static constexpr std::string_view kSlotName = "Button_S_App_Quest";

  void Initialize();
  void UpdateBadgeInfo();
  void OnEventButton();
  void OnCloseButton();
  Step OpenAnim();
  Step CloseAnim();
  /// Folds the panel at once, open or not.
  Step CloseAnim_AnimSkip();
  void SetActiveEventButton();
  void SetActiveCloseButton();

  int ExistEventIconNum() const { return existEventIconNum; }
  bool IsOpen() const { return isOpen; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void CollectSlots(const Ref<Transform>& parent);
  void CreateIcons();
  Step UpdateNowExistEventIconNum();
  bool HasClips() const { return existEventIconNum > 0 && anim; }
  std::string_view OpenClip() const;
  std::string_view CloseClip() const;

  Ref<GameObject> Icon_AppPrefab;
  Ref<GameObject> ButtonAppQuestPrefab;
  OptionalRef<Text> textAppNameText;
  OptionalRef<Button> blackBaseButton;
  Ref<Transform> grid_Close;
  Ref<GameObject> grid_Open;
  OptionalRef<Animation> anim;
  OptionalRef<Button> eventButton;
  OptionalRef<Image> eventButtonImage;
  OptionalRef<Button> buttonClose;
  OptionalRef<Image> buttonCloseImage;
  FIELDS(EventButtonControlUI, Icon_AppPrefab, ButtonAppQuestPrefab, textAppNameText,
         blackBaseButton, grid_Close, grid_Open, anim, eventButton, eventButtonImage, buttonClose,
         buttonCloseImage)

  std::vector<Ref<Transform>> buttonAppQuestParents;
  std::vector<Ref<EventButtonUI>> eventButtonUIs;
  std::vector<Ref<EventSmallIconUI>> eventSmallIconUIs;
  int existEventIconNum = 0;
  Coroutine coUpdateExistEventIconNum;
  bool isStartUpdateExistEventIconNum = false;
  bool isOpen = false;
};

}  // namespace TAVRO::SceneQuest::UI
