/*
 * Each opener fills a dialog through its Set, switches on the shared canvas where the dialog needs
 * it and stores in outsideTapAction what a tap beside the dialog should run. The dialogs end by
 * calling back the private close methods wired in Init, which hide them again, reset or redirect
 * that tap action and refresh both headers. Init therefore has to run before the openers. The
 * coroutines here either fetch data before opening a dialog, or stay suspended while a
 * presentation is on screen so that the caller can wait for its end. Dialogs held as optional
 * references are tested before use, and some openers close the dialog behind them when the
 * optional one is absent.
 */
#include "cards/modal/contacts_modal_ui.h"

#include <cmath>

#include "cards/entry.h"
#include "cards/modal/composite_fragment_modal.h"
#include "cards/modal/contacts_level_up_modal.h"
#include "cards/modal/contacts_node_info_modal.h"
#include "cards/modal/contacts_tree_item_info_modal.h"
#include "cards/modal/tree_presentations.h"
#include "cards/scene/contacts_header_view_controller.h"
#include "chat_phone/entry.h"
#include "content/localize/localize_manager.h"
#include "core/behaviour/layer.h"
#include "core/extensions/extensions.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/service/server_setting_manager.h"
#include "home/entry.h"
#include "net/response_cache.h"
#include "scenario/menu/menu_manager.h"
#include "shop/entry.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/contacts_api_manager.h"
#include "ui_common/header/header_common.h"
#include "ui_common/how_to_get/confirmation_fragment_modal.h"
#include "ui_common/loading/toast_common.h"
#include "weekly_quest/entry.h"

