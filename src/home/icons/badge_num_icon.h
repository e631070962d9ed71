#pragma once

#include <optional>

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The count on an app icon's corner: 1 to 99, "99+" above, or "!" in mark mode.
class BadgeNumIcon : public UIBase {
 public:
  static constexpr int badgeNumRimit = 99;
  /// The background's width for "99+".
  static constexpr float badgeNumBGExtendWidth = 55;

  int BadgeNum() const { return badgeNum; }
  bool IsDrawNumber() const { return isDrawNumber; }
  void SetIsDrawNumber(bool draw);
  /// Redraws only when the value changes.
  void SetBadgeNum(int num);
  void AddBadgeNum(int num);
  void UpdateBadgeIcon();

 protected:
  void Awake() override;

 private:
  Ref<Image> badgeNumBGImage;
  Ref<Text> badgeNumLabel;
  Ref<Text> badgeNumPlusLabel;
  int badgeNum = 0;
  bool isDrawNumber = true;
  std::optional<Vec2> badgeNumBGInitSize;
  FIELDS(BadgeNumIcon, badgeNumBGImage, badgeNumLabel, badgeNumPlusLabel, isDrawNumber)
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
