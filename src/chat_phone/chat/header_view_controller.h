#pragma once

#include "core/ui/ui_base.h"
#include "scenario/data/sns.h"

namespace TAVRO::Chat {

/// The chat app's header: the app's name and a way back on the room list, the room's name and a
/// way back to the list in a talk.
class HeaderViewController : public UIBase {
 public:
  void SetTop();
  void SetTalk(const Adv::Data::Sns& snsData, Action<> actionBack);

  Action<> OnHome;
  Action<> OnPrevApp;
  /// Marks every room read; offered on the room list only, and without asking first.
  Action<> OnAllRead;

 private:
  void Awake() override;

  Ref<Text> textTitle;
  Ref<Button> buttonBack;
  Ref<Text> textBack;
  Ref<Button> buttonHome;
  Ref<GameObject> goNozoki;
  Ref<Button> buttonAllRead;
  Action<> backAction;
  FIELDS(HeaderViewController, textTitle, buttonBack, textBack, buttonHome, goNozoki, buttonAllRead)
};

}  // namespace TAVRO::Chat