namespace TAVRO::SceneContacts {
namespace {

using Localize::LocalizeManager;

// A record the master data lack comes back empty, not as a row.
bool IsKnownItem(int itemId) {
  const auto item = Data::ItemDataManager::Get(itemId);
  return item && item->MasterData();
}

}  // namespace

COMPONENT(ContactsModalUI)

int ContactsModalUI::RefillCount(int needNum, int rate) {
  // The rate is raised to at least 1 so the division can't be by zero, and the division is done in
  // floats so that ceil sees the fraction. A shortfall of 250 at rate 100 gives 2.5 and so 3 gems;
  // at rate 0 it gives 250.
  const float perGem = static_cast<float>(std::max(rate, 1));
  return static_cast<int>(std::ceil(static_cast<float>(needNum) / perGem));
}

void ContactsModalUI::Init(Ref<ContactsHeaderViewController> Header) {
  // Stored before AllClose, which ends in RefreshHeaders and reads this member.
  header = std::move(Header);
  AllClose();
  levelup->Init({this, &ContactsModalUI::CloseLevelUp}, this);
  bigImage->Init({this, &ContactsModalUI::CloseBigImage}, false);
  sortFilter->Init({this, &ContactsModalUI::CloseSortFilter}, this);
  if (skillLevelUp) skillLevelUp->Init({this, &ContactsModalUI::CloseAfterComposite});
  nodeInfo->Init({this, &ContactsModalUI::CloseNodeInfo}, this,
                 {this, &ContactsModalUI::HeaderViewActive});
  composite->Init({this, &ContactsModalUI::CloseComposite}, this,
                  {this, &ContactsModalUI::HeaderBtnAble});
  // Shares its close callback with the skill dialog, since both show the result of a composition
  // and must take the composition down with them.
  if (itemChange) itemChange->Init({this, &ContactsModalUI::CloseAfterComposite});
  if (rankUp) rankUp->Init({this, &ContactsModalUI::CloseRankUp}, this);
  present->Init({this, &ContactsModalUI::ClosePresent});
  itemInfo->Init({this, &ContactsModalUI::CloseItemInfo}, {this, &ContactsModalUI::AllClose}, this,
                 {this, &ContactsModalUI::HeaderViewActive});
  constexpr int kOwnCanvasOrder = 0;
  confirmation->Init({this, &ContactsModalUI::CloseConfirmation}, kOwnCanvasOrder, false);
  // Leaving for another scene from the routes dialog hides the whole stack at once instead of only
  // that dialog.
  confirmation->OnMoveScene = {this, &ContactsModalUI::AllClose};
  // All outside buttons get the same listener, which looks up outsideTapAction when tapped.
  // Openers can thus swap the action without touching the buttons again.
  for (const auto& button : outsideModal)
    SetButtonListener(button, {this, &ContactsModalUI::OutsideModalClick});
  if (headerCommon) {
    headerCommon->SetCurrencyVisible(Common::Header::CurrencyType::Billing, true);
    headerCommon->SetCurrencyVisible(Common::Header::CurrencyType::Virtual, true);
  }
  canvas->SetActive(false);
}

// Hides the dialogs through their game objects, without going through their own Close methods or
// the close callbacks, so it also works during Init before those callbacks are wired.
void ContactsModalUI::AllClose() {
  // An absent optional dialog enters the list as null, because calling gameObject() through an
  // empty reference has to be avoided.
  for (const Ref<GameObject>& dialog :
       {flowering ? flowering->gameObject() : nullptr,
        skillLevelUp ? skillLevelUp->gameObject() : nullptr,
        itemChange ? itemChange->gameObject() : nullptr, rankUp ? rankUp->gameObject() : nullptr,
        levelup->gameObject(), canvas, itemInfo->gameObject(), nodeInfo->gameObject(),
        composite->gameObject(), confirmation->gameObject(), bigImage->gameObject(),
        sortFilter->gameObject()}) {
    SetActive(dialog, false);
  }
  outsideTapAction = nullptr;
  RefreshHeaders();
}

// The scene's header and the one on the dialogs are separate objects, and either may be absent.
// Openers and closers end here so that both show current values.
void ContactsModalUI::RefreshHeaders() {
  if (header) header->HeaderReload();
  if (headerCommon) headerCommon->UpdateHeaderInfo();
}

void ContactsModalUI::OutsideModalClick() { outsideTapAction(); }

void ContactsModalUI::HeaderBtnAble(bool isAble) {
  SetButtonInteractable(VirtualBtn, isAble);
  SetButtonInteractable(billingBtn, isAble);
}

void ContactsModalUI::HeaderViewActive(bool active) {
  if (headerCommon) headerCommon->gameObject()->SetActive(active);
}

// Follows the canvas alone. The sort filter opens without switching the canvas on, so by itself it
// doesn't count as active here.
bool ContactsModalUI::isActive() const { return canvas && canvas->activeSelf(); }

Step ContactsModalUI::ModalInterrput() {
  // The state is noted before hiding, for ModalResume to read. A second interrupt in a row would
  // note the dialog as closed, so each interrupt needs its resume before the next.
  itemInfoIsActive = itemInfo->gameObject()->activeSelf();
  itemInfo->gameObject()->SetActive(false);
  co_await NextFrame();
}

Step ContactsModalUI::ModalResume() {
  if (!itemInfoIsActive) co_return;
  co_await NextFrame();
  // Tested again because the dialog may have been destroyed during the frame waited.
  if (itemInfo) itemInfo->gameObject()->SetActive(true);
}

// The common last step of openers that use the canvas. Callers run the dialog's Set first, so its
// data is in place by the time activation triggers OnEnable. The previous tap action is replaced,
// not stacked.
void ContactsModalUI::ShowCanvasDialog(const Ref<GameObject>& dialog, Action<> outsideTap) {
  HeaderViewActive(true);
  canvas->SetActive(true);
  dialog->SetActive(true);
  outsideTapAction = std::move(outsideTap);
  RefreshHeaders();
}

void ContactsModalUI::SortFilterModal(int sortTypeID, bool isAscFlg,
                                      const std::vector<int>& rareList,
                                      const std::vector<int>& sinsList,
                                      ContactsSortFilterModal::Decision action, int cardType) {
  // Activated before Set, unlike the canvas dialogs, and the canvas is left as it is;
  // CloseSortFilter accordingly doesn't touch the canvas either.
  sortFilter->gameObject()->SetActive(true);
  sortFilter->Set(sortTypeID, isAscFlg, rareList, sinsList, std::move(action));
  sortFilter->ChangeBtnView(cardType);
  outsideTapAction = {sortFilter, &ContactsSortFilterModal::Close};
  RefreshHeaders();
}

void ContactsModalUI::CloseSortFilter() {
  sortFilter->gameObject()->SetActive(false);
  outsideTapAction = nullptr;
  RefreshHeaders();
}

void ContactsModalUI::CompositeFragmentsModal(Shared<Data::CardFragmentData> card,
                                              Action<> action) {
  composite->Set(std::move(card), std::move(action));
  // Close takes a flag here, so a plain method binding won't fit and a lambda supplies it. The
  // dialog is tested at tap time, not when the lambda is made.
  ShowCanvasDialog(composite->gameObject(), {this, [this] {
                                               if (composite) composite->Close(false);
                                             }});
}

// Reached as the composition's own callback at the end of its close, which is why it hides the
// canvas here rather than in the code that asked for the close.
void ContactsModalUI::CloseComposite() {
  composite->gameObject()->SetActive(false);
  canvas->SetActive(false);
  outsideTapAction = nullptr;
  RefreshHeaders();
}

void ContactsModalUI::ItemChange(int item_id, int upNum, int cardId, bool isChara) {
  // Without a result dialog nothing would later close the composition, so it is closed right away.
  if (!itemChange) {
    composite->Close(false);
    return;
  }
  itemChange->Set(item_id, upNum, cardId, isChara);
  ShowCanvasDialog(itemChange->gameObject(), {itemChange, &ContactsItemChangeModal::Close});
}

// The result dialogs of a composition close the composition behind them.
void ContactsModalUI::CloseAfterComposite() {
  // Either result dialog may have called this, so both are hidden without asking which one it was.
  if (skillLevelUp) skillLevelUp->gameObject()->SetActive(false);
  if (itemChange) itemChange->gameObject()->SetActive(false);
  // The composition's own close hides the canvas. One already gone leaves that to this close:
  // closed again, it would wait with taps blocked on an out-clip that never plays.
  if (composite->gameObject()->activeSelf()) {
    composite->Close(true);
  } else {
    canvas->SetActive(false);
  }
  outsideTapAction = nullptr;
  Home::SetLauncherEnable(true);
  RefreshHeaders();
}

void ContactsModalUI::ConfirmationFragmentModal(
    Shared<Data::CardFragmentData> card, Array<Shared<Network::Response::AccessRow>> access) {
  confirmation->Set(std::move(card), std::move(access));
  ShowCanvasDialog(confirmation->gameObject(), {confirmation, &FragmentRoutesModal::Close});
}

void ContactsModalUI::CloseConfirmation() {
  confirmation->gameObject()->SetActive(false);
  canvas->SetActive(false);
  outsideTapAction = nullptr;
  RefreshHeaders();
}

void ContactsModalUI::LevelUpModal(int id, bool isChara, Action<> reloadAction,
                                   Shared<Network::Response::CardLv> cardLv) {
  levelup->Set(id, isChara, std::move(reloadAction), std::move(cardLv));
  ShowCanvasDialog(levelup->gameObject(), {levelup, &ContactsLevelUpModal::Close});
}

Step ContactsModalUI::LevelUpWithInfo(int id, int cardId, bool isChara, Action<> reloadAction) {
  // Kept so the code after the wait can tell whether this object still exists before it touches
  // any member.
  const Ref<ContactsModalUI> self = this;
  const auto request = New<Network::Api::CardGetLvInfo>();
  request->post_data.card_id = cardId;
  {
    // The loading overlay lives exactly as long as this block, so it is gone before the dialog
    // opens, and also when the request fails.
    const SimpleLoadingScope overlay;
    co_await request->Send(false);
  }
  // The order matters: the response is read only once the request is known to have succeeded, and
  // a success without level values still opens nothing.
  if (!self || !request->IsSuccess() || !request->response_data->card_lv) co_return;
  // The two ids differ in use: the request above went out with the card id, while the dialog is
  // given the owned row's id.
  LevelUpModal(id, isChara, std::move(reloadAction), request->response_data->card_lv);
}

Step ContactsModalUI::LevelLimitExceedWithInfo(int cardId, Action<> done) {
  const Ref<ContactsModalUI> self = this;
  const auto request = New<Network::Api::CardGetExceed>();
  request->post_data.card_id = cardId;
  {
    const SimpleLoadingScope overlay;
    co_await request->Send(Network::QueueType::Less);
  }
  // A missing card_exceed ends it here, so `done` never runs in that case. target_access is passed
  // on without a test.
  if (!self || !request->IsSuccess() || !request->response_data->card_exceed) co_return;
  OpenLevelLimitExceedModal(request->response_data->card_exceed,
                            request->response_data->target_access, std::move(done));
}

void ContactsModalUI::CloseLevelUp() {
  levelup->gameObject()->SetActive(false);
  canvas->SetActive(false);
  outsideTapAction = nullptr;
  RefreshHeaders();
}

// An item the master data lack has no details to show, and the dialog would fail on the missing
// row: the player hears that there is no way to get it instead.
void ContactsModalUI::ItemInfo(int itemId, int needNum,
                               Shared<Network::Response::TargetAccess::Target> target) {
  if (!IsKnownItem(itemId)) {
    Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("HOWTOGET_NONE"));
    return;
  }
  // Filled while still hidden, so the player doesn't see the previous item's details.
  itemInfo->Set(itemId, std::move(target), needNum);
  // The item dialog opens over the node dialog's canvas, which stays as it is.
  HeaderViewActive(true);
  itemInfo->gameObject()->SetActive(true);
  outsideTapAction = {itemInfo, &ContactsTreeItemInfoModal::Close};
  RefreshHeaders();
}

