/*
 * Runs the card story screen from loading to teardown: it fetches the card list, prepares the top
 * list, the hashtag search and the header, then hands control to a SequenceManager that moves
 * between them. The place to come back to travels in ResumeData::data, which Restore fills from
 * the scene's saved state and Prepare uses up. Interrput writes that saved state, and Resume
 * refreshes what may have changed in between. Most steps can outlive the scene, so they hold a Ref
 * to it and test that after waiting.
 */
#include "card_story/scene_card_story.h"

#include "card_story/hashtag/hashtag_view_controller.h"
#include "card_story/header/header_view_controller.h"
#include "card_story/header/key.h"
#include "card_story/modal/sort_modal.h"
#include "card_story/modal/unlock_info_modal.h"
#include "card_story/order/card_order.h"
#include "card_story/sequence/sequence_manager.h"
#include "card_story/still/still_manager.h"
#include "card_story/top/top_view_controller.h"
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/restart.h"
#include "data/cards/card_data_manager.h"
#include "data/service/target_access_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "home/entry.h"
#include "net/api/character.h"
#include "net/api/scenario.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "scenario/manager.h"
#include "shop/entry.h"
#include "ui_common/header/header_common.h"
#include "ui_common/how_to_get/confirmation_fragment_modal.h"
#include "ui_common/how_to_get/modal_how_to_get_card.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneCardStory {
namespace {

using Common::Loading::LoadingManager;
using Data::CardStoryData;
using Localize::LocalizeManager;
using Network::NetworkManager;
using Network::ResponseCache;
namespace Api = Network::Api;

// Matches the two AddProgressCount calls in Prepare: the count goes 0, 1 after the card list has
// come, 2 once the sequences have started. Another counted step there means raising this too.
constexpr int kPrepareProgress = 2;

/// A takeover or a restart must not bring the last account's tab and card back.
void ForgetResumeData() { ResumeData::data = nullptr; }

}  // namespace

RESET_ON_RESTART(CardStoryData, &ForgetResumeData)

COMPONENT(::TAVRO::SceneCardStory::SceneCardStory)

void SceneCardStory::Awake() {
  // The scene owns this object: Prepare lends it to the top list and the search, and OnDestroy
  // destroys it. Release uses it without a null check, so it has to exist from here on.
  stillManager = New<StillManager>();
  AppSceneBase::Awake();
  SetActive(hashtagVC, false);
  SetActive(sortModal, false);
  SetActive(goCanvasModal, false);
  SetActive(unlockInfoModal, false);
  // Either counter may be missing from the scene; the one on the page and the one in the modal
  // header lead to the same shop.
  for (const Ref<Header::Key>& counter : {Ref<Header::Key>(key), Ref<Header::Key>(keyModal)}) {
    if (counter) counter->SetBuyListener({this, &SceneCardStory::OpenShopForKeys}, false);
  }
}

// Takes this scene's way out off the back stack, so that the back key cannot call a disabled
// scene. The manager may already be gone during shutdown, hence the existence test.
void SceneCardStory::OnDisable() {
  const Action<> back{static_cast<AppSceneBase*>(this), &AppSceneBase::SetReturnPrevApp};
  if (BackButtonManager::IsExistInstance()) {
    BackButtonManager::DelRangeBackAction(back);
    BackButtonManager::DelItemBackAction(back);
  }
  AppSceneBase::OnDisable();
}

void SceneCardStory::OnDestroy() {
  AppSceneBase::OnDestroy();
  // The sequences stop before the stills they may be showing are disposed of.
  if (sequenceManager) sequenceManager->Stop();
  if (stillManager) {
    // Release calls Dispose as well without destroying the object, so Dispose has to bear a second
    // call.
    stillManager->Dispose();
    Destroy(stillManager);
  }
}

void SceneCardStory::OpenShopForKeys() {
  Shop::SceneShop::PlayShopScene(Network::ItemType::CardStory);
}

Ref<Sequence::SequenceManager> SceneCardStory::SequenceManager() const { return sequenceManager; }

// Three cases: with no cached reply it waits for one, joining a request already queued instead of
// sending a second; with a cached reply and nothing queued it asks for a refresh; with a cached
// reply and a request still queued it returns at once and the cached list serves.
Step SceneCardStory::RequestCardStory() {
  if (!ResponseCache::Get<Api::CharacterGetCardStory>()) {
    if (NetworkManager::ExistQueue<Api::CharacterGetCardStory>()) {
      while (NetworkManager::ExistQueue<Api::CharacterGetCardStory>()) co_await NextFrame();
    } else {
      co_await New<Api::CharacterGetCardStory>()->Send(Network::QueueType::Sync);
    }
  } else if (!NetworkManager::ExistQueue<Api::CharacterGetCardStory>()) {
    co_await CardStoryData::RequestCharacterGetCardStory(Network::QueueType::Less);
  }
}

