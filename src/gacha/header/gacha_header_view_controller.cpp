/*
 * Sets up the gacha's header: title and back button, home button, history button and four ticket
 * counters. Init wires the buttons to callbacks held as members and gives each counter its item
 * type, from which the counter works out its item ids and its total. HeaderIn and HeaderOut play
 * the header's animation and switch the home's phone frame along with it. OnDestroy lets go of the
 * navigation callbacks.
 */
#include "gacha/header/gacha_header_view_controller.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "data/items/item_data_manager.h"
#include "events/entry.h"
#include "gacha/gacha_coroutine_manager.h"
#include "gacha/history/modal_history.h"
#include "gacha/modal/gacha_modal_manager.h"
#include "home/entry.h"
#include "net/response_cache.h"
#include "phone_frame/entry.h"

namespace TAVRO::Gacha {
namespace {

using Common::Header::CurrencyType;
using Localize::LocalizeManager;
using Network::GachaItemType;
using Network::GachaModeFilterType;

// A count of 100000000 shows as 99999999, and a negative one as 0.
constexpr int kMaxShown = 99999999;

// The home's phone frame goes with the header: the reveal has the whole screen.
void ShowHomePhoneFrame(bool shown) {
  if (OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneHomeNew))
    PhoneFrame::SetFrameActive(shown);
}

}  // namespace

// An open event top modal wins over the previous scene's name. The anniversary label replaces only
// the home's name, and that is recognised by comparing localized texts, so both sides must come
// from the same language.
std::string BackAppLabel(SceneId scene) {
  if (SceneQuest::UI::Event::EventTopModalSetting::IsOpenEventTopModal())
    return LocalizeManager::Get("HOME_APP_EVENT");
  std::string name = SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(scene);
  if (Home::AnniversaryEventId() != 0 && name == LocalizeManager::Get("COMMON_HOME"))
    return LocalizeManager::Get("HOME_APP_ANNIVERSARY");
  return name;
}

COMPONENT(Header::GachaTicket)
COMPONENT(GachaHeaderViewController)

void Header::GachaTicket::Init(GachaItemType itemType) {
  // Without metadata the ids become unset, which is not the same as an empty list: unset means not
  // known yet, empty means that no item has this type. Both count as 0.
  const auto meta = Network::ResponseCache::MetaGetData();
  if (!meta) {
    gachaTicketItemIds.reset();
    return;
  }
  std::vector<int> ids;
  for (const auto& row :
       Data::NonNullRows(Network::ResponseCache::Tables().master_gacha_item.list)) {
    if (Network::Response::Holds(row->type, itemType)) ids.push_back(row->item_id);
  }
  gachaTicketItemIds = std::move(ids);
  // A counter already awake counted no tickets before it knew its items: left so, it would count
  // up from 0 to what the player has held all along, as if the tickets had just been got.
  ShowTotalNow();
}

int Header::GachaTicket::GetHaveCount() const {
  if (!gachaTicketItemIds) return 0;
  int total = 0;
  // One counter can stand for several items: 3 of one and 2 of another show as 5.
  for (const int id : *gachaTicketItemIds) total += Data::ItemDataManager::TotalCountByItemId(id);
  return total;
}

void Header::GachaTicket::SetHaveNum(int haveCount) {
  CurrencyBase::SetHaveNum(std::clamp(haveCount, 0, kMaxShown));
}

