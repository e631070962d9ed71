#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas_group.h"

namespace TAVRO::SceneQuest::ModalControl {
class ModalControl;
}

namespace TAVRO::SceneQuest::UI {

class CyalumeInPurchaseUI;

/// The glow-stick packs the trade shop sells now: the common glow stick's first, then those of
/// the character chosen, then the rest. Locked while a purchase runs.
class SupportItemPurchaseModalUI : public UIBase {
 public:
  void Initialize(Action<> updateHaveNumEvent);
  void In();
  Step Out();
  void UpdateHaveNum();
  void SetAllInteractable(bool interactable);
  void OnShopButton();
  const std::vector<Ref<CyalumeInPurchaseUI>>& Rows() const { return cyalumeInPurchaseUIs; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void closeAction();
  void AddRows(Action<> updateHaveNumEvent);

  Ref<Canvas> canvas;
  OptionalRef<CanvasGroup> canvasGroup;
  OptionalRef<ButtonExtention> black_BaseButton;
  OptionalRef<ButtonExtention> closeButton;
  OptionalRef<Text> closeButtonText;
  OptionalRef<Text> modalName;
  OptionalRef<ButtonExtention> shopButton;
  OptionalRef<Text> shopButtonText;
  Ref<Transform> cyalumeGroup;
  Ref<GameObject> rowTemplate;
  std::vector<Ref<CyalumeInPurchaseUI>> cyalumeInPurchaseUIs;
  bool isClosing = false;
  OptionalRef<ModalControl::ModalControl> modalControl;
  FIELDS(SupportItemPurchaseModalUI, canvas, canvasGroup, black_BaseButton, closeButton,
         closeButtonText, modalName, shopButton, shopButtonText, cyalumeGroup, rowTemplate,
         modalControl)
};

}  // namespace TAVRO::SceneQuest::UI
