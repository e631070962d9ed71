#pragma once

#include <array>

#include "core/behaviour/behaviour_base.h"
#include "net/records/account.h"

namespace TAVRO::SceneQuest::ModalControl {
class ModalControl;
}

namespace TAVRO::SceneQuest::UI {

class QuickClearResultModalUI;

/// Opens the result of a quick clear from the dialog that ran it, and on closing hands over to
/// the level-up and then to the sales that the clear brought.
class QuickClearResultModalSetting : public BehaviourBase {
 public:
  using User = Shared<Network::Response::User::List>;

  /// `resultCloseEvent` runs as the result begins to close; `prevUserData` is the player as
  /// before the clear.
  Step CreateQuickClearResultModal(int clearCount, Action<> resultCloseEvent, User prevUserData,
                                   Action<> updateHaveNum_QuickClearHeader);
  void CloseQuickClearResultModal();
  bool IsOpen() const { return static_cast<bool>(quickClearResultModalUI); }

 private:
  Step Close();
  /// Once the dialog has left: the level-up, or else the sales.
  void OnClosed();
  Step AfterLevelUp();

  Ref<GameObject> quickClearResultModalTemplate;
  Ref<QuickClearResultModalUI> quickClearResultModalUI;
  OptionalRef<ModalControl::ModalControl> modalControl;
  Action<> resultCloseEvent;
  Action<> updateHaveNum_QuickClearHeader;
  std::array<User, 2> userInfo{};
  bool isClosing = false;
  FIELDS(QuickClearResultModalSetting, quickClearResultModalTemplate)
};

}  // namespace TAVRO::SceneQuest::UI
