#pragma once

#include <array>

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::SceneQuest::SupportItemInfo {

/// The glow stick chosen for each character position (1 to 3) of the team on screen, shared by
/// the team pages and the glow-stick dialogs for as long as the game runs.
class SupportItemInfo : public BehaviourSingleton<SupportItemInfo> {
 public:
  static constexpr int kPositions = 3;

  static void InitAllInfo();

  static int SelectCharaID() { return Instance()->selectCharaID; }
  static void SelectCharaID(int id) { Instance()->selectCharaID = id; }
  /// Indexed by position - 1.
  static std::array<Ref<Texture>, kPositions>& SupportItemIcon() { return Instance()->icons; }
  static std::array<int, kPositions>& SupportItemIDList() { return Instance()->itemIds; }
  static bool IsSetItemIcon() { return Instance()->isSetItemIcon; }
  static void IsSetItemIcon(bool set) { Instance()->isSetItemIcon = set; }
  /// The cell that the quest tutorial points at in the glow-stick dialog.
  static Ref<Transform> SupportItemRect() { return Instance()->supportItemRect; }
  static void SupportItemRect(Ref<Transform> rect) { Instance()->supportItemRect = rect; }

 private:
  int selectCharaID = 0;
  std::array<Ref<Texture>, kPositions> icons{};
  std::array<int, kPositions> itemIds{};
  bool isSetItemIcon = false;
  Ref<Transform> supportItemRect;
};

}  // namespace TAVRO::SceneQuest::SupportItemInfo
