/*
 * Drives one dialog that either releases a node of a card's enhance tree or raises the card's
 * level cap. Init stores the host's callbacks and must come first; one of the two Set overloads
 * then fills the texts and installs the handlers that OnEnable and OnDisable run. A release goes
 * from Release to ReleaseProc, which shows the expected result early through ApplyEcho, waits for
 * the server, and then either undoes it or presents, toasts and closes. A raise goes through
 * OnExceed and ExceedProc without such an early result. Both share isProc, which blocks a second
 * start and the close button, and one watcher coroutine that redraws when holdings change.
 */
#include "cards/modal/contacts_node_info_modal.h"

#include "cards/entry.h"
#include "cards/modal/contacts_modal_ui.h"
#include "cards/tree/enhance_node.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "data/cards/card_data_manager.h"
#include "data/cards/sins.h"
#include "data/communication/chat_data_manager.h"
#include "data/communication/phone_data_manager.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/service/target_access_manager.h"
#include "engine/base/format.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "options/entry.h"
#include "ui_common/card/contacts_api_manager.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneContacts {
namespace {

using Data::CardDataManager;
using Data::ItemDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
using Kind = EnhanceTreeOption::NodeType;
using Status = EnhanceTreeOption::UnlockStatus;
using Api = Network::Api::CardOpenNode;

constexpr int kVisibleLimit = 9999;
// Added to the local max_level when a rank-up node is released, ahead of the server's answer: a
// cap of 40 becomes 50.
constexpr int kRankUpLevels = 10;
constexpr int kCoveredVariant = 1;
constexpr int kCapIconKind = 8;
constexpr float kBackKeyDelay = 0.5f;
// Gap in seconds between the toast of a phone reward and its call.
constexpr float kCallDelay = 0.2f;
constexpr Color kCautionColor{250 / 255.0f, 70 / 255.0f, 121 / 255.0f, 1};

int SoftCurrency() { return ItemDataManager::TotalCountByItemType(Network::ItemType::Virtual); }

// An item the master data lack counts as none held.
int Held(int itemId) {
  const auto item = ItemDataManager::Get(itemId);
  return item && item->Data ? ItemDataManager::TotalCountByItemId(itemId) : 0;
}

// Groups digits by thousands, so 12500 reads 12,500 and 0 still prints as 0.
std::string Thousands(int value) { return Format("{0:#,0}", value); }

// An exact match counts as affordable: with 500 held, a price of 500 is plain and 501 takes the
// red format. The balance is read at the call, so the text has to be made again when the money
// changes.
std::string Money(int money) {
  return SoftCurrency() >= money ? Thousands(money)
                                 : Format(ContactsNodeInfoModal::lackMoneyFormat, money);
}

// The number completes the localization key: 3 looks up CONTACTS_PARAM3.
std::string SinName(int sin) {
  return LocalizeManager::Get("CONTACTS_PARAM" + std::to_string(sin));
}

bool Is(int value, Status status) { return value == ToInt(status); }

// The node type is tested first, because the collection is looked up for reward nodes alone. A
// collection absent from the master data gives false, so no call follows it.
bool IsPhoneReward(const Network::Response::CardTree::Tree& node) {
  if (node.node_type != ToInt(Kind::reward)) return false;
  const auto collection = Network::ResponseCache::GetMasterCollection(node.collection_id);
  return collection && collection->collection_type == ToInt(Network::CollectionType::Phone);
}

}  // namespace

COMPONENT(ContactsNodeInfoItemUI)
COMPONENT(ContactsNodeInfoModal)

// What the release changed before the server answered, to be put back on a refusal.
struct ContactsNodeInfoModal::Echo {
  /// Paid and free counts by item id.
  std::map<int, std::pair<int, int>> itemCounts;
  // The node's unlock status before the release touched it.
  int nodeStatus = 0;
  // A copy of the whole row, so an undo need not know which of its values were changed.
  Network::Response::OwnedCard card;
  // Stays false when the card was not found; UndoEcho then leaves the row alone instead of writing
  // this empty one over it.
  bool changedCard = false;
};

void ContactsNodeInfoItemUI::Init(const Network::Response::ItemCost& cost, int haveNum,
                                  Action<int, int> action, Action<bool> headerViewAct) {
  Init(cost.item_id, cost.need_count, haveNum, std::move(action), std::move(headerViewAct));
}

// Can run again on the same row. The texts, the listener and the counts are set anew, while the
// icon is instantiated only if none is left from before.
void ContactsNodeInfoItemUI::Init(int id, int need, int haveNum, Action<int, int> action,
                                  Action<bool> headerViewAct) {
  itemId = id;
  needCount = need;
  onTapAction = std::move(action);
  SetText(getText, LocalizeManager::Get("CONTACTS_GET_TEXT"));
  SetButtonListener(btn, {this, &ContactsNodeInfoItemUI::OnTap});
  if (!item) {
    const Ref<GameObject> made = Instantiate(itemSPrefab, itemRoot);
    made->SetActive(true);
    item = made->GetComponent<Common::Item::ItemSUI>();
  }
  item->Init(itemId, 0, haveNum, needCount, true, false, kVisibleLimit, "");
  // The item's details cover the header while they are open.
  item->OnOpenViewItemInfoAction = {this, [headerViewAct] {
                                      if (headerViewAct) headerViewAct(false);
                                    }};
  item->OnCloseViewItemInfoAction = {this, [headerViewAct] {
                                       if (headerViewAct) headerViewAct(true);
                                     }};
}