Step SceneCardStory::Prepare() {
  const Ref<SceneCardStory> self = this;
  // A loading display that is already running keeps its own maximum and count; this visit just
  // adds its two steps to it.
  if (!LoadingManager::IsProgress()) {
    LoadingManager::SetSimpleLoading(true, false, true, true);
    LoadingManager::SetProgressMax(kPrepareProgress);
    LoadingManager::SetProgressCurrent(0);
  }
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_CS_GETCARDSTORY"));
  EventSystemInstance::SetEnabled(false);
  co_await RequestCardStory();
  ::TAVRO::Data::TargetAccessManager::Send(Network::SceneType::CardStory, 0);
  LoadingManager::AddProgressCount();
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_CS_UI"));

  // Every visit starts unsorted and unfiltered.
  CardOrder::CurrentSortType = CardOrder::SortType::Recommend;
  CardOrder::CurrentFilterType = CardOrder::FilterType::All;
  const auto reply = ResponseCache::Get<Api::CharacterGetCardStory>();
  // With no reply, or a reply without card_story, Init gets an empty CardStory, so the screen
  // opens with no cards instead of reading through null.
  CardStoryData::Init(reply && reply->card_story ? *reply->card_story
                                                 : Network::Response::CardStory{});

  if (topVC) {
    co_await topVC->Prepare(ResumeData::data, cameraShare, stillManager);
    // The wait above may outlast the scene or the top list, and the delegates below would then
    // bind to a dead object.
    if (!self || !topVC) co_return;
    topVC->OnSort = {this, &SceneCardStory::OnSort};
    topVC->closeAction = {static_cast<AppSceneBase*>(this), &AppSceneBase::SetReturnPrevApp};
  }
  if (hashtagVC) hashtagVC->Prepare(cameraShare, stillManager);
  if (header) {
    header->SetPhone();
    header->OnHome = {static_cast<AppSceneBase*>(this), &AppSceneBase::SetReturnHome};
  }
  Home::SetLauncherEnable(true);
  auto manager = New<Sequence::SequenceManager>();
  sequenceManager = manager;
  // Started after the views are prepared, because the sequences drive them: the hashtag sequence,
  // for one, binds to HashtagVC and Header as soon as it runs.
  manager->Start(this);
  LoadingManager::AddProgressCount();
  // Cleared last, since topVC->Prepare reads it above. Left set, it would send a later, ordinary
  // visit back to this old place.
  ResumeData::data = nullptr;
}

Step SceneCardStory::Intro() {
  co_await AppSceneBase::Intro();
  // The lesson waits for the base intro and runs just when the prologue stands at its CardStory
  // step.
  if (::TAVRO::Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Prologue,
                                                     ::TAVRO::Tutorial::TutorialStep::CardStory)) {
    co_await RunTutorial();
  }
}

Step SceneCardStory::Interrput() {
  co_await AppSceneBase::Interrput();
  // On the top list the record keeps what the last detail or search left in it.
  if (sequenceManager) {
    const auto seq = static_cast<Sequence::Sequence>(sequenceManager->CurrentSequence);
    if (seq == Sequence::Sequence::Detail || seq == Sequence::Sequence::Hashtag) {
      auto data = MakeShared<ResumeData::Data>();
      // Without a top list the record falls back to the first tab, index 0, and scroll position 0.
      data->selectedTab = topVC ? topVC->CurrentSelectTabIndex : 0;
      data->sequenceData = MakeShared<ResumeData::SequenceData>(
          ResumeData::SequenceData{seq, sequenceManager->CurrentSeqOption()});
      data->scrollPos = topVC ? topVC->tabScrollPos() : 0;
      // RestoreState hands out this same state object, which is how the record reaches Restore
      // later.
      state->resumeData = data;
    }
  }
  SetActive(goCardStoryRoot, false);
}

Step SceneCardStory::Resume() {
  co_await AppSceneBase::Resume();
  SetActive(goCardStoryRoot, true);
  // Cards and keys may have changed while the app was in the background, so costs and unlock
  // conditions are worked out again before the player sees them.
  if (topVC) topVC->UpdateDetailCostNumAll();
  if (unlockInfoModal) unlockInfoModal->UpdateCards();
  if (header) header->SetPhone();
  ::TAVRO::Data::TargetAccessManager::Send(Network::SceneType::CardStory, 0);
  co_await RefreshHowToGet();
}

