/*
 * Keeps a row for each present that can still be received and carries a receipt from the tap to
 * the toast. Initialize builds the rows from the stored presents; the badge, the empty text and
 * the receive-all button are drawn from `list`, so UpdateView must follow a change to it. Both
 * receipts run as coroutines: they send the ids, drop the rows only once the server has accepted,
 * then hand over to ReceivedPresentProc, which plays the cards received and ends with one toast. A
 * skip cuts into that playback through CutInStep, CutInObj and toastShown.
 */
#include "side_apps/post/present_menu_controller.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/time/game_timer.h"
#include "data/cards/card_data_manager.h"
#include "data/save/save_data.h"
#include "data/store_support.h"
#include "engine/base/format.h"
#include "gacha/entry.h"
#include "home/entry.h"
#include "net/api/present.h"
#include "phone_frame/phone_ui_manager.h"
#include "platform/analytics/event_manager.h"
#include "side_apps/post/header_ui.h"
#include "side_apps/post/toggle_menu.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::ScenePost::UI {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;

void ShowReceiptLoading(bool visible) {
  LoadingManager::SetSimpleLoading(visible, false, true, false);
}
void EnableNoticeToasts(bool enable) {
  NoticeWidManager::SetEnableNoticeToastImmediate(enable, false);
}

// The later second comes first, and within one second the higher id: ids 5 and 9 both sent at
// second 100 come out as 9, 5.
bool IsNewerFirst(const Shared<Data::PresentData>& a, const Shared<Data::PresentData>& b) {
  const auto sentA = a->SentTime().ToUnixSeconds(), sentB = b->SentTime().ToUnixSeconds();
  return sentA != sentB ? sentA > sentB : a->ID() > b->ID();
}

// The name is read through the card stores, and is empty for a card not found there. Any type
// other than Memory is looked up as a character card.
std::string CardNameOf(const Network::Response::CardResult& card) {
  if (card.card_type == ToInt(Network::CardType::Memory)) {
    const auto owned = Data::CardDataManager::GetMemoryCardByCardID(card.card_id);
    return owned ? owned->master().card_name : "";
  }
  const auto owned = Data::CardDataManager::GetCharaCardByCardID(card.card_id);
  return owned ? owned->master().card_name : "";
}

// The first kind of reward found decides: card, then item, then collection, and only the first
// entry of a list is named. A card id of 0 counts as no card and falls through to the items. An id
// the master data lacks gives an empty name.
std::string RewardNameOf(const Data::PresentResult::Row& result) {
  if (result.card_result && result.card_result->card_id > 0) return CardNameOf(*result.card_result);
  if (!result.reward_item.empty()) {
    const auto item = Data::CurrentMaster().GetItem(result.reward_item.front()->item_id);
    return item ? item->title : "";
  }
  if (!result.reward_collection.empty()) {
    const auto collection =
        Data::CurrentMaster().GetCollection(result.reward_collection.front()->collection_id);
    return collection ? collection->title : "";
  }
  return "";
}

}  // namespace

COMPONENT(PresentMenuController)

void PresentMenuController::Awake() {
  SetActive(presentBarTemplate, false);
  SetText(textReceiveAll, LocalizeManager::Get("POST_BUTTON_RECEIVE_ALL_ITEM"));
  SetButtonListener(buttonReceiveAllPresent, {this, &PresentMenuController::ReceiveAllPresent});
  SetActive(skipButton, false);
}

void PresentMenuController::OnEnable() {
  SetText(textNone, LocalizeManager::Get("POST_NOT_PRESENT"));
  UpdateView();
}

// While this object is switched off only the badge is redrawn, since it belongs to the tab's
// toggle; OnEnable calls this again to bring the rest up to date.
void PresentMenuController::UpdateView() {
  if (gameObject()->activeSelf()) {
    SetActive(textNone, list.empty());
    SetButtonInteractable(buttonReceiveAllPresent, !list.empty());
    SetActive(baseDisable, list.empty());
    SetActive(filterDisable, list.empty());
  }
  if (presentToggle) presentToggle->SetBadgeNum(static_cast<int>(list.size()));
}

void PresentMenuController::RefleshView() {
  for (const Ref<PresentBar>& bar : list) {
    if (bar) Destroy(bar->gameObject());
  }
  list.clear();
}

