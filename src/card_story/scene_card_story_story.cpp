// Choosing a story: unlocking it by its conditions or by story keys, and playing it.
#include "card_story/scene_card_story.h"
#include "card_story/top/top_view_controller.h"
#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "data/items/item_data_manager.h"
#include "data/shop/shop_data_manager.h"
#include "home/entry.h"
#include "net/api/scenario.h"
#include "net/response_cache.h"
#include "scenario/manager.h"
#include "shop/api_manager.h"
#include "shop/entry.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneCardStory {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::ItemType;
using Network::ResponseCache;
namespace Api = Network::Api;

int StoryKeys() { return TAVRO::Data::ItemDataManager::TotalCountByItemType(ItemType::CardStory); }

Shared<Network::Response::MasterCardStory::List::Story> MasterStoryAt(const Data::CardData& card,
                                                                      int index) {
  const auto& master = card.masterCardStory;
  if (!master || master->story.IsNull() || index < 0 || index >= master->story.size())
    return nullptr;
  return master->story[index];
}

Shared<Network::Response::CardStory::List::Story> StoryAt(const Data::CardData& card, int index) {
  const auto& row = card.responseCard;
  if (!row || row->story.IsNull() || index < 0 || index >= row->story.size()) return nullptr;
  return row->story[index];
}

}  // namespace

void SceneCardStory::SelectStory(Shared<CardData> card, int index,
                                 Shared<ResumeData::SequenceData> sequenceData) {
  StartCoroutine(_SelectStory(std::move(card), index, std::move(sequenceData)));
}

Step SceneCardStory::_SelectStory(Shared<CardData> card, int index,
                                  Shared<ResumeData::SequenceData> sequenceData) {
  const Ref<SceneCardStory> self = this;
  const auto story = card ? StoryAt(*card, index) : nullptr;
  // Without the card's story at that place there is nothing to unlock or play: going on to the
  // play step would mark and start a story that does not exist.
  if (!story) co_return;
  if (story->is_get == 0) {
    if (index > 0) {
      auto cancelled = MakeShared<bool>(false);
      co_await OpenBuyModal(card, index, {this, [cancelled] { *cancelled = true; }});
      if (!self) co_return;
      if (*cancelled) {
        if (topVC) topVC->UpdateDetailCostNum(card, index);
        co_return;
      }
    } else if (!card->IsOpenable1()) {
      co_await OpenUnlockInfoModal(card);
      co_return;
    }
    // A refused unlock leaves the story locked and unplayed: marking it got and playing it would
    // pass the server's refusal off as an unlock, keys unspent.
    auto opened = MakeShared<bool>(false);
    co_await Unlock(card, index, opened);
    if (!self || !*opened) co_return;
  }
  Play(card, index, std::move(sequenceData));
}

Step SceneCardStory::Unlock(Shared<CardData> card, int index, Shared<bool> opened) {
  const auto story = StoryAt(*card, index);
  const auto request = New<Api::ScenarioOpen>();
  request->post_data.scenario_id = story->scenario_id;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await request->Send(Network::QueueType::Sync);
  *opened = request->IsSuccess();
  if (!*opened) {
    // The play step, which takes the overlay down, does not come after a refusal.
    LoadingManager::SetSimpleLoading(false, false, true, false);
    EventSystemInstance::SetEnabled(true);
    co_return;
  }
  story->is_get = 1;
}

void SceneCardStory::Play(const Shared<CardData>& card, int index,
                          Shared<ResumeData::SequenceData> sequenceData) {
  const auto story = StoryAt(*card, index);
  EventSystemInstance::SetEnabled(false);
  auto data = MakeShared<ResumeData::Data>();
  data->selectedTab = topVC ? topVC->CurrentSelectTabIndex : 0;
  data->sequenceData = std::move(sequenceData);
  data->scrollPos = topVC ? topVC->tabScrollPos() : 0;
  ResumeData::data = data;
  story->is_read = 1;
  StartCoroutine(PlayScenario(story->scenario_id));
}