// Hands over the id and the needed count of the last Init. Without an action the tap is silent as
// well.
void ContactsNodeInfoItemUI::OnTap() {
  if (!onTapAction) return;
  SePlayer::PlaySE(SeId::ShowPopup);
  onTapAction(itemId, needCount);
}

void ContactsNodeInfoItemUI::DestroyItem() {
  if (item) Destroy(item->gameObject());
  // Cleared so that the next Init sees no icon and instantiates a new one.
  item = nullptr;
}

void ContactsNodeInfoModal::Init(Action<> endAction, Ref<ContactsModalUI> modal,
                                 Action<bool> headerView) {
  closeAction = std::move(endAction);
  modalUI = std::move(modal);
  headerViewAct = std::move(headerView);
  SetText(needMoneyHeadText, LocalizeManager::Get("CONTACTS_NEED_MONEY"));
  SetText(closeBtnText, LocalizeManager::Get("CONTACTS_CANCEL"));
  SetText(releaseBtnText, LocalizeManager::Get("CONTACTS_RELEASE_BTN"));
  SetText(releaseInfoText, LocalizeManager::Get("CONTACTS_RELEASE_COST_INFO"));
  // Read before CheckOpen or SetUI can paint the text in the caution colour. Running Init later,
  // while the caution shows, would make that colour the normal one.
  if (releaseInfoText) baseInfoColor = releaseInfoText->color;
  ShowBirthdayMarks(Data::UserBirthdayEventDataManager::IsOpenUserBirthdayEvent());
  SetButtonListener(closeBtn, {this, &ContactsNodeInfoModal::Close});
  SetButtonListener(releaseBtn, {this, &ContactsNodeInfoModal::Release});
}

// Looks the card up anew at each call. The result can be null, and every caller in this dialog
// tests for that.
Shared<Data::CardData> ContactsNodeInfoModal::Card() const {
  if (isChara) return CardDataManager::GetCharaCardByCardID(cardId);
  return CardDataManager::GetMemoryCardByCardID(cardId);
}

void ContactsNodeInfoModal::ShowBirthdayMarks(bool shown) {
  SetActive(happyBirthdayMarkObj, shown);
  SetActive(happyBirthdayArrowObj, shown);
}

// Brings the shared layout to a known start for one mode and hides the optional parts. It has to
// run before ViewKind, which switches on just what the node's kind needs; run afterwards, it would
// hide them again.
void ContactsNodeInfoModal::ShowReleaseParts(bool release) {
  SetActive(titleLText, true);
  SetActive(releaseBtn, release);
  SetActive(releaseInfoText, release);
  SetActive(titleSText, false);
  SetActive(rewardInfoText, false);
  SetActive(paramNumObj, false);
  SetActive(infoIcon, false);
  SetActive(maxLvUpObj, !release);
  SetActive(buttonLvLimitExceed, !release);
}

// The order matters: cardId and isChara decide what Card() finds, and node, level and skillLevel
// must be in place before ViewKind and CheckOpen read them.
void ContactsNodeInfoModal::Set(int id, bool IsChara, bool beforeNoOpen, Node data,
                                Action<> ReloadAction) {
  isProc = false;
  cardId = id;
  isChara = IsChara;
  isBeforeNoOpen = beforeNoOpen;
  reloadAction = std::move(ReloadAction);
  node = std::move(data);
  ShowReleaseParts(true);
  EnhanceTreeOption::saveNode = node->node_id;
  if (const auto card = Card()) {
    level = card->row().level;
    skillLevel = card->row().skill_level;
  }
  ViewKind();
  NeedMoneyView(node->money);
  CheckOpen();
  // While the dialog is still inactive this loop can end at its first check; OnReleaseShown starts
  // a new one when the dialog appears.
  StartWatch(Watch());
  ShowBirthdayMarks(Data::UserBirthdayEventDataManager::IsOpenUserBirthdayEvent());
  // These take effect from the next OnEnable or OnDisable and replace the handlers of the
  // level-cap mode, if that was shown before.
  onEnableProc = {this, &ContactsNodeInfoModal::OnReleaseShown};
  onDisableProc = {this, &ContactsNodeInfoModal::OnHidden};
}

