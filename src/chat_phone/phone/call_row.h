#pragma once

#include "core/ui/ui_base.h"
#include "net/master/master_chat.h"

namespace TAVRO::Phone {

/// One call on the phone app's list: who calls, the call's title, and whether it was heard.
class CallRow : public UIBase {
 public:
  void Init(Shared<Network::Response::MasterPhone::List> call, bool bHeard);
  void SetHeard(bool bHeard);
  const Shared<Network::Response::MasterPhone::List>& Call() const { return call; }

  Action<Ref<CallRow>> OnSelect;

 private:
  Ref<Button> button;
  Ref<RawImage> icon;
  Ref<Text> textName;
  Ref<Text> textTitle;
  Ref<GameObject> goHeard;
  Shared<Network::Response::MasterPhone::List> call;
  FIELDS(CallRow, button, icon, textName, textTitle, goHeard)
};

}  // namespace TAVRO::Phone
