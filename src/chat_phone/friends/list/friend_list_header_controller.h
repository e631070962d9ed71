#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Phone::FriendList {

/// The line above the friend list that tells when the daily friend counters reset.
class FriendListHeaderController : public UIBase {
 public:
  void Init();

 protected:
  void Awake() override;

 private:
  Ref<Text> text;
  FIELDS(FriendListHeaderController, text)
};

}  // namespace TAVRO::Phone::FriendList