void ContactsNodeInfoModal::ViewKind() {
  const auto [kind, variant] = EnhanceNode::IconOf(*node);
  // A kind of zero or less means no icon, and the previous node's picture is cleared.
  SetTexture(nodeImage, kind > 0 ? EnhanceNode::LoadIcon(kind, variant) : nullptr);
  const auto card = Card();
  switch (static_cast<Kind>(node->node_type)) {
    case Kind::enhance: {
      if (node->sin_bonus.empty() || !node->sin_bonus[0]) break;
      const auto& bonus = *node->sin_bonus[0];
      SetText(titleLText,
              Format(LocalizeManager::Get("CONTACTS_NODE_PARAM_RELEASE"), SinName(bonus.sin)));
      // The preview adds the bonus to the card's present value: 1200 with a bonus of 50 shows
      // 1,200 and 1,250. A card that is not found counts from 0. Just the first bonus is
      // previewed, whereas ApplyEcho adds each one in the list.
      const int before = card ? Data::Sins::Param(card->row(), bonus.sin) : 0;
      SetActive(paramNumObj, true);
      SetText(paramBeforeText, Thousands(before));
      SetText(paramAfterText, Thousands(before + bonus.bonus_count));
      break;
    }
    case Kind::reward: {
      const auto collection = Network::ResponseCache::GetMasterCollection(node->collection_id);
      SetText(titleLText,
              collection ? LocalizeManager::Get("CONTACTS_NODE_REWARD_RELEASE_TITLE") : "");
      SetActive(rewardInfoText, true);
      // The variant that chose the icon also chooses the word for the reward's square, so picture
      // and text agree.
      SetText(rewardInfoText, Format(LocalizeManager::Get("CONTACTS_NODE_REWARD_RELEASE"),
                                     LocalizeManager::Get(EnhanceNode::RewardMassKey(variant)),
                                     collection ? collection->title : ""));
      break;
    }
    case Kind::rankup:
      SetText(titleLText, LocalizeManager::Get("CONTACTS_NODE_RANK_RELEASE"));
      SetActive(maxLvUpObj, true);
      SetText(maxLvUp_Test, LocalizeManager::Get("CONTACTS_NODE_MAX_LEVEL"));
      // A rank-up may come without a reward; the item line then stays hidden, as ShowReleaseParts
      // left it.
      if (!node->reward.empty() && node->reward[0]) {
        SetActive(titleSText, true);
        SetText(titleSText, "");
        ShowRewardIcon(node->reward[0]->item_id);
        SetText(getItemNumText,
                Format(LocalizeManager::Get("CONTACTS_NODE_RANK_RELEASE_GET_ITEM_INFO"),
                       node->reward[0]->get_count));
      }
      break;
    case Kind::blooming:
      SetText(titleLText, LocalizeManager::Get("CONTACTS_NODE_BLOOMING_RELEASE"));
      break;
    case Kind::item:
      SetText(titleLText, LocalizeManager::Get("CONTACTS_NODE_ITEM_RELEASE"));
      break;
    default:
      break;
  }
}

void ContactsNodeInfoModal::ShowRewardIcon(int itemId) {
  if (!infoIcon) return;
  SetActive(infoIcon, true);
  // Emptied first, so an item without master data does not keep the icon of the node shown before.
  SetTexture(infoIcon, nullptr);
  if (const auto master = Network::ResponseCache::GetMasterItem(itemId))
    OrbisUtil::GeneralImageManager::Load(master->ItemHeaderIconPath(), Ref<RawImage>(infoIcon));
}

void ContactsNodeInfoModal::NeedMoneyView(int money) { SetText(needMoneyText, Money(money)); }

// The rows of what the node costs, and the first reason, if any, why it cannot be released.
void ContactsNodeInfoModal::CheckOpen() {
  bool allHeld = true;
  for (size_t row = 0; row < items.size(); ++row) {
    // Rows past the end of the cost list, and null entries, are hidden: with two costs, the rows
    // from index 2 on disappear.
    const bool shown = static_cast<int>(row) < node->cost.size() && node->cost[row];
    SetActive(items[row], shown);
    if (!shown) continue;
    const auto& cost = *node->cost[row];
    const int held = Held(cost.item_id);
    // Init reuses an existing icon, so the old one is dropped here to have it built anew for this
    // cost.
    items[row]->DestroyItem();
    items[row]->Init(cost, held, {this, &ContactsNodeInfoModal::ItemTap}, headerViewAct);
    allHeld = allHeld && held >= cost.need_count;
  }
  // The button follows the node's unlock status alone. The level and item checks below merely
  // choose the wording.
  const bool releaseable = Is(node->unlock_status, Status::releaseable);
  SetActive(releaseBtnDisable, !releaseable);
  SetActive(releaseBtnDisableBase, !releaseable);
  SetButtonInteractable(releaseBtn, releaseable);
  // The first failing condition wins, in the order level, skill level, preceding node, items. At
  // level 20 with level 30 needed, the text names the level even if items are missing too.
  std::string info;
  if (level < node->need_level) {
    info = Format(LocalizeManager::Get("CONTACTS_TREE_CONDITION_LEVEL"), node->need_level);
  } else if (skillLevel < node->need_skill_level) {
    info =
        Format(LocalizeManager::Get("CONTACTS_TREE_CONDITION_SKILL_LEVEL"), node->need_skill_level);
  } else if (isBeforeNoOpen) {
    info = LocalizeManager::Get("CONTACTS_TREE_CONDITION_NODE");
  } else if (allHeld) {
    info = LocalizeManager::Get("CONTACTS_RELEASE_COST_INFO");
  } else {
    info = LocalizeManager::Get("CONTACTS_TREE_CONDITION_ITEM");
  }
  SetText(releaseInfoText, info);
  // A node already released is not releasable either, but it is no warning, so it keeps the normal
  // colour.
  const bool blocked = !releaseable && !Is(node->unlock_status, Status::released);
  if (releaseInfoText) SetColor(releaseInfoText, blocked ? kCautionColor : baseInfoColor);
}

