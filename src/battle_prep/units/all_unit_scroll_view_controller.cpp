#include "battle_prep/units/all_unit_scroll_view_controller.h"

#include "battle_prep/entry.h"
#include "battle_prep/units/page_pair.h"
#include "data/teams/team_data_manager.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::AllUnitScrollViewController)

void AllUnitScrollViewController::Awake() { MakePagePair(scrollViewOrig, buffScrollView); }

void AllUnitScrollViewController::InitializeAllView(Action<> closeEvent) {
  for (const auto& view : buffScrollView.Buffer)
    if (view) view->Initialize(closeEvent);
}

void AllUnitScrollViewController::ChangeWindow(int dir) {
  const int maxTeamNum = Data::TeamDataManager::maxTeamNum();
  int next = currentViewTab + dir;
  if (next > maxTeamNum) next = 0;
  if (next < 0) next = maxTeamNum;
  if (currentViewTab >= 0 && next != currentViewTab) {
    buffScrollView.Swap();
    if (dir == 0) dir = next > currentViewTab ? 1 : -1;
    PlaceIncoming(Current(), std::clamp(dir, -1, 1));
  }
  if (const auto page = Current()) page->SetAllUnitCharaInfo(next);
  if (dir != 0) StartCoroutine(MoveWindow(dir));
  currentViewTab = next;
}

Step AllUnitScrollViewController::MoveWindow(int dir) {
  co_await SlidePages(buffScrollView, dir, kMoveSeconds);
  BattlePrepareModalSetting::SetIsNowTeamChange(false);
  BattlePrepareModalSetting::SetActiveBlockTap(false);
}

Step AllUnitScrollViewController::LoadAndCacheCyalumeTexture() {
  // Glow sticks have no pictures of their own yet: the marks of the slots show the choice.
  co_await NextFrame();
  for (const auto& view : buffScrollView.Buffer)
    if (view) view->IconTexs(iconTexs);
}

void AllUnitScrollViewController::GetCyalumeTex(Ref<Texture>& tex,
                                                const std::string& itemCode) const {
  const auto cached = iconTexs->find(itemCode);
  tex = cached != iconTexs->end() ? cached->second : nullptr;
}

}  // namespace TAVRO::SceneQuest::UI
