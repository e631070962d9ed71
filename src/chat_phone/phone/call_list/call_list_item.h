#pragma once

#include "core/ui/ui_base.h"
#include "net/records/chat.h"

namespace TAVRO::Phone::CallList {

/// One call of a character's list: its title, and whether it can be played or is still locked.
class CallListItem : public UIBase {
 public:
  void Init(Shared<Network::Response::Phone::List::Phone> row);
  bool IsUnlock() const { return isUnlock; }

  Action<Shared<Network::Response::Phone::List::Phone>> OnSelect;

 private:
  Ref<Button> button;
  Ref<GameObject> goUnlock;
  Ref<GameObject> goLock;
  Ref<Text> textTitle;
  Shared<Network::Response::Phone::List::Phone> data;
  bool isUnlock = false;
  FIELDS(CallListItem, button, goUnlock, goLock, textTitle)
};

}  // namespace TAVRO::Phone::CallList
