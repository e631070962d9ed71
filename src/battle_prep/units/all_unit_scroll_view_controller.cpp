/*
 * Turns the team pages by swapping two views: ChangeWindow works out the next number, fills the
 * view that has become current and starts a slide, whose end clears the team-change flag and the
 * tap block. InitializeAllView and ChangeWindow use the pair that Awake sets up from the original
 * view. Separately, glow-stick textures load side by side into one table, which both pages then
 * share.
 */
#include "battle_prep/units/all_unit_scroll_view_controller.h"

#include "battle_prep/entry.h"
#include "content/images/general_image_manager.h"
#include "data/items/item_data_manager.h"
#include "data/teams/team_data_manager.h"
#include "net/response_cache.h"
#include "ui_common/pages/page_pair.h"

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
  // The last number is itself a team: with maxTeamNum 5, +1 from 5 gives 6 and wraps to 0, while
  // -1 from 0 wraps to 5.
  if (next > maxTeamNum) next = 0;
  if (next < 0) next = maxTeamNum;
  if (currentViewTab >= 0 && next != currentViewTab) {
    buffScrollView.Swap();
    // A direction of 0 normally refills the same page without a slide. It gets a direction here
    // only when the wrap changed the number: tab 7 with a last team of 5 becomes 0, which is below
    // 7, so dir is -1.
    if (dir == 0) dir = next > currentViewTab ? 1 : -1;
    PlaceIncoming(Current(), std::clamp(dir, -1, 1));
  }
  // After the swap, Current() is the incoming page; filling it earlier would overwrite the team
  // still sliding out.
  if (const auto page = Current()) page->SetAllUnitCharaInfo(next);
  if (dir != 0) StartCoroutine(MoveWindow(dir));
  currentViewTab = next;
}

Step AllUnitScrollViewController::MoveWindow(int dir) {
  co_await SlidePages(buffScrollView, dir, kMoveSeconds);
  // Cleared only once the slide is over, because the pages ignore swipes while this flag is set.
  BattlePrepareModalSetting::SetIsNowTeamChange(false);
  BattlePrepareModalSetting::SetActiveBlockTap(false);
}

Step AllUnitScrollViewController::LoadAndCacheCyalumeTexture() {
  co_await LoadCyalumeTexture();
  for (const auto& view : buffScrollView.Buffer)
    if (view) view->IconTexs(iconTexs);
}

// Every glow stick of the master that the item store knows, held or not: the choice lists them
// all, and a bought one shows at once.
Step AllUnitScrollViewController::LoadCyalumeTexture() {
  const auto isLoadedFlags = std::make_shared<std::map<std::string, bool>>();
  co_await NextFrame();
  for (const auto& row : Network::ResponseCache::Tables().master_support_item.list) {
    const auto item = row ? Data::ItemDataManager::Get(row->item_id) : nullptr;
    const auto master = item ? item->MasterData() : nullptr;
    if (!master || isLoadedFlags->contains(master->item_code)) continue;
    // The false entry must stand before the load starts: it makes the wait below count this
    // picture, and a second row with the same code is skipped.
    const std::string code = master->item_code;
    (*isLoadedFlags)[code] = false;
    StartCoroutine(LoadGeneralImg({this,
                                   [this, isLoadedFlags, code](Ref<Texture> texture) {
                                     // A null texture is not cached, but its flag still turns
                                     // true, so one absent picture cannot hold up the wait.
                                     if (texture) (*iconTexs)[code] = texture;
                                     (*isLoadedFlags)[code] = true;
                                   }},
                                  code));
  }
  co_await While([&] { return !AllLoadedFlagTrue(isLoadedFlags.get()); });
}

bool AllUnitScrollViewController::AllLoadedFlagTrue(
    const std::map<std::string, bool>* isLoadedFlags) {
  if (!isLoadedFlags) return true;
  return std::ranges::all_of(*isLoadedFlags, [](const auto& flag) { return flag.second; });
}

Step AllUnitScrollViewController::LoadGeneralImg(Action<Ref<Texture>> onFinish,
                                                 std::string itemCode) {
  // The outer optional tells "not answered yet" from "answered with null"; a plain null check
  // would wait for ever on a null answer.
  const auto arrived = std::make_shared<std::optional<Ref<Texture>>>();
  OrbisUtil::GeneralImageManager::Load(Format("IconItem/icon_item_{0}", itemCode),
                                       {OrbisUtil::GeneralImageManager::Instance(),
                                        [arrived](Ref<Texture> texture) { *arrived = texture; }},
                                       OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload, "",
                                       true);
  co_await While([&] { return !arrived->has_value(); });
  onFinish(**arrived);
}

void AllUnitScrollViewController::GetCyalumeTex(Ref<Texture>& tex,
                                                const std::string& itemCode) const {
  const auto cached = iconTexs->find(itemCode);
  tex = cached != iconTexs->end() ? cached->second : nullptr;
}

}  // namespace TAVRO::SceneQuest::UI