Step SceneCardStory::PlayScenario(int scenarioId) {
  const Ref<SceneCardStory> self = this;
  LoadingManager::SetSimpleLoading(false, false, true, false);
  co_await LoadingManager::SetScreenCaptureLoading(false);
  if (!self) co_return;
  Home::SetLauncherEnable(false);
  if (!Adv::Manager::PlayWithScene(scenarioId, SceneId::SceneCardStory, false))
    RecoverFromFailedPlay();
}

void SceneCardStory::RecoverFromFailedPlay() {
  // The story cannot start (it is missing from the master data): the screen stays as it was.
  ResumeData::data = nullptr;
  LoadingManager::SetSimpleLoading(false);
  Home::SetLauncherEnable(true);
  EventSystemInstance::SetEnabled(true);
}

Step SceneCardStory::OpenBuyModal(Shared<CardData> card, int storyIndex, Action<> onCancel) {
  const Ref<SceneCardStory> self = this;
  const auto masterStory = card ? MasterStoryAt(*card, storyIndex) : nullptr;
  if (!masterStory) {
    onCancel();
    co_return;
  }
  const int cost = masterStory->cost_item_count;
  const int have = StoryKeys();
  if (have >= cost) {
    const auto dialog = ::TAVRO::Modal::ModalManager::Open2ButtonM(
        "", fmt::format(fmt::runtime(LocalizeManager::Get("CARDSTORY_CONFIRM_TEXT")), cost),
        LocalizeManager::Get("CARDSTORY_CONFIRM_CANCEL"), onCancel,
        LocalizeManager::Get("CARDSTORY_CONFIRM_OK"), {this, [] {}});
    while (dialog) co_await NextFrame();
    co_return;
  }
  co_await TradeKeys(cost - have);
  // The story stays locked: the player chooses it again with the keys now held.
  onCancel();
}

Step SceneCardStory::TradeKeys(int shortfall) {
  const Ref<SceneCardStory> self = this;
  if (!ResponseCache::MetaGetData()) co_return;
  const auto masterLineups =
      ResponseCache::Tables().master_shop.GetLineupByItemType(ItemType::CardStory, false);
  if (masterLineups.empty()) {
    Common::ToastCommonManager::SetToastCommon(
        LocalizeManager::Get("CARDSTORY_DETAIL_SHORTAGE_KEY"));
    co_return;
  }
  // The player's side of the lineups comes with the shop list. A player who has not opened the
  // shop yet has none, and would be offered no trade although the shop sells keys.
  if (TAVRO::Data::ShopDataManager::IsEmpty())
    co_await Shop::ApiManager::ShopGetList(nullptr, true, true);
  if (!self) co_return;
  using Candidate = std::pair<Shared<TAVRO::Data::LineupData>, Shared<MasterLineup>>;
  std::vector<Candidate> candidates;
  for (const auto& master : masterLineups) {
    const auto lineup =
        master ? TAVRO::Data::ShopDataManager::GetLineup(master->lineup_id) : nullptr;
    if (!lineup) continue;
    lineup->Refresh();
    if (lineup->Data && lineup->MasterData()) candidates.emplace_back(lineup, lineup->MasterData());
  }
  const Candidate chosen = ChooseLineup(std::move(candidates), shortfall, [](const Candidate& c) {
    return c.first->Data->GetRewardCount(ItemType::CardStory);
  });
  // With no lineup to offer, the trade ends before it begins, and quietly.
  if (!chosen.second) co_return;
  auto finished = MakeShared<bool>(false);
  Shop::TradeLineup(modalShopBuyPrefab, transform(), chosen.second,
                    {this, [finished] { *finished = true; }});
  while (self && !*finished) co_await NextFrame();
}

}  // namespace TAVRO::SceneCardStory