void ContactsNodeInfoModal::ItemTap(int itemId, int needNum) {
  StartCoroutine(ItemProc(itemId, needNum));
}

// A raise's items take their routes from the record the dialog was opened with.
void ContactsNodeInfoModal::ExceedItemTap(int itemId, int needNum) {
  modalUI->ItemInfo(itemId, needNum,
                    currentTargetAccess
                        ? currentTargetAccess->GetTypeAndId(Network::TaTargetType::Item, itemId)
                        : nullptr);
}

// The routes of the tree's items, once both route lists are in.
Step ContactsNodeInfoModal::ItemProc(int itemId, int needNum) {
  // Tested after the waits, since the dialog may be destroyed while the lists are loading; member
  // access after that would be invalid.
  const Ref<ContactsNodeInfoModal> self = this;
  co_await Data::TargetAccessManager::WaitRequest(Network::SceneType::Address);
  co_await Data::TargetAccessManager::WaitRequest(Network::SceneType::AddressTree);
  if (!self) co_return;
  const auto routes = Data::TargetAccessManager::Get(Network::SceneType::AddressTree);
  modalUI->ItemInfo(itemId, needNum,
                    routes ? routes->GetTypeAndId(Network::TaTargetType::Item, itemId) : nullptr);
}

// Stops the previous loop first, so at most one watches at a time. The loop is started through
// ModalManager and not on this component, which is why hiding and destroying stop it explicitly.
void ContactsNodeInfoModal::StartWatch(Step watch) {
  watcher.Stop();
  watcher = Modal::ModalManager::StartCoroutineByInstance(std::move(watch));
}

// Follows the money, the card and the cost items while the node shows.
Step ContactsNodeInfoModal::Watch() {
  const Ref<ContactsNodeInfoModal> self = this;
  // The values last drawn. Each is compared once a frame, and a redraw happens only on a
  // difference.
  int coins = SoftCurrency();
  std::map<int, int> counts;
  // Keyed by item id, so an item listed twice is counted once. The list belongs to the node shown
  // now; a new Set starts a new loop for its own node.
  for (const auto& cost : node->cost)
    if (cost) counts[cost->item_id] = Held(cost->item_id);
  while (self && gameObject()->activeInHierarchy()) {
    co_await NextFrame();
    // A release under way has already paid: redrawing now would show the price as short and the
    // release button as disabled while the dialog slides out.
    if (!self || isProc) continue;
    // A changed balance alters the price text alone, because neither the button nor the condition
    // text depends on money in this mode.
    if (const int held = SoftCurrency(); held != coins) {
      coins = held;
      NeedMoneyView(node->money);
    }
    bool changed = false;
    if (const auto card = Card();
        card && (card->row().level != level || card->row().skill_level != skillLevel)) {
      level = card->row().level;
      skillLevel = card->row().skill_level;
      changed = true;
    }
    for (auto& [itemId, count] : counts)
      if (const int held = Held(itemId); held != count) {
        count = held;
        changed = true;
      }
    // Several changes within one frame lead to a single rebuild of the rows.
    if (changed) CheckOpen();
  }
}

// Follows the money while a raise shows: a refill may make it affordable.
Step ContactsNodeInfoModal::MoneyWatch() {
  const Ref<ContactsNodeInfoModal> self = this;
  int coins = SoftCurrency();
  while (self && gameObject()->activeInHierarchy()) {
    co_await NextFrame();
    // The raise's own payment would word the dialog as short of money while it closes.
    if (!self || isProc) continue;
    // The balance is noted only when a redraw follows, so a change seen before the raise is set up
    // is not lost.
    if (const int held = SoftCurrency(); held != coins && currentExceed && currentTargetAccess) {
      coins = held;
      // The whole dialog is redrawn, not just the price: money also decides the condition text and
      // its colour here.
      SetUI();
    }
  }
}

