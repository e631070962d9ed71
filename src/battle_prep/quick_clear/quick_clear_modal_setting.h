#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "engine/step/step.h"

namespace TAVRO::SceneQuest::ModalControl {
class ModalControl;
}

namespace TAVRO::SceneQuest::UI {

class QuickClearModalUI;

/// Owns the quick clear dialog of a part: clears it at once, one or more times, for its AP. Every
/// service does nothing while no dialog is open.
class QuickClearModalSetting : public BehaviourSingleton<QuickClearModalSetting> {
 public:
  /// The host that carries the dialog's template, made on first use when the scene has none.
  static constexpr const char* kHostPath = "QuickClear/QuickClearModalSetting";

  /// Ends once the dialog is open for the player (or could not be made), with input on.
  static Step CreateQuickClearModal(int partID);
  static bool IsExistQuickClearModal();
  /// Hidden while another app covers the quest app, shown again when it returns.
  static void SetActiveQuickClearModalUI(bool active);
  static void UpdateDropItemHaveCount();
  static void SetClearButtonInfo();
  static void SetActiveAdModalButtonUI();
  static void SetInteractableAllDropItem(bool active);
  static Ref<QuickClearModalUI> Dialog();

  void CloseQuickClearModal();
  /// Closes and opens the battle preparation of the same part in its place.
  void CloseQuickClearModal_NotAction();

 private:
  static Ref<QuickClearModalSetting> Host();
  Step Create(int part);
  Step Close(bool toPreparation);
  void DestroyDialog();
  int BackId() const;

  Ref<GameObject> quickClearModalTemplate;
  Ref<QuickClearModalUI> quickClearModalUI;
  OptionalRef<ModalControl::ModalControl> modalControl;
  int partID = 0;
  bool isClosing = false;
  FIELDS(QuickClearModalSetting, quickClearModalTemplate)
};

}  // namespace TAVRO::SceneQuest::UI
