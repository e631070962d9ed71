/*
 * Builds the history rows from the phone data: Prepare clears the old rows, sorts the records,
 * puts the lesson's call first during the early tutorial and adds a row for each. UpdateBadge and
 * GetTutorialItem then walk the same items vector, so they find nothing until rows were added. A
 * tap on a row is passed on through the controller's OnSelect.
 */
#include "chat_phone/phone/history/history_view_controller.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "data/communication/phone_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/response_cache.h"

namespace TAVRO::Phone::History {
namespace {

/// The call of the first run's lesson.
constexpr std::string_view kTutorialScenarioCode = "ph021001";

bool IsEarlyTutorial() {
  return Tutorial::TutorialManager::IsTutorialLess(Network::TutorialType::Prologue,
                                                   Tutorial::TutorialStep::Adv1_2);
}

}  // namespace

COMPONENT(Phone::History::HistoryViewController)

void HistoryViewController::Awake() {
  listItemPrefab->SetActive(false);
  SetText(textNone, Localize::LocalizeManager::Get("PHONE_NOHISTORY"));
}

Step HistoryViewController::Prepare() {
  RemoveAll();
  const auto phone = Data::PhoneDataManager::Phone();
  const bool any = phone && !phone->history_list.empty();
  textNone->gameObject()->SetActive(!any);
  if (!any) co_return;
  std::vector<Shared<Network::Response::Phone::HistoryList>> rows;
  // Only this copy of the pointers is sorted and rotated; the list in the phone data keeps its
  // order.
  for (const auto& row : phone->history_list) rows.push_back(row);
  // The sort is stable, so records with an equal sort_no stay in the order they came.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->sort_no; });
  const bool early = IsEarlyTutorial();
  if (early) {
    const auto lesson = std::ranges::find_if(rows, [](const auto& row) {
      return GetScenarioCodeByCollectionId(row->id) == kTutorialScenarioCode;
    });
    // Moves one row to the front and keeps the order of the others: A, B, lesson, C becomes
    // lesson, A, B, C. A lesson that already leads stays where it is.
    if (lesson != rows.end()) std::rotate(rows.begin(), lesson, lesson + 1);
  }
  for (const auto& row : rows) AddItem(row);
  if (early) scrollRect->vertical = false;
}

void HistoryViewController::RemoveAll() {
  for (const Ref<HistoryListItem>& item : items) {
    if (item) Destroy(item->gameObject());
  }
  items.clear();
}

void HistoryViewController::UpdateBadge() {
  for (const Ref<HistoryListItem>& item : items) {
    if (item) item->UpdateBadge();
  }
}

void HistoryViewController::AddItem(Shared<Network::Response::Phone::HistoryList> history) {
  if (!scrollRect->content) return;
  const Ref<GameObject> made = Instantiate(listItemPrefab, scrollRect->content);
  made->name = fmt::format("History{}", history->id);
  // The clone comes from an inactive template, so its Awake runs on activation. This has to
  // precede Init, which reads the name colour saved there.
  made->SetActive(true);
  const Ref<HistoryListItem> item = made->GetComponent<HistoryListItem>();
  item->Init(history);
  item->OnSelect = {this, [this](Ref<HistoryListItem> chosen) {
                      if (OnSelect) OnSelect(chosen);
                    }};
  items.push_back(item);
}

std::string HistoryViewController::GetScenarioCodeByCollectionId(int collectionId) {
  const auto& tables = Network::ResponseCache::Tables();
  const auto master = tables.GetPhoneByCollectionId(collectionId);
  // The code is reached in two steps, from collection id to call and from call to scenario; if
  // either entry is missing, the result is an empty code.
  const auto scenario = master ? tables.GetScenario(master->scenario_id) : nullptr;
  return scenario ? scenario->scenario_code : "";
}

Ref<HistoryListItem> HistoryViewController::GetTutorialItem() const {
  for (const Ref<HistoryListItem>& item : items) {
    if (item && item->ScenarioCode() == kTutorialScenarioCode) return item;
  }
  return nullptr;
}

}  // namespace TAVRO::Phone::History
