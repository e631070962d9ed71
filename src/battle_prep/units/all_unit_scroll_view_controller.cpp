#include "battle_prep/units/all_unit_scroll_view_controller.h"

#include "battle_prep/entry.h"
#include "data/teams/team_data_manager.h"
#include "engine/anim/tween.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::AllUnitScrollViewController)

namespace {

// One page's width: the pages slide by the width of the screen in canvas units.
float PageWidth(const Ref<Transform>& page) {
  const Ref<Transform> root = page->root();
  return root ? root->rect().width : 0;
}

}  // namespace

void AllUnitScrollViewController::Awake() {
  if (!scrollViewOrig) return;
  buffScrollView.Buffer[0] = scrollViewOrig;
  const Ref<GameObject> copy =
      Instantiate(scrollViewOrig->gameObject(), scrollViewOrig->transform()->parent());
  if (!copy) return;
  copy->transform()->SetSiblingIndex(scrollViewOrig->transform()->GetSiblingIndex() + 1);
  copy->SetActive(false);
  buffScrollView.Buffer[1] = copy->GetComponent<UnitScrollViewControlUI>();
}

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
    if (const auto incoming = Current()) {
      dir = dir == 0 ? (next > currentViewTab ? 1 : -1) : std::clamp(dir, -1, 1);
      Vec2 pos = incoming->transform()->anchoredPosition;
      pos.x = dir * PageWidth(incoming->transform());
      incoming->transform()->anchoredPosition = pos;
      incoming->gameObject()->SetActive(true);
    }
  }
  if (const auto page = Current()) page->SetAllUnitCharaInfo(next);
  if (dir != 0) StartCoroutine(MoveWindow(dir));
  currentViewTab = next;
}

Step AllUnitScrollViewController::MoveWindow(int dir) {
  dir = std::clamp(dir, -1, 1);
  Ref<TweenPosition> last;
  for (const auto& view : buffScrollView.Buffer) {
    if (!view) continue;
    const Ref<Transform> page = view->transform();
    const Vec3 from{page->anchoredPosition, page->localPosition().z};
    const Vec3 to{from.x - PageWidth(page) * dir, from.y, from.z};
    last = TweenPosition::Begin(view->gameObject(), from, to, kMoveSeconds);
  }
  while (last && last->enabled()) co_await NextFrame();
  if (const auto back = buffScrollView.Back()) back->gameObject()->SetActive(false);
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
