#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/items/item_data_manager.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/records/card_result.h"
#include "touch/reaction/touch_names.h"

namespace TAVRO::SceneTouch::Item {
class ReturnPresentItem;
}
namespace TAVRO::SceneTouch::UI::ItemMenu {
class TouchItemMenuUI;
}

namespace TAVRO::SceneTouch::UI {

class TouchMessageBoxUI;
class TouchRimitCountUI;
class TouchIgnoreButtonUI;
class ReActionEffectManager;

/// The widget groups that the states show and hide.
ENUM(TouchUINumber, IGNORE_BUTTON = 0, RETURN_PRESENT = 1, ITEM_MENU = 2, MESSAGE_BOX = 3,
     RIMIT_COUNT = 4)

/// The screen of a visit: one place from which the states and the touch system reach the message
/// box, the item menu, the counter, the ignore button, the present box, the effects and the
/// battle's curtain. Each operation does nothing when its widget is missing.
class TouchUI : public UIBase {
 public:
  static Ref<TouchUI> Instance();

  void Initialize(int actionRimitNum, int chara_id);
  void SetActiveUI(TouchUINumber number, bool active);
  void SetMessageText(const std::vector<std::string>& messages);
  void SetNameText(std::string name);
  static bool GetIsMessaging();
  Step DrawMessageProc(std::vector<Action<>> beginEvents);
  Step PlayFadeInMessageBox();
  Step PlayFadeOutMessageBox();
  void SetItemMenuInteractable(bool flag, bool set_filter);
  void SetButtonInteractableShopButton(bool flag);
  void SetIgnoreButtonInteractable(bool flag, bool set_disable_image);
  static void SetPickup();
  void UpdateViews();
  void UpdateRimitCountMarks();
  void SetRimitCountMarks();
  int GetRelationGaugeMaxValue() const;
  void CreateReturnPresentItem(Shared<Data::ItemData> item, int count, Action<> iconLoaded);
  void CreateReturnPresentItem(Shared<Network::Response::CardResult> card, Action<> iconLoaded);
  /// Whether the box holds an icon whose picture will report its loading.
  bool HasReturnPresentIcon() const;
  Step PlayAppearPresentAnimation();
  Step PlayOpenPresentAnimation();
  void ReleaseReturnPresent();
  void SetActiveReActionEffect(ReactionResult result);
  void SetCurtain(const Ref<Texture>& texture);

  Ref<Canvas> Canvas2D() const { return canvas2d; }
  Ref<Canvas> CanvasBG() const { return canvasBg; }
  Ref<Canvas> CanvasChara() const { return canvasChara; }
  Ref<TouchRimitCountUI> RimitCountUI() const { return rimitCountUI; }
  Ref<ItemMenu::TouchItemMenuUI> ItemMenuUI() const { return itemMenuUI; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<GameObject> ObjectOf(TouchUINumber number) const;
  void InitLeaveButton();
  static void Leave();

  OptionalRef<Canvas> canvas2d;
  OptionalRef<Canvas> canvasBg;
  OptionalRef<Canvas> canvasChara;
  OptionalRef<TouchRimitCountUI> rimitCountUI;
  OptionalRef<TouchIgnoreButtonUI> ignoreButtonUI;
  OptionalRef<Item::ReturnPresentItem> returnPresentItem;
  OptionalRef<ItemMenu::TouchItemMenuUI> itemMenuUI;
  OptionalRef<TouchMessageBoxUI> messageBoxUI;
  OptionalRef<ReActionEffectManager> reActionEffectManager;
  OptionalRef<RawImage> textureCurtain;
  /// Ends the visit early. It is offered while the player may act, as "just watch" is, and never
  /// in the first run's lesson, which must be played through.
  OptionalRef<Button> leaveButton;
  FIELDS(TouchUI, canvas2d, canvasBg, canvasChara, rimitCountUI, ignoreButtonUI, returnPresentItem,
         itemMenuUI, messageBoxUI, reActionEffectManager, textureCurtain, leaveButton)
};

}  // namespace TAVRO::SceneTouch::UI