Step PresentMenuController::Initialize(Ref<ToggleMenu> toggle) {
  // Clears the rows of an earlier call, so that initializing again does not list a present twice.
  RefleshView();
  presentToggle = toggle;
  auto presents = Data::PresentDataManager::GetsByUnGetPresent();
  // Whole seconds only; presents sent in the same second keep no order but their ids'.
  std::ranges::stable_sort(presents, IsNewerFirst);
  const bool japanese =
      Data::SaveData::Instance().userData.LanguageId() == Network::LanguageId::Japanese;
  for (const auto& present : presents) {
    if (!present->IsReceive()) continue;
    // Japanese breaks lines anywhere, so its spaces must not be taken for break points.
    if (japanese) present->Data->message = Replace(present->Data->message, " ", "\u00A0");
    AddBar(present);
  }
  UpdateView();
  co_return;
}

void PresentMenuController::AddBar(Shared<Data::PresentData> present) {
  // Without a template or a parent no row is made, so the badge does not count the present either.
  if (!presentBarTemplate || !content) return;
  const Ref<PresentBar> bar = Instantiate(presentBarTemplate, content);
  bar->gameObject()->name = fmt::format("Present{}", present->ID());
  bar->gameObject()->SetActive(true);
  bar->Initialize(std::move(present));
  bar->OnReceive = {this, &PresentMenuController::ReceivePresent};
  list.push_back(bar);
}

void PresentMenuController::RemoveBars(const std::vector<Ref<PresentBar>>& bars) {
  for (const Ref<PresentBar>& bar : bars) {
    const auto listed = std::ranges::find(list, bar);
    // A row that has already left the list is passed over, so it is not destroyed a second time.
    if (listed == list.end()) continue;
    list.erase(listed);
    if (bar) Destroy(bar->gameObject());
  }
}

void PresentMenuController::RemoveExpriedPresents() {
  // Collected first and removed afterwards: RemoveBars erases from `list`, which would invalidate
  // this loop's iterators.
  std::vector<Ref<PresentBar>> expired;
  for (const Ref<PresentBar>& bar : list) {
    const auto& present = bar ? bar->GetPresent() : nullptr;
    // A limit equal to the current time has already run out. Indefinite presents stay, whatever
    // their limit time reads.
    if (present && !present->IsInDefinitely() && present->LimitTime() <= App::GameTimer::Now())
      expired.push_back(bar);
  }
  RemoveBars(expired);
  // Back to the origin, as an offset scrolled to in the longer list could lie past the end of the
  // shorter one.
  if (content) content->SetLocalPosition({0, 0, 0});
  UpdateView();
}

StepOf<bool> PresentMenuController::CallReceivePresentApi(std::vector<int> presents) {
  // A failed receipt must not leave the previous one's results to be shown again.
  Data::PresentResultManager::Clear();
  const auto request = New<Network::Api::InfoGetPresent>();
  for (const int id : presents) request->post_data.present.push_back({.present_id = id});
  co_await request->Send(false);
  if (!request->IsSuccess()) co_return false;
  // The request carries the ids as given; the local store gets them sorted and distinct, so {7, 3,
  // 7} is marked as {3, 7}.
  std::ranges::sort(presents);
  presents.erase(std::ranges::unique(presents).begin(), presents.end());
  Data::PresentDataManager::ReceivedPresents(presents);
  co_return true;
}

Step PresentMenuController::ReceivePresentProc(Ref<PresentBar> bar) {
  const Ref<PresentMenuController> self = this;
  EnableNoticeToasts(false);
  // Checked again at the tap, because the present may have stopped being receivable while its row
  // was on screen. Nothing is sent then, and the dialog's button clears the expired rows.
  const auto present = bar ? bar->GetPresent() : nullptr;
  if (!present || !present->IsReceive()) {
    Modal::ModalManager::Open1ButtonM(LocalizeManager::Get("POST_MODAL_EXPRIED_PRESENT_TITLE"),
                                      LocalizeManager::Get("POST_MODAL_EXPRIED_PRESENT_TEXT"),
                                      LocalizeManager::Get("POST_MODAL_EXPRIED_PRESENT_BUTTON"),
                                      {this, &PresentMenuController::RemoveExpriedPresents}, true);
    EnableNoticeToasts(true);
    co_return;
  }
  ShowReceiptLoading(true);
  // On a failure the network's dialog has spoken; the row stays for another try.
  if (co_await CallReceivePresentApi({present->ID()})) {
    RemoveBars({bar});
    UpdateView();
    co_await ReceivedPresentProc();
  }
  ShowReceiptLoading(false);
  EnableNoticeToasts(true);
}