void ContactsNodeInfoModal::Release() {
  // Repeats the button's own condition, so a call from elsewhere cannot release a locked or
  // already released node.
  if (!node || !Is(node->unlock_status, Status::releaseable)) return;
  SePlayer::PlaySE(SeId::DecideSmall);
  const int held = SoftCurrency();
  if (held >= node->money) {
    Modal::ModalManager::StartCoroutineByInstance(ReleaseProc());
    return;
  }
  // Copied, because the callback runs later and must word the price of this node even if another
  // has been set since. The host is asked for the shortfall: a price of 5000 with 3200 held asks
  // for 1800.
  const int money = node->money;
  modalUI->StartCoroutine(
      modalUI->VirtualCurrency(money - held, {this, [this, money] { NeedMoneyView(money); }}));
}

// The card's values, the money and the items change at once, as the player expects; a refusal
// puts them back.
ContactsNodeInfoModal::Echo ContactsNodeInfoModal::ApplyEcho() {
  Echo echo;
  // Taken before anything changes. The kinds differ in what they change below: a rank-up touches
  // the card and its rewards, an enhance node also spends money and items, and the other kinds
  // change nothing.
  echo.nodeStatus = node->unlock_status;
  const auto card = Card();
  if (card) {
    echo.card = card->row();
    echo.changedCard = true;
  }
  // emplace keeps the first entry for an id. If an item comes twice, going from 10 to 15 to 20,
  // the second call does not overwrite the 10 that an undo has to restore.
  const auto remember = [&](const Shared<Data::ItemData>& item) {
    if (item && item->Data)
      echo.itemCounts.emplace(item->Data->id,
                              std::pair{item->Data->paid_count, item->Data->free_count});
  };
  if (node->node_type == ToInt(Kind::rankup)) {
    if (card) {
      card->row().max_level += kRankUpLevels;
      card->row().rank += 1;
    }
    for (const auto& reward : node->reward) {
      if (!reward) continue;
      const auto item = ItemDataManager::Get(reward->item_id);
      if (!item || !item->Data) continue;
      remember(item);
      // Rewards go to the free count; the paid count stays as it is.
      item->Data->free_count += reward->get_count;
    }
  } else if (node->node_type == ToInt(Kind::enhance)) {
    // Builds a response like the one the server would send, holding just this node, and caches it
    // so that the reload below finds the node released.
    const auto planted = New<Api>();
    planted->response_data->card_tree = MakeShared<Network::Response::CardTree>();
    planted->response_data->card_tree->card_id = cardId;
    planted->response_data->card_tree->pin_position = node->node_id;
    planted->response_data->card_tree->tree.Add(node);
    // The tree built above shares this node object, so it carries the new status too. It has to be
    // set before reloadAction draws the tree.
    node->unlock_status = ToInt(Status::released);
    Network::ResponseCache::Set(planted);
    // Every item of the currency's type is remembered, since the payment may draw on more than one
    // of them.
    for (const auto& coins : ItemDataManager::GetsByItemType(ToInt(Network::ItemType::Virtual)))
      remember(coins);
    ItemDataManager::SubCoin(node->money);
    for (const auto& cost : node->cost) {
      if (!cost) continue;
      remember(ItemDataManager::Get(cost->item_id));
      ItemDataManager::SubItem(cost->item_id, cost->need_count);
    }
    if (card)
      for (const auto& bonus : node->sin_bonus)
        if (bonus)
          Data::Sins::SetParam(card->row(), bonus->sin,
                               Data::Sins::Param(card->row(), bonus->sin) + bonus->bonus_count);
    // Comes last, so the tree is redrawn with status, money, items and card already changed.
    // ReleaseProc skips its own reload for this kind for the same reason.
    reloadAction();
  }
  return echo;
}

// Writes the old values back as they were instead of reversing the sums. It neither redraws nor
// corrects the cached response; ReleaseProc does both after it.
void ContactsNodeInfoModal::UndoEcho(const Echo& echo) {
  node->unlock_status = echo.nodeStatus;
  if (const auto card = Card(); card && echo.changedCard) card->row() = echo.card;
  for (const auto& [itemId, counts] : echo.itemCounts) {
    if (const auto item = ItemDataManager::Get(itemId); item && item->Data) {
      item->Data->paid_count = counts.first;
      item->Data->free_count = counts.second;
    }
  }
}