void GachaHeaderViewController::Init() {
  headerCommon->SetHomeVisible(true);
  headerCommon->SetHomeButton({this, &GachaHeaderViewController::OnHome}, true);
  headerCommon->SetCurrencyVisible(CurrencyType::Virtual, false);
  headerCommon->SetCurrencyVisible(CurrencyType::Billing, false);
  titleBase->SetTitle(LocalizeManager::Get("HOME_APP_GACHA"));
  titleBase->SetBackAppMode(BackAppLabel(SceneId::SceneGacha),
                            {this,
                             [this] {
                               // The member is read at the press, so a callback assigned after
                               // Init is still used. Calling a copy keeps the function alive if it
                               // clears or replaces onPrevApp while it runs, as OnDestroy does.
                               if (const Action<> back = onPrevApp) back();
                             }},
                            true);
  titleBase->SetNozoki(false);
  SetHistoryButton();
  // Without the home below, the gacha draws the phone's frame itself.
  SetActive(canvasPhoneObj, !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneHomeNew));
  gachaTicketNormal->gameObject()->SetActive(true);
  // Only the normal counter starts visible, but the hidden ones are initialised below as well, so
  // that SetActiveTicket can show them later with their items known.
  for (const auto& ticket : {gachaTicketSSR, gachaTicketUR, gachaTicketURPlus})
    ticket->gameObject()->SetActive(false);
  gachaTicketNormal->Init(GachaItemType::None);
  gachaTicketSSR->Init(GachaItemType::SSR);
  gachaTicketUR->Init(GachaItemType::UR);
  gachaTicketURPlus->Init(GachaItemType::URPlus);
}

// Both callbacks run when both are set, the home one first. Each is called through a copy, for the
// same reason as the back action.
void GachaHeaderViewController::OnHome() {
  if (const Action<> home = onHome) home();
  if (const Action<> tutorial = onHomeTutorial) tutorial();
}

// Runs in Init and is also handed to the history dialog as its callback, so it must stay fit for
// repeated calls.
void GachaHeaderViewController::SetHistoryButton() {
  if (historyButton)
    historyButton->Init(LocalizeManager::Get("GACHA_HEADER_HISTORY_BUTTON"),
                        {this, &GachaHeaderViewController::OnClick_History}, true);
}

void GachaHeaderViewController::OnClick_History() {
  const Ref<Modal::ModalHistory> dialog = Modal::Manager::GetHistoryModal();
  if (!dialog) return;
  dialog->Init({this, &GachaHeaderViewController::SetHistoryButton});
  // Its opening is the opener's to run, as the confirmation's is: nothing else plays its in-clip.
  GachaCoroutineManager::StartCoroutineByInstance(dialog->Enter());
}

void GachaHeaderViewController::SetApSupplyCallback(Action<> onApSupply) {
  headerCommon->OnApSupplyFinished = std::move(onApSupply);
}

void GachaHeaderViewController::SetVirtualSupplyCallback(Action<> onVirtualSupply) {
  headerCommon->OnVirtualSupplyFinished = std::move(onVirtualSupply);
}

void GachaHeaderViewController::SetCurrencyVisible(CurrencyType type, bool flag) {
  headerCommon->SetCurrencyVisible(type, flag);
}

// Without an animation the phone frame is left alone too. With one, the frame comes back before
// the header moves in, and the step ends with the animation.
Step GachaHeaderViewController::HeaderIn() {
  if (!animInOut) co_return;
  ShowHomePhoneFrame(true);
  co_await animInOut->In();
}

Step GachaHeaderViewController::HeaderOut() {
  if (!animInOut) co_return;
  // The frame goes before the header's way out starts, not after it.
  ShowHomePhoneFrame(false);
  co_await animInOut->Out();
}

// Every filter without a counter of its own, not just one type, lands on the normal ticket.
void GachaHeaderViewController::SetActiveTicket(GachaModeFilterType filterType, bool flag) {
  switch (filterType) {
    case GachaModeFilterType::URPlus:
      return SetActive(gachaTicketURPlus, flag);
    case GachaModeFilterType::UR:
      return SetActive(gachaTicketUR, flag);
    case GachaModeFilterType::SSR:
      return SetActive(gachaTicketSSR, flag);
    default:
      return SetActive(gachaTicketNormal, flag);
  }
}

// Clearing the callbacks releases whatever they captured, so a destroyed header no longer holds on
// to it or calls into it.
void GachaHeaderViewController::OnDestroy() {
  onHome = nullptr;
  onPrevApp = nullptr;
  onHomeTutorial = nullptr;
  UIBase::OnDestroy();
}

}  // namespace TAVRO::Gacha
