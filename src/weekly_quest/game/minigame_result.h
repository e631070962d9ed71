#pragma once

#include <string>

#include "core/ui/ui_base.h"

namespace TAVRO::SceneWeekQuest::Game {

/// The order won, on the end screen: its large picture (the special one for a full game) and name.
class MinigameResult : public UIBase {
 public:
  static constexpr std::string_view kTag = "weekquestresult";

  /// Drops the last game's pictures and fetches this order's two.
  static void Preload(int orderId);
  void Init(int orderId, bool bSpecial);

 private:
  OptionalRef<RawImage> imageItemIcon;
  OptionalRef<Text> textItemName;
  FIELDS(MinigameResult, imageItemIcon, textItemName)
};

}  // namespace TAVRO::SceneWeekQuest::Game