Step ContactsNodeInfoModal::ReleaseProc() {
  const Ref<ContactsNodeInfoModal> self = this;
  if (isProc) co_return;
  // Set before the first wait, so a second tap in the meantime returns at the check above.
  isProc = true;
  // Node and card id are held locally, as the members could be replaced during the waits.
  const Node released = node;
  const int card = cardId;
  {
    // Blocks input from here until the dialog has slid out; the scope ends before the
    // presentation, which needs the screen.
    const SimpleLoadingScope overlay;
    NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
    while (Network::NetworkManager::ExistQueue(typeid(Api))) co_await NextFrame();
    if (!self) co_return;
    // Earlier requests of this type have left the queue by now, so their answers cannot be taken
    // for this one's.
    const auto request = New<Api>();
    request->post_data.node_id = released->node_id;
    // The operation is kept and awaited only after ApplyEcho, so the player sees the result while
    // the answer is still on its way.
    const auto operation = request->Send(Network::QueueType::Sync);
    const Echo echo = ApplyEcho();
    // This request's answer decides what follows. Closed and presented before it, a refused
    // release would play its rank-up or present as if it had happened and leave the card, the
    // money and the items as spent; so a refusal puts them back and leaves the dialog usable.
    co_await operation;
    if (!self) co_return;
    if (!request->IsSuccess()) {
      UndoEcho(echo);
      co_await ContactsApiManager::CardGetTree(card, false);
      if (!self) co_return;
      // The cache may hold no tree, or one of another card; either would put wrong nodes on
      // screen, so the card id is compared.
      if (const auto tree = Network::ResponseCache::Get<Network::Api::CardGetTree>();
          tree && tree->card_tree && tree->card_tree->card_id == card) {
        // Wrapped as the same response type that ApplyEcho cached, so that it replaces the one
        // showing the node as released.
        const auto refreshed = New<Api>();
        refreshed->response_data->card_tree = tree->card_tree;
        Network::ResponseCache::Set(refreshed);
      }
      reloadAction();
      // Draws the item rows again from the restored counts and status. isProc is cleared after
      // that, which lets the watcher and the buttons work again.
      CheckOpen();
      NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
      isProc = false;
      co_return;
    }
    if (blur) blur->Close();
    if (anim) co_await anim->Out();
    if (!self) co_return;
  }
  co_await Presentation();
  if (!self) co_return;
  // An enhance node was already redrawn by ApplyEcho. The others wait until the presentation is
  // over, so the tree does not give the result away beneath it.
  if (released->node_type != ToInt(Kind::enhance)) reloadAction();
  NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
  Toast();
  co_await FollowUp();
  if (!self) co_return;
  closeAction();
  // Cleared after closeAction, so Close cannot start a second close in between.
  isProc = false;
}

// Words the result by node kind. Rank-up and blooming nodes have no toast; their own presentations
// tell the player.
void ContactsNodeInfoModal::Toast() {
  const auto show = [](const std::string& text) {
    Common::ToastCommonManager::SetToastCommon(text);
  };
  switch (static_cast<Kind>(node->node_type)) {
    case Kind::item: {
      std::vector<std::string> lines;
      for (const auto& reward : node->reward) {
        if (!reward || reward->item_id <= 0) continue;
        const auto master = Network::ResponseCache::GetMasterItem(reward->item_id);
        if (!master) continue;
        lines.push_back(Format(
            LocalizeManager::Get("CONTACTS_RECEIVE_ITEM"),
            master->title + Format(LocalizeManager::Get("ITEM_GET_TEXT"), reward->get_count)));
      }
      // One reward is named with its count, several share one general line, and none gives no
      // toast. Entries without an id or master data do not count, so two rewards with one unknown
      // still name the other.
      if (lines.size() == 1) show(lines.front());
      if (lines.size() > 1) show(LocalizeManager::Get("CONTACTS_RECEIVE_ALL_ITEM"));
      break;
    }
    case Kind::reward: {
      const auto collection = Network::ResponseCache::GetMasterCollection(node->collection_id);
      const int type = collection ? collection->collection_type : 0;
      const std::string title = collection ? collection->title : "";
      using Type = Network::CollectionType;
      // Calls and chats are worded as opened, any other collection as obtained. A chat also leaves
      // a notice, so that the player can find it later.
      if (type == ToInt(Type::Phone) || type == ToInt(Type::Chat)) {
        show(Format(LocalizeManager::Get("CONTACTS_TREE_NODE_OPEN_OPEN"), title));
        if (type == ToInt(Type::Chat)) {
          NoticeWidManager::AddNotice(Network::ToastType::Chat, node->collection_id, 0);
          Data::ChatDataManager::SetIsOpenCardNode(true);
        }
      } else {
        show(Format(LocalizeManager::Get("CONTACTS_TREE_NODE_OPEN_GET"), title));
        if (type == ToInt(Type::Icon)) Option::MarkIconReleased();
      }
      break;
    }
    case Kind::enhance:
      if (!node->sin_bonus.empty() && node->sin_bonus[0]) {
        show(Format(LocalizeManager::Get("CONTACTS_TREE_NODE_OPEN_UP"),
                    SinName(node->sin_bonus[0]->sin), node->sin_bonus[0]->bonus_count));
        SePlayer::PlaySE(SeId::menu039);
      }
      break;
    default:
      break;
  }
}

Step ContactsNodeInfoModal::Presentation() {
  const auto card = Card();
  if (node->node_type == ToInt(Kind::reward) || node->node_type == ToInt(Kind::item)) {
    SePlayer::PlaySE(SeId::menu040);
    // Stays 0 for a memory card or a card that is not found.
    const int charaId = isChara && card ? card->master().chara_id : 0;
    co_await modalUI->Present(node, charaId);
  } else if (node->node_type == ToInt(Kind::rankup)) {
    SePlayer::PlaySE(SeId::menu041);
    // A rank-up without rewards passes null in place of the item.
    co_await modalUI->RankUp(cardId, isChara, node->reward.empty() ? nullptr : node->reward[0]);
  }
}

