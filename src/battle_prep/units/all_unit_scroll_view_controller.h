#pragma once

#include "battle_prep/units/unit_scroll_view_control_ui.h"
#include "core/util/double_buffer.h"

namespace TAVRO::SceneQuest::UI {

/// The team pages of the battle preparation: two page views that take turns, so that any number
/// of teams needs only two. A change slides the outgoing page out and the next one in.
class AllUnitScrollViewController : public UIBase {
 public:
  static constexpr float kMoveSeconds = 0.25f;

  void InitializeAllView(Action<> closeEvent);
  /// Next (+1) or previous (-1) team; numbers wrap between 0 and the last team.
  void ChangeWindow(int dir);
  /// Loads the pictures of the glow sticks, then gives both pages the cache.
  Step LoadAndCacheCyalumeTexture();
  /// True when nothing is waited for, or everything has come.
  static bool AllLoadedFlagTrue(const std::map<std::string, bool>* isLoadedFlags);
  /// Null when the cache lacks the code.
  void GetCyalumeTex(Ref<Texture>& tex, const std::string& itemCode) const;

  Ref<UnitScrollViewControlUI> Current() { return buffScrollView.Current(); }
  int CurrentViewTab() const { return currentViewTab; }
  void CurrentViewTab(int tab) { currentViewTab = tab; }

 protected:
  void Awake() override;

 private:
  Step MoveWindow(int dir);
  Step LoadCyalumeTexture();
  static Step LoadGeneralImg(Action<Ref<Texture>> onFinish, std::string itemCode);

  Ref<UnitScrollViewControlUI> scrollViewOrig;
  std::shared_ptr<UnitScrollViewControlUI::IconTable> iconTexs =
      std::make_shared<UnitScrollViewControlUI::IconTable>();
  SceneCardStory::DoubleBuffer<Ref<UnitScrollViewControlUI>> buffScrollView;
  int currentViewTab = 0;
  FIELDS(AllUnitScrollViewController, scrollViewOrig)
};

}  // namespace TAVRO::SceneQuest::UI
