#pragma once

#include "core/ui/ui_base.h"
#include "data/scenario/sns.h"
#include "ui_common/header/currency_base.h"

namespace TAVRO::Chat::Room {

/// The bar over a chat room that a story opens: the room's name, the paid currency with its buy
/// button, and a way back to the story once the chat is over.
class HeaderForAdv : public UIBase {
 public:
  void Init(Shared<Adv::Data::Sns> room);
  /// The room's name cut to one line, with the count of its members.
  void SetTitle();
  /// Shows the back button; a tap on it calls `action`.
  void SetBackForAdv(Action<> action);

  /// The story holds while the shop is open over it, and goes on when it closes.
  Action<> OnShop;
  Action<> OnReturnAdv;

 private:
  /// Opens the shop on its Nocta cards, from the story.
  void OpenShop();

  OptionalRef<GameObject> goNozoki;
  Ref<Text> textTitle;
  OptionalRef<Common::Header::Billing> billing;
  Ref<Button> buttonBack;
  /// A second way back, for a layout that gives the header one; hidden like the first.
  OptionalRef<Button> buttonTapBack;
  Shared<Adv::Data::Sns> snsData;
  FIELDS(HeaderForAdv, goNozoki, textTitle, billing, buttonBack, buttonTapBack)
};

}  // namespace TAVRO::Chat::Room