// A released call rings at once; a bloomed card shows its new art at once, and the server keeps
// the choice, and the presentation's close closes this dialog.
Step ContactsNodeInfoModal::FollowUp() {
  const Ref<ContactsNodeInfoModal> self = this;
  if (IsPhoneReward(*node)) {
    Data::PhoneDataManager::SetIsOpenCardNode(true);
    co_await Seconds(kCallDelay);
    if (!self) co_return;
    // The call rings on its own; this dialog closes beneath it.
    modalUI->StartCoroutine(modalUI->PhoneCall(node, false));
    co_return;
  }
  if (node->node_type != ToInt(Kind::blooming)) co_return;
  const auto card = Card();
  if (!card) co_return;
  // The row changes first, and the request then sends that same number, so display and server name
  // the same image.
  card->row().image_no = card->row().max_image_no;
  co_await ContactsApiManager::CardSetImage(cardId, card->row().image_no);
  co_await NextFrame();
  if (!self) co_return;
  SePlayer::PlaySE(SeId::menu042);
  modalUI->Flowering(cardId, isChara, reloadAction);
}

void ContactsNodeInfoModal::Set(Shared<Network::Response::CardExceed> exceed,
                                Shared<Network::Response::TargetAccess> targetAccess,
                                Action<> onExceeded) {
  cardExceed = std::move(exceed);
  // With no raise to offer, the return below leaves texts, handlers and mode as they were; just
  // these two fields have changed.
  currentExceed = cardExceed ? cardExceed->GetCurrentExceed() : nullptr;
  if (!currentExceed) return;
  reloadAction = std::move(onExceeded);
  currentTargetAccess = std::move(targetAccess);
  isProc = false;
  ShowReleaseParts(false);
  // ShowReleaseParts(false) has just hidden this text, but SetUI needs it for its conditions.
  SetActive(releaseInfoText, true);
  SetText(titleLText, LocalizeManager::Get("CONTACTS_LVLIMITEXCEED_TITLE"));
  SetText(buttonLvLimitExceedText, LocalizeManager::Get("CONTACTS_LVLIMITEXCEED_OK"));
  SetButtonListener(buttonLvLimitExceed, {this, [this] {
                                            SePlayer::PlaySE(SeId::DecideBig);
                                            OnExceed();
                                          }});
  SetUI();
  // The gain is the new cap less the level the raise requires: 50 with a need of 40 announces 10.
  SetText(maxLvUp_Test, Format(LocalizeManager::Get("CONTACTS_LVLIMITEXCEEDED_MAX_LEVEL"),
                               currentExceed->max_level - currentExceed->need_level));
  // If the icon cannot be loaded, the picture is left alone.
  if (const auto icon = EnhanceNode::LoadIcon(kCapIconKind, kCoveredVariant))
    SetTexture(nodeImage, icon);
  ShowBirthdayMarks(false);
  onEnableProc = {this, &ContactsNodeInfoModal::OnExceedShown};
  onDisableProc = {this, &ContactsNodeInfoModal::OnHidden};
}

// Needs currentExceed, which it dereferences without a test. It can be called repeatedly and
// redraws texts, rows and button from the present holdings.
void ContactsNodeInfoModal::SetUI() {
  const auto& exceed = *currentExceed;
  const bool itemsHeld = exceed.IsEnoughItem();
  const bool money = exceed.IsEnoughMoney();
  // Missing items are named before missing money, so a player short of both reads about the items
  // first.
  if (!itemsHeld) {
    SetText(releaseInfoText, LocalizeManager::Get("CONTACTS_LVLIMITEXCEED_CAUTION1"));
  } else if (!money) {
    SetText(releaseInfoText, LocalizeManager::Get("CONTACTS_LVLIMITEXCEED_CAUTION2"));
  } else {
    SetText(releaseInfoText, LocalizeManager::Get("CONTACTS_RELEASE_COST_INFO"));
  }
  if (releaseInfoText)
    SetColor(releaseInfoText, itemsHeld && money ? baseInfoColor : kCautionColor);
  for (size_t row = 0; row < items.size(); ++row) {
    const bool shown = static_cast<int>(row) < exceed.cost.size() && exceed.cost[row];
    SetActive(items[row], shown);
    if (!shown) continue;
    const auto& cost = *exceed.cost[row];
    items[row]->DestroyItem();
    items[row]->Init(cost.item_id, cost.need_count,
                     ItemDataManager::TotalCountByItemId(cost.item_id),
                     {this, &ContactsNodeInfoModal::ExceedItemTap}, headerViewAct);
  }
  NeedMoneyView(exceed.money);
  // Lack of money does not disable the button: the tap then reaches OnExceed, which offers to
  // obtain the missing amount.
  SetButtonInteractable(buttonLvLimitExceed,
                        cardExceed->is_open != 0 && itemsHeld &&
                            exceed.UnlockStatusIs(Network::UnlockStatus::releaseable));
}

