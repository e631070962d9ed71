#pragma once

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas.h"
#include "net/records/common_rows.h"

namespace TAVRO::Modal {
class Button;
}
namespace TAVRO::Common::Item {
class ItemSUI;
}

namespace TAVRO::SceneQuest::UI {

/// The body of the dialog that unlocks a part with items: each item needed with the count held
/// of the count required. OK stays disabled while any count is short.
class PartUnlockModalUI : public UIBase {
 public:
  using UnlockItems = Array<Shared<Network::Response::ItemCount>>;

  void Initialize(Action<> closeEvent, std::string textSentence, UnlockItems unlockItem);
  bool IsEnoughItems() const { return isEnough; }

 protected:
  void Awake() override;

 private:
  OptionalRef<Canvas> canvas;
  OptionalRef<Modal::Button> OKButton;
  OptionalRef<GameObject> DisableBace;
  OptionalRef<GameObject> DisableFilter;
  /// Not offered here: hidden as the dialog is filled.
  OptionalRef<GameObject> buttonhome;
  OptionalRef<Button> blackBase;
  OptionalRef<GameObject> virtualObj;
  OptionalRef<Common::Item::ItemSUI> unlockItemIcon;
  OptionalRef<Text> textSentence;
  FIELDS(PartUnlockModalUI, canvas, OKButton, DisableBace, DisableFilter, buttonhome, blackBase,
         virtualObj, unlockItemIcon, textSentence)

  bool isEnough = true;
};

}  // namespace TAVRO::SceneQuest::UI
