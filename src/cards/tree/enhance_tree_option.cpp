/*
 * Opens the tree screen for a card once its layout and tree are at hand. PlayEnhanceTree notes the
 * card in static state, sends the tree request and starts Prepare, which loads the layout, waits
 * for the queue, sets isOpen and then runs the given action. That action loads the scene or drops
 * the opening flag. BackEnhanceTree returns to the screen for the card still remembered there.
 */
#include "cards/entry.h"
#include "cards/tree/enhance_tree_csv_manager.h"
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/service/target_access_manager.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "ui_common/card/contacts_api_manager.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneContacts {
namespace {

using Data::CardDataManager;
using SceneHome::App::AppSceneManager;
using SceneHome::App::LoadOption;

constexpr int kCardSplash = 9;

// Matches by request type alone, so a request for another card also counts as queued.
bool TreeRequestQueued() {
  return Network::NetworkManager::ExistQueue(typeid(Network::Api::CardGetTree));
}

// The cached tree, if it is this card's: after a failed or dropped request it may be another's.
Shared<Network::Response::CardTree> CachedTreeOf(int cardId) {
  const auto reply = Network::ResponseCache::Get<Network::Api::CardGetTree>();
  const auto tree = reply ? reply->card_tree : nullptr;
  return tree && tree->card_id == cardId ? tree : nullptr;
}

}  // namespace

void TreeCardData::SetData(Shared<Data::CharaCardData> card) {
  charaCardData = std::move(card);
  // One pointer is cleared whenever the other is set: CardId and Card test the character card
  // first, so a stale one would hide the memory card.
  memoryCardData = nullptr;
  isChara = true;
  isLoadEnd = false;
}

void TreeCardData::SetData(Shared<Data::MemoryCardData> card) {
  memoryCardData = std::move(card);
  charaCardData = nullptr;
  isChara = false;
  isLoadEnd = false;
}

void TreeCardData::SetDataByCardId(int card_id, bool IsChara) {
  if (IsChara) {
    SetData(CardDataManager::GetCharaCardByCardID(card_id));
  } else {
    SetData(CardDataManager::GetMemoryCardByCardID(card_id));
  }
}

int TreeCardData::CardId() const {
  if (charaCardData) return charaCardData->row().card_id;
  return memoryCardData ? memoryCardData->row().card_id : 0;
}

Shared<Data::CardData> TreeCardData::Card() const {
  // Looks the card up again by row id, so the caller gets what the manager holds now and not the
  // pointer stored by SetData.
  if (charaCardData) return CardDataManager::GetCharaCardByID(charaCardData->row().id);
  if (memoryCardData) return CardDataManager::GetMemoryCardByID(memoryCardData->row().id);
  return nullptr;
}

std::vector<Ref<GameObject>>& EnhanceTreeOption::preModal() {
  return engine::Global<std::vector<Ref<GameObject>>>();
}

void EnhanceTreeOption::Reset() {
  cardData = {};
  isFirstEnhanceTree = isCanBackInfo = isGoNode = isLoading = isOpen = false;
  IsGoLevelLimitExceedModal = false;
  saveNode = collectionId = 0;
  SetAction(nullptr, nullptr, nullptr);
  preModal().clear();
}

void EnhanceTreeOption::SetAction(Action<> startAction, Action<> returnAction,
                                  Action<> homeAction) {
  StartAction = std::move(startAction);
  ReturnAction = std::move(returnAction);
  HomeAction = std::move(homeAction);
}

void EnhanceTreeOption::PlayEnhanceTree(int card_id, bool IsChara, int collection_id) {
  isFirstEnhanceTree = true;
  collectionId = collection_id;
  // Must be set before Prepare starts, since Prepare reads the card and its id from here.
  cardData.SetDataByCardId(card_id, IsChara);
  // With both reopen flags down, the new tree does not bring back a dialog remembered from an
  // earlier one.
  isGoNode = false;
  IsGoLevelLimitExceedModal = false;
  const Ref<EnhanceTreeCsvManager> host = EnhanceTreeCsvManager::Instance();
  // Sent before Prepare, which waits while a tree request is queued and asks again only if the
  // cache lacks this card's tree.
  host->StartCoroutine(ContactsApiManager::CardGetTree(card_id, false));
  host->StartCoroutine(Prepare(MakeShared<EnhanceTreeOption>(),
                               {host,
                                [] {
                                  // Runs at the end of Prepare, when isOpen already holds the
                                  // answer for this card.
                                  if (isOpen) {
                                    AppSceneManager::LoadAppScene(SceneId::SceneContacts,
                                                                  kCardSplash, nullptr,
                                                                  LoadOption::None, nullptr);
                                  } else {
                                    isFirstEnhanceTree = false;
                                  }
                                }},
                               true));
}

void EnhanceTreeOption::BackEnhanceTree() {
  if (!cardData.charaCardData && !cardData.memoryCardData) return;
  // isGoNode makes the screen focus the node in saveNode and reopen its dialog where the tree
  // allows it.
  isFirstEnhanceTree = isCanBackInfo = isGoNode = true;
  AppSceneManager::LoadAppScene(SceneId::SceneContacts, nullptr, LoadOption::RemoveAppScene);
}

Step EnhanceTreeOption::Prepare(Shared<EnhanceTreeOption> option, Action<> action,
                                bool isLoadingView) {
  isLoading = true;
  const auto card = cardData.Card();
  // Taken before the first wait: cardData is static and may be given another card while this step
  // is suspended. The id keeps the cache checks tied to the card it began with.
  const int cardId = cardData.CardId();
  if (card) co_await EnhanceTreeCsvManager::LoadCsv(card->master().tree_code, true);
  Data::TargetAccessManager::Send(Network::SceneType::AddressTree, cardId);
  {
    // The queue is tested once, on entry, but the overlay lasts to the end of the block and so
    // also covers a repeated request.
    const SimpleLoadingScope overlay(isLoadingView && TreeRequestQueued());
    while (TreeRequestQueued()) co_await NextFrame();
    // A request for this card that was dropped, as by paging on, is asked again.
    if (cardId > 0 && !CachedTreeOf(cardId))
      co_await ContactsApiManager::CardGetTree(cardId, false);
  }
  // Read again after the waits; null here means that no tree of this card arrived, and isOpen then
  // becomes false.
  const auto tree = CachedTreeOf(cardId);
  isOpen = tree && tree->is_open == 1;
  // Without a tree of this card the request has failed, and its failure dialog has said so: the
  // toast that the tree is still locked would be untrue.
  if (tree && !isOpen)
    Common::ToastCommonManager::SetToastCommon(
        Localize::LocalizeManager::Get("CONTACTS_QUEST_LIMIT"));
  // The tree and both load flags are set before the action runs, so the action can rely on them.
  option->cardTree = tree;
  cardData.isLoadEnd = true;
  isLoading = false;
  if (action) action();
}

}  // namespace TAVRO::SceneContacts
