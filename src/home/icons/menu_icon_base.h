#pragma once

#include "core/ui/button_extention.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "net/enums/home.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

class BadgeNumIcon;

/// One app icon of the home screen: its picture, name and badge. A tap opens the app over the
/// home, or says in a toast that this version has no such app yet.
class MenuIconBase : public UIBase {
 public:
  static constexpr double InitAutoUpdateTimeInterval = 3;

  /// The periodic badge refresh of all icons: on once the home's badge requests have answered.
  static bool& IsEnableAutoUpdatePlayable();

  void Initialize(Network::HomeIcon app, const std::string& texPath);
  Network::HomeIcon AppType() const { return appType; }
  /// Asks the app's badge source again.
  void UpdatePlayableInfo();
  int BadgeCount() const;
  void SetBadgeCount(int count);
  Ref<Transform> Rect() const { return button->transform(); }
  /// Opens the app. False when there is none to open.
  bool LoadScene();

 protected:
  void Update() override;

 private:
  Ref<ButtonExtention> button;
  Ref<Image> picture;
  Ref<Text> glyph;
  Ref<Text> appNameText;
  OptionalRef<BadgeNumIcon> badgeNumIcon;
  Network::HomeIcon appType{};
  DateTime beforeAutoUpdateTime = DateTime::MinValue();
  FIELDS(MenuIconBase, button, picture, glyph, appNameText, badgeNumIcon)
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
