#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "ui_common/tabs/swipe_scroll_rect.h"

namespace TAVRO::Data {
class TeamData;
}

namespace TAVRO::Modal {
class CardInfoModal;
}

namespace TAVRO::SceneQuest::UI {

class TeamCharaUI;
class TeamMemoryUI;

/// One team page of the battle preparation: three character slots over three memory slots.
class UnitScrollViewControlUI : public UIBase {
 public:
  using IconTable = std::map<std::string, Ref<Texture>>;

  /// Makes the six slots; `closeEvent` goes to the character slots' glow-stick choice.
  void Initialize(Action<> closeEvent);
  void SetAllUnitCharaInfo(int teamNo);
  void SetAllUnitCharaInfo(const Shared<Data::TeamData>& unit);
  /// 0 or -1 is the recommended team.
  static Shared<Data::TeamData> GetTeamData(int teamNo);
  static Shared<Data::TeamData> GetNowTeamData();

  void InitUnitCharaSupportIcon();
  void SetUnitCharaSupportIcon();
  void UpdateUnitCharaSupportIcon();
  void SetAllInteractableCharaCard(bool active);
  void SetAllInteractable(bool active);
  void SetInteractableMemoryCard(bool active);

  /// The lessons' areas of the character slots, in slot order.
  const std::vector<Ref<Transform>>& SupportItemButtonRects_Tutorial() const {
    return supportItemButtonRects_Tutorial;
  }
  std::vector<Ref<Transform>> GetAttributeIcons() const;
  Ref<TeamMemoryUI> FirstMemorySlot() const;

  // The details dialog opened from memory slot 1: none, false or 0 without that slot or dialog.
  Ref<Transform> GetCloseBtn_Rect_CardInfoModal() const;
  Ref<Transform> GetTutorial_Mask_SkillInfo_Rect_CardInfoModal() const;
  bool IsEndInAnim_CardInfoModal() const;
  Ref<Modal::CardInfoModal> GetCardInfoModalInstance() const;
  /// Seconds.
  float GetRequireCardLongPressTime() const;
  bool IsMemoryCardPressing() const;

  /// Shared with the controller and the other page.
  void IconTexs(std::shared_ptr<IconTable> table) { iconTexs = std::move(table); }

 private:
  void OnSwipe(Common::SwipeScrollRect::SwipeDir dir);

  Ref<GameObject> charaTemplate;
  Ref<GameObject> memoryTemplate;
  Ref<Transform> charaParent;
  Ref<Transform> memoryParent;
  OptionalRef<Common::SwipeScrollRect> scrollRect;
  std::map<int, Ref<TeamCharaUI>> unitCharaList;
  std::map<int, Ref<TeamMemoryUI>> unitMemoryList;
  std::vector<Ref<Transform>> supportItemButtonRects_Tutorial;
  std::shared_ptr<IconTable> iconTexs = std::make_shared<IconTable>();
  Action<> closeEvent;
  FIELDS(UnitScrollViewControlUI, charaTemplate, memoryTemplate, charaParent, memoryParent,
         scrollRect)
};

}  // namespace TAVRO::SceneQuest::UI