// A card's routes left open, and the fragments' beside them: closed when the card is the
// player's now, else given the routes the server names now.
Step SceneCardStory::RefreshHowToGet() {
  const Ref<SceneCardStory> self = this;
  Ref<::TAVRO::Modal::ModalHowToGetCard> howToGet;
  Ref<SceneContacts::ConfirmationFragmentModal> fragment;
  for (const Ref<GameObject>& dialog : ::TAVRO::Modal::ModalManager::ObjectList()) {
    if (!dialog) continue;
    const auto card = dialog->GetComponent<::TAVRO::Modal::ModalHowToGetCard>();
    // A dialog whose controller has expired has no card to ask about and is passed over. If
    // several match, the last in the list wins.
    if (card && !card->Controller.expired()) howToGet = card;
    if (const auto parts = dialog->GetComponent<SceneContacts::ConfirmationFragmentModal>())
      fragment = parts;
  }
  if (!howToGet && !fragment) co_return;
  using TAVRO::Data::CardDataManager;
  // Stays 0 when just the fragment dialog is open; the ownership test below is then skipped and
  // the dialog gets fresh routes.
  const int cardId = howToGet ? howToGet->Controller.lock()->CardId : 0;
  if (howToGet && (CardDataManager::GetCharaCardByCardID(cardId) ||
                   CardDataManager::GetMemoryCardByCardID(cardId))) {
    Destroy(howToGet->gameObject());
    if (fragment) Destroy(fragment->gameObject());
    co_return;
  }
  using TAVRO::Data::TargetAccessManager;
  // Resume sent this request just before, so the routes read after the wait are the new ones.
  co_await TargetAccessManager::WaitRequest(Network::SceneType::CardStory);
  if (!self) co_return;
  const auto routes = TargetAccessManager::Get(Network::SceneType::CardStory);
  // Locked a second time because the dialog may have been closed during the wait; the fragment
  // dialog is tested again for the same reason.
  if (const auto controller = howToGet ? howToGet->Controller.lock() : nullptr)
    controller->UpdateView(routes);
  if (fragment) fragment->UpdateView(routes);
}

Step SceneCardStory::Restore(Shared<SceneHome::RestoreSceneStateBase> option) {
  co_await AppSceneBase::Restore(option);
  // Must come before Prepare, which reads the record and clears it. An option of another type
  // leaves the record as it was, for example the one Play sets before a story.
  if (const auto restored = option.As<SceneState>()) ResumeData::data = restored->resumeData;
  co_await Prepare();
}

Step SceneCardStory::Release() {
  Home::SetLauncherEnable(false);
  // The story player's step host belongs to its play and goes when the play ends, so there is
  // none left here to destroy.
  stillManager->Dispose();
  // Runs after Dispose, so that assets the stills no longer hold can go in the same sweep.
  co_await Resources::UnloadUnusedAssets();
  co_await AppSceneBase::Release();
}

void SceneCardStory::OnSort() { StartCoroutine(OpenSortFilterModal()); }

Step SceneCardStory::OpenSortFilterModal() {
  if (!sortModal) co_return;
  // Assigned, not added, so opening the dialog repeatedly still raises OnSortChange once per
  // change.
  sortModal->OnChange = {this, [this] { OnSortChange.Invoke(); }};
  co_await sortModal->Open();
}

Step SceneCardStory::OpenUnlockInfoModal(Shared<CardData> card) {
  const Ref<SceneCardStory> self = this;
  if (!unlockInfoModal) co_return;
  unlockInfoModal->OnHowToGet = {this, [this](int cardId) { StartCoroutine(OnHowToGet(cardId)); }};
  // The canvas has to be active before the modal opens on it, and goes off again once Open has
  // finished.
  SetActive(goCanvasModal, true);
  if (modalHeader) modalHeader->SetCurrencyVisible(Common::Header::CurrencyType::Billing, true);
  co_await unlockInfoModal->Open(std::move(card));
  SetActive(goCanvasModal, false);
}

Step SceneCardStory::OnHowToGet(int cardId) {
  const Ref<SceneCardStory> self = this;
  // The routes come from the request sent by Prepare or Resume. A quick tap may arrive before the
  // answer, and the dialog would then open with old routes or none.
  co_await ::TAVRO::Data::TargetAccessManager::WaitRequest(Network::SceneType::CardStory);
  if (!self) co_return;
  co_await ::TAVRO::Modal::ModalManager::OpenHowToGetCard(
      cardId, ::TAVRO::Data::TargetAccessManager::Get(Network::SceneType::CardStory),
      goCardStoryRoot ? goCardStoryRoot->transform() : transform(), 1, false, nullptr);
}

}  // namespace TAVRO::SceneCardStory
