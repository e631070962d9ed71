#pragma once

#include <string_view>

#include "core/animation/animation_in_out.h"
#include "core/behaviour/behaviour_singleton.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Gacha::Modal {

class ModalGachaConfirm;

/// The base of the gacha's dialogs: an opening and a closing of their own.
class ModalBase : public UIBase {
 public:
  Step Enter() { return _Enter(); }
  /// Plays the pop-up sound and the closing, then destroys the dialog when asked and runs
  /// `onFinish`.
  Step Finish(bool isDestroy, Action<> onFinish);

 protected:
  virtual Step _Enter() { co_return; }
  virtual Step _Finish() { co_return; }
};

/// Makes the gacha's dialogs from their templates. The card list, rates, history, bonus and card
/// detail dialogs come with the gacha's lists; until then there is none to make, and the buttons
/// that open them are armed again at once.
class Manager : public BehaviourSingleton<Manager> {
 public:
  static constexpr std::string_view kConfirmTemplate = "Gacha/Modal_Gacha_Confirm";

  /// Under `parent`, or under the manager without one; none when the template is missing.
  static Ref<ModalGachaConfirm> GetModalConfirm(const Ref<Transform>& parent = nullptr);
  /// Runs `onCloseFinished` once the history has closed.
  static void OpenHistory(Action<> onCloseFinished);
  /// Runs `onCloseFinished` once the card list has closed.
  static void OpenCardList(Action<> onCloseFinished);
};

}  // namespace TAVRO::Gacha::Modal
