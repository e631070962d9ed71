#pragma once

#include "core/ui/ui_base.h"
#include "ui_common/header/title_base.h"

namespace TAVRO::SceneBoxGacha::UI {

/// The box gacha's title bar, its home button and the event points held.
class BoxGachaHeader : public UIBase {
 public:
  /// Set by the event hub when it opens the box gacha from the quest map: back then reads as the
  /// event's app, once.
  static bool& IsReturnTextChange();

  void Init(Action<> onReturn, Action<> onHome);
  void SetIcon(const Ref<Texture>& texture);
  void SetPoint(int point);

 private:
  std::string BackName();

  OptionalRef<Common::Header::TitleBase> title;
  OptionalRef<Button> buttonHome;
  OptionalRef<RawImage> imageIcon;
  OptionalRef<Text> textEventPoint;
  FIELDS(BoxGachaHeader, title, buttonHome, imageIcon, textEventPoint)
};

}  // namespace TAVRO::SceneBoxGacha::UI
