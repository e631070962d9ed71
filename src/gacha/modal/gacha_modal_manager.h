#pragma once

#include <string_view>

#include "core/animation/animation_in_out.h"
#include "core/behaviour/behaviour_singleton.h"
#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas.h"

namespace TAVRO::Modal {
class CardInfoModal;
}

namespace TAVRO::Gacha::Modal {

class ModalGachaConfirm;

/// The base of the gacha's dialogs: an opening and a closing of their own, and the pop-up's
/// sound the first time the dialog is active.
class ModalBase : public UIBase {
 public:
  Step Enter() { return _Enter(); }
  /// Plays the pop-up sound and the closing, then destroys the dialog when asked and runs
  /// `onFinish`.
  Step Finish(bool isDestroy, Action<> onFinish);
  /// Labels the button and binds its press, when there is a button.
  static void SetTextButtonInit(const Ref<::UI::TextButton>& button, const std::string& text,
                                Action<> onClick, bool isOneShot);
  /// Keeps the canvas on the scene's cameras across scene loads, starting with the camera that
  /// draws its layer; nothing without a canvas.
  static void AttachCanvas(const Ref<engine::Canvas>& canvas);

 protected:
  void Start() override;
  /// The first activation: plays the pop-up's sound; a dialog whose template asks it to close by
  /// itself then waits for `isFinish` and closes and destroys itself.
  virtual Step _Start();
  virtual Step _Enter() { co_return; }
  virtual Step _Finish() { co_return; }

 public:
  bool isAutoFinish = false;
  bool isFinish = false;

 private:
  FIELDS(ModalBase, isAutoFinish, isFinish)
};

class ModalHistory;
class ModalCardList;
class ModalLot;
class ModalBonus;

/// Makes the gacha's dialogs from their templates, each under `parent`, or under the manager
/// without one; none when the template is missing.
class Manager : public BehaviourSingleton<Manager> {
 public:
  static constexpr std::string_view kConfirmTemplate = "Gacha/Modal_Gacha_Confirm";

  static Ref<ModalGachaConfirm> GetModalConfirm(const Ref<Transform>& parent = nullptr);
  static Ref<ModalHistory> GetHistoryModal(const Ref<Transform>& parent = nullptr);
  static Ref<ModalCardList> GetCardListModal(const Ref<Transform>& parent = nullptr);
  static Ref<ModalLot> GetLotModal(const Ref<Transform>& parent = nullptr);
  static Ref<ModalBonus> GetBonusModal(const Ref<Transform>& parent = nullptr);
  /// A card's details, kept among the open dialogs, which a scene change clears away.
  static Ref<TAVRO::Modal::CardInfoModal> GetCardInfoModal(const Ref<Transform>& parent = nullptr);

 private:
  template <class T>
  static Ref<T> Make(std::string_view path, const Ref<Transform>& parent);
};

}  // namespace TAVRO::Gacha::Modal
