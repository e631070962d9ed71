#pragma once

#include "chat_phone/chat/room/select/select_view.h"

namespace TAVRO::Chat::Room {

/// The reply form at the bottom of a chat room. Its bar always shows; while a choice is pending
/// it slides up with the text replies or the stamps, and sends the picked one.
class InputForm : public UIBase {
 public:
  /// Receives the answer; set by the choice of the running chat.
  Action<Adv::Select::Data> OnSelect;
  bool IsIn() const { return isIn; }
  bool IsSelecting() const { return bSelecting; }
  const Ref<OrbisUtil::Animation::AnimationInOut>& AnmInOut() const { return anmInOut; }

  /// Nothing to answer: both lists hidden, the bar covered.
  void Init();
  /// A choice is pending: a tap on the bar while the form is down calls `inAction`.
  void StartSelect(Action<> inAction);
  void EndSelect();
  Step In();
  Step Out(bool bImmediate);

  /// Shows one list, empty, with the send button disarmed.
  void SetTextSelect();
  void SetStampSelect();
  /// One row per answer; null when that list is missing.
  Ref<Select::ItemViewBase> AddTextItem(const Select::Choice& answer);
  Ref<Select::ItemViewBase> AddStampItem(const Select::Choice& answer);

  /// Sends the picked row of the list on show.
  void OnSend();
  void DidChangeSelect(bool bSelect);
  /// Shows or hides the ready-to-send look; returns whether it was shown.
  bool SendOnEffect(bool enable);

 private:
  void Awake() override;
  void Show(const Ref<Select::ViewBase>& shown);
  /// The list on show, or null.
  Ref<Select::ViewBase> ShownView() const;

  Ref<Button> buttonForm;
  Ref<OrbisUtil::Animation::AnimationInOut> anmInOut;
  Ref<Select::Text::View> viewMessage;
  Ref<Select::Stamp::View> viewStamp;
  Ref<Button> buttonSend;
  Ref<GameObject> goSendOn;
  Ref<GameObject> goFilter;
  Action<> inAction;
  bool isIn = false;
  bool bSelecting = false;
  bool bSliding = false;
  FIELDS(InputForm, buttonForm, anmInOut, viewMessage, viewStamp, buttonSend, goSendOn, goFilter)
};

}  // namespace TAVRO::Chat::Room
