#pragma once

#include <string>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "scenario/menu/menu_manager.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Adv::Menu {

/// The backlog: every line and chosen answer of the scenario so far, newest at the bottom. A row
/// is made as its line is shown and lives as long as the scene.
class LogViewController : public UIBase {
 public:
  void Add(LogType type, std::string name, std::string text, bool bAdv);
  /// Shows the rows and waits until the reader closes the view: its button, a tap on it, or the
  /// back key once it is open.
  Step Open();
  void OnClickReturn() { bReturn = true; }

 protected:
  void Awake() override;

 private:
  void ShowView(bool shown);

  Color colorSelectSns = Color::White();
  Color colorSelectAdv = Color::White();
  /// Its object is the view itself.
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<TAVRO::Modal::Button> buttonClose;
  OptionalRef<ScrollRect> scrollRect;
  Ref<Transform> transContent;
  Ref<GameObject> logListItemPrefab;
  OptionalRef<Button> eventTrigger;
  bool bOpen = false;
  bool bReturn = false;
  FIELDS(LogViewController, colorSelectSns, colorSelectAdv, anmInOut, buttonClose, scrollRect,
         transContent, logListItemPrefab, eventTrigger)
};

}  // namespace TAVRO::Adv::Menu