// The item dialog opens over the node dialog, which the outside tap closes again.
void ContactsModalUI::CloseItemInfo() {
  itemInfo->gameObject()->SetActive(false);
  // The tap action is redirected rather than cleared, and the canvas stays on, because the node
  // dialog is still open underneath.
  outsideTapAction = {nodeInfo, &ContactsNodeInfoModal::Close};
  RefreshHeaders();
}

void ContactsModalUI::UnlockNode(int cardId, bool isChara, bool isBeforeNoOpen,
                                 Shared<Network::Response::CardTree::Tree> node,
                                 Action<> reloadAction) {
  // While a release runs, Set would swap the node and its reload action under the running step, so
  // the call is dropped.
  if (!node || nodeInfo->IsProc()) return;
  nodeInfo->Set(cardId, isChara, isBeforeNoOpen, std::move(node), std::move(reloadAction));
  ShowCanvasDialog(nodeInfo->gameObject(), {nodeInfo, &ContactsNodeInfoModal::Close});
}

void ContactsModalUI::OpenLevelLimitExceedModal(
    Shared<Network::Response::CardExceed> cardExceed,
    Shared<Network::Response::TargetAccess> targetAccess, Action<> done) {
  // Returns before the flags are raised; otherwise they would stay set with no dialog whose close
  // could clear them.
  if (!cardExceed) return;
  SetLevelLimitFlags(true);
  nodeInfo->Set(std::move(cardExceed), std::move(targetAccess), std::move(done));
  ShowCanvasDialog(nodeInfo->gameObject(), {nodeInfo, &ContactsNodeInfoModal::Close});
}