void ContactsNodeInfoModal::OnExceed() {
  if (isProc || !currentExceed) return;
  isProc = true;
  if (currentExceed->IsEnoughMoney()) {
    StartCoroutine(ExceedProc());
    return;
  }
  // The gate opens again at once, because nothing was sent. MoneyWatch must keep running to notice
  // a refill, and it skips its work while isProc is set.
  modalUI->StartCoroutine(modalUI->VirtualCurrency(currentExceed->money - SoftCurrency(), nullptr));
  isProc = false;
}

Step ContactsNodeInfoModal::ExceedProc() {
  // OnExceed has already set isProc; this step clears it once the answer is in, on success and on
  // refusal alike.
  const Ref<ContactsNodeInfoModal> self = this;
  const auto request = New<Network::Api::CardUnlockExceed>();
  request->post_data.exceed_id = currentExceed->exceed_id;
  // The overlay stays until the dialog has gone, so that its button takes no tap meanwhile.
  const SimpleLoadingScope overlay;
  co_await request->Send(Network::QueueType::Sync);
  if (!self) co_return;
  isProc = false;
  // A refused raise raised nothing: the request's failure dialog has told the player, and the
  // dialog stays open on the same raise rather than toasting a raise that did not happen.
  if (!request->IsSuccess()) co_return;
  reloadAction();
  Common::ToastCommonManager::SetToastCommon(
      LocalizeManager::Get("CONTACTS_LVLIMITEXCEEDED_TOAST"));
  // Goes past Close, so the cancel sound does not play after a success.
  co_await CloseProc();
}

// A release or raise under way closes the dialog at its own end: a close now would hide the
// dialog under that step and run the host's close twice.
void ContactsNodeInfoModal::Close() {
  if (isProc) return;
  // Keeps taps out during the closing animation; CloseProc lifts the block when it ends.
  Common::Loading::LoadingManager::SetTouchBlock(true);
  Modal::ModalManager::StartCoroutineByInstance(CloseProc());
  SePlayer::PlaySE(SeId::Cancel);
}

Step ContactsNodeInfoModal::CloseProc() {
  const Ref<ContactsNodeInfoModal> self = this;
  // Stopped before the animation, so no redraw happens while the dialog slides out.
  watcher.Stop();
  if (blur) blur->Close();
  if (anim) co_await anim->Out();
  // Lifted even if the dialog was destroyed during the animation, or the screen would stay
  // blocked. The host's callback runs just for a living dialog.
  Common::Loading::LoadingManager::SetTouchBlock(false);
  if (self) closeAction();
}

// The back key waits a moment after opening, so that the press that opened it cannot close it.
Step ContactsNodeInfoModal::BackKeyProc() {
  const Ref<ContactsNodeInfoModal> self = this;
  BackButtonManager::BackStop(true);
  co_await Seconds(kBackKeyDelay);
  if (!self) co_return;
  // Two actions are equal when they name the same object and method, so this one can be compared
  // here and removed in OnHidden without being stored.
  const Action<> close{this, &ContactsNodeInfoModal::Close};
  // Registers only if Close is not already on top, so quick reopening does not stack it twice.
  const auto& stack = BackButtonManager::backActions();
  if (stack.empty() || !(stack.back() == close)) BackButtonManager::SetBackAction(close);
}

void ContactsNodeInfoModal::OnReleaseShown() {
  // Holdings may have changed between Set and the moment the dialog is shown, so the rows are
  // drawn again.
  CheckOpen();
  StartCoroutine(BackKeyProc());
  StartWatch(Watch());
}

void ContactsNodeInfoModal::OnExceedShown() {
  SetUI();
  StartWatch(MoneyWatch());
  BackButtonManager::SetBackAction({this, &ContactsNodeInfoModal::Close});
}

void ContactsNodeInfoModal::OnHidden() {
  // When everything is being torn down the manager may already be gone, and there is then nothing
  // to unregister from.
  if (BackButtonManager::IsExistInstance())
    BackButtonManager::DelBackAction({this, &ContactsNodeInfoModal::Close});
  watcher.Stop();
}

void ContactsNodeInfoModal::OnEnable() {
  UIBase::OnEnable();
  if (anim) anim->In();
  // Empty until one of the Set overloads has run, so enabling the dialog before that does nothing
  // more than animate.
  if (onEnableProc) onEnableProc();
}

void ContactsNodeInfoModal::OnDisable() {
  // The mode's cleanup runs before the base class's, the reverse of OnEnable.
  if (onDisableProc) onDisableProc();
  UIBase::OnDisable();
}

void ContactsNodeInfoModal::OnDestroy() {
  // Covers a dialog destroyed without its hide handler having run; the loop would otherwise live
  // on in ModalManager.
  watcher.Stop();
  UIBase::OnDestroy();
}

}  // namespace TAVRO::SceneContacts