Step PresentMenuController::ReceiveAllPresentProc() {
  const Ref<PresentMenuController> self = this;
  EnableNoticeToasts(false);
  // Rows and ids are gathered together before the wait, so only rows whose ids were sent are
  // removed afterwards, whatever happens to `list` meanwhile. Presents no longer receivable stay
  // out of both.
  std::vector<Ref<PresentBar>> bars;
  std::vector<int> ids;
  for (const Ref<PresentBar>& bar : list) {
    if (!bar || !bar->GetPresent() || !bar->GetPresent()->IsReceive()) continue;
    bars.push_back(bar);
    ids.push_back(bar->GetPresent()->ID());
  }
  if (!bars.empty()) {
    ShowReceiptLoading(true);
    const bool received = co_await CallReceivePresentApi(ids);
    if (received) {
      RemoveBars(bars);
      UpdateView();
    }
    ShowReceiptLoading(false);
    if (received) co_await ReceivedPresentProc();
  }
  EnableNoticeToasts(true);
}

Step PresentMenuController::ReceivedPresentProc() {
  const Ref<PresentMenuController> self = this;
  if (Data::PresentResultManager::Results().empty()) co_return;
  // Cleared for each receipt, then set by whichever shows the toast first, the skip or the normal
  // end.
  toastShown = false;
  std::vector<Shared<Network::Response::CardResult>> cards;
  for (const auto& card : Data::PresentResultManager::GetResultCardOnly()) {
    // Reported before the playback, so a skip does not lose the event.
    Util::Ad::Event::Manager::GetCard(card->Data->card_result->card_id);
    cards.push_back(card->Data->card_result);
  }
  if (!cards.empty()) co_await PlayCutInCardResult(std::move(cards));
  // After a skip the toast is already out and this call does nothing. The controller may have been
  // destroyed during the wait, hence the test.
  if (self) ShowReceivedToast();
}

void PresentMenuController::ShowReceivedToast() {
  if (toastShown) return;
  const auto& results = Data::PresentResultManager::Results();
  if (results.empty()) return;
  toastShown = true;
  // A single result is named in the message; two or more share one general text.
  Common::ToastCommonManager::SetToastCommon(results.size() == 1
                                                 ? ReceivedMessage(*results.front())
                                                 : LocalizeManager::Get("POST_RECEIVE_ALL_ITEM"));
}

void PresentMenuController::ShowSurroundings(bool visible) {
  if (HeaderUI::instance) HeaderUI::instance->gameObject()->SetActive(visible);
  Home::SetLauncherEnable(visible);
  if (const auto phone = SceneHome::UI::PhoneUIManager::Instance()) phone->SetIsActiveUI(visible);
}

Step PresentMenuController::PlayCutInCardResult(
    std::vector<Shared<Network::Response::CardResult>> results) {
  const Ref<PresentMenuController> self = this;
  const Action<> skip{this, &PresentMenuController::SkipCutIn};
  BackButtonManager::SetBackAction(skip);
  SetButtonListener(skipButton, skip);
  SetActive(skipButton, true);
  ShowSurroundings(false);
  CutInObj = GameObject::Create("CutIn", cutInRoot ? Ref<Transform>(cutInRoot) : transform());
  const Ref<Transform> area = CutInObj->transform();
  area->anchorMin = Vec2(0);
  area->anchorMax = Vec2(1);
  area->sizeDelta = Vec2(0);
  // Started as a coroutine of its own and polled each frame, so that SkipCutIn can stop it while
  // this step still runs on to remove the back action.
  CutInStep = StartCoroutine(CardCutin::PlayCardCutins(std::move(results), CutInObj->transform()));
  while (self && CutInStep.IsRunning()) co_await NextFrame();
  if (!self) co_return;
  BackButtonManager::DelBackAction(skip);
  if (!CutInObj) co_return;  // Skipped: the skip has put everything back.
  ShowSurroundings(true);
  SetActive(skipButton, false);
  Destroy(CutInObj);
  CutInObj = nullptr;
}

void PresentMenuController::SkipCutIn() {
  CutInStep.Stop();
  CardCutin::StopCardCutins();
  if (CutInObj) Destroy(CutInObj);
  // Null is how the waiting PlayCutInCardResult knows that it was skipped and must not restore the
  // screen again.
  CutInObj = nullptr;
  ShowReceivedToast();
  ShowSurroundings(true);
  SetActive(skipButton, false);
}

// A result without data still gives the message, with an empty name.
std::string PresentMenuController::ReceivedMessage(const Data::PresentResult& result) {
  return Format(LocalizeManager::Get("POST_RECEIVE_ITEM"),
                result.Data ? RewardNameOf(*result.Data) : std::string());
}

}  // namespace TAVRO::ScenePost::UI