// While the level-cap dialog is open, a quest played to gather its items words their toasts for
// the cap raise.
void ContactsModalUI::SetLevelLimitFlags(bool open) {
  EnhanceTreeOption::IsGoLevelLimitExceedModal = open;
  SceneQuest::Option().IsLevelLimitExceed = open;
  SceneWeekQuest::SceneWeekQuest::IsLevelLimitExceed() = open;
}

void ContactsModalUI::CloseNodeInfo() {
  nodeInfo->gameObject()->SetActive(false);
  canvas->SetActive(false);
  outsideTapAction = nullptr;
  // This close serves both the node and the level-cap dialog. Clearing the flags after a plain
  // node release is harmless, as they are already false then.
  SetLevelLimitFlags(false);
  RefreshHeaders();
}

Step ContactsModalUI::RankUp(int cardId, bool isChara, Shared<Network::Response::ItemGain> reward) {
  const Ref<ContactsModalUI> self = this;
  if (!rankUp) co_return;
  rankUp->Set(cardId, isChara, std::move(reward));
  HeaderViewActive(false);
  canvas->SetActive(true);
  rankUp->gameObject()->SetActive(true);
  // No tap action, so a tap beside the presentation can't cut it short; the loop below ends when
  // CloseRankUp hides it.
  outsideTapAction = nullptr;
  RefreshHeaders();
  while (self && rankUp && rankUp->gameObject()->activeSelf()) co_await NextFrame();
}

Step ContactsModalUI::Present(Shared<Network::Response::CardTree::Tree> data, int charaId) {
  const Ref<ContactsModalUI> self = this;
  // Shown after the frame, the present that closed itself would stay up empty.
  if (!present->Set(std::move(data), charaId)) co_return;
  co_await NextFrame();
  // The frame waited may have destroyed this object, so it is checked before `present` is used.
  if (!self) co_return;
  present->gameObject()->SetActive(true);
  while (self && present && present->gameObject()->activeSelf()) co_await NextFrame();
}

