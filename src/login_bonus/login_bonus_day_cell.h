#pragma once

#include "core/ui/ui_base.h"
#include "net/records/login_bonus.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::SceneLoginBonus {

/// One day of a login bonus: its number, its reward, and a stamp once it has been received.
class LoginBonusDayCell : public UIBase {
 public:
  using Reward = Shared<Network::Response::LoginBonus::List::Reward>;

  /// `isToday` lights the day whose reward is given now.
  void Init(const Reward& reward, bool isToday);
  Reward Data() const { return reward; }
  /// Stamps the day received; `animate` pops the stamp in.
  void SetReceived(bool animate);

 private:
  Ref<Text> dayText;
  Ref<Common::Item::ItemSUI> item;
  Ref<GameObject> todayFrame;
  Ref<GameObject> richMark;
  Ref<GameObject> receivedStamp;
  OptionalRef<Animation> stampAnim;
  Reward reward;
  FIELDS(LoginBonusDayCell, dayText, item, todayFrame, richMark, receivedStamp, stampAnim)
};

}  // namespace TAVRO::SceneLoginBonus