Step ContactsModalUI::PhoneCall(Shared<Network::Response::CardTree::Tree> data, bool isCall) {
  // Finds the call by the node's collection id, skipping empty rows in the table. `data` must not
  // be null.
  const auto phone = Network::ResponseCache::Tables().master_phone.list.Find(
      [&](const auto& row) { return row && row->collection_id == data->collection_id; });
  // The menu is made anew for each call and destroyed afterwards. Its whole hierarchy is moved to
  // the modal layer, since instantiating under a parent doesn't change layers.
  const Ref<GameObject> menuObject = Instantiate(Ref<GameObject>(advMenuPrefab), phoneMenuRoot);
  Extensions::SetLayerRecursively(menuObject, ToInt(OrbisUtil::Layer::Modal));
  menuObject->SetActive(false);
  // Notice toasts are held back for the length of the call and must be switched on again after it,
  // on the same path.
  NoticeWidManager::SetEnableNoticeToast(false);
  co_await Phone::PlayCall(isCall ? Phone::PhoneType::Call : Phone::PhoneType::Incoming, phone,
                           phoneRoot, menuObject->GetComponent<Adv::MenuManager>(), true, nullptr);
  NoticeWidManager::SetEnableNoticeToast(true);
  if (menuObject) Destroy(menuObject);
  EventSystemInstance::SetEnabled(true);
}

void ContactsModalUI::Flowering(int cardId, bool isChara, Action<> reloadAct) {
  if (!flowering) {
    // Normally the blooming's end closes the node dialog. With no blooming to show, that close has
    // to happen here.
    nodeInfo->Close();
    return;
  }
  HeaderViewActive(false);
  canvas->SetActive(true);
  flowering->gameObject()->SetActive(true);
  // Runs after activation, unlike the Set calls of other dialogs, and hands over the node dialog's
  // Close as the step to run at the end.
  flowering->Init(cardId, isChara, {nodeInfo, &ContactsNodeInfoModal::Close}, std::move(reloadAct));
}

// A presentation goes; the dialog under it, if any, stays.
void ContactsModalUI::CloseRankUp() {
  rankUp->gameObject()->SetActive(false);
  outsideTapAction = nullptr;
  RefreshHeaders();
}

void ContactsModalUI::ClosePresent() {
  present->gameObject()->SetActive(false);
  outsideTapAction = nullptr;
  RefreshHeaders();
}

void ContactsModalUI::SkillLevelUp(int cardId, bool isChara) {
  if (!skillLevelUp) {
    composite->Close(false);
    return;
  }
  // Character and memory cards come from separate lookups with different types, so both branches
  // are converted to the base type that the shared row is read from.
  const Shared<Data::CardData> card =
      isChara ? Shared<Data::CardData>(Data::CardDataManager::GetCharaCardByCardID(cardId))
              : Shared<Data::CardData>(Data::CardDataManager::GetMemoryCardByCardID(cardId));
  const int now = card ? card->row().skill_level : 0;
  // The stored row already has to hold the raised level, as the old one is derived from it: a row
  // at 4 is shown as going from 3 to 4.
  skillLevelUp->Set(cardId, now - 1, now, isChara);
  ShowCanvasDialog(skillLevelUp->gameObject(), {skillLevelUp, &ContactsLevelUpSkillModal::Close});
}

void ContactsModalUI::BigImage(ContactsBigScaleCardModal::BigScaleData data) {
  bigImage->Set(data);
  // Cleared at once, before the picture is ready, so a tap during the wait can't run the action of
  // an earlier dialog.
  outsideTapAction = nullptr;
  StartCoroutine(ShowBigImageWhenLoaded());
}

// The loading state is asked of the card class as a whole, not of this picture. The header and
// phone frame stay visible until the wait is over, so the player isn't left with an empty screen.
Step ContactsModalUI::ShowBigImageWhenLoaded() {
  while (Common::Card::CardLUI::isloading()) co_await NextFrame();
  HeaderViewActive(false);
  Home::SetPhoneCanvasActive(false);
  canvas->SetActive(true);
  bigImage->gameObject()->SetActive(true);
}

void ContactsModalUI::CloseBigImage() {
  bigImage->gameObject()->SetActive(false);
  canvas->SetActive(false);
  // Undoes the hiding done in ShowBigImageWhenLoaded; without it the home's phone frame would stay
  // gone.
  Home::SetPhoneCanvasActive(true);
  outsideTapAction = nullptr;
  RefreshHeaders();
}

Step ContactsModalUI::VirtualCurrency(int needNum, Action<> action) {
  const auto setting = Data::ServerSettingManager::Get(Network::ServerSettingType::ScRecoveryHc);
  // Stored before the wait, so LastRefillCount already gives the new number while the refill is
  // open. A missing setting passes 0 and relies on RefillCount to raise it to 1.
  lastRefillCount = RefillCount(needNum, setting ? setting->value : 0);
  co_await virtualController->Supply(action, lastRefillCount, false);
}

}  // namespace TAVRO::SceneContacts
