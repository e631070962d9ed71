/*
 * Runs the phone app as three states: the top screen, one character's call list, and a call chosen
 * in the history. A state hands over with NextSeq, passing an option object with what the next one
 * needs. The manager notes state and option in the scene's restore record before entering, and the
 * delayed hiding of a view that slides out reads that record. Each Execute wires its callbacks and
 * turns touch on once the player may act, and each Exit turns touch off. A call picked in the call
 * list plays inside that state, while a call from the history has a state of its own.
 */
#include "chat_phone/phone/sequence/phone_sequences.h"

#include "chat_phone/bonds/bonds_list_toggle.h"
#include "chat_phone/phone/phone_manager.h"
#include "content/localize/localize_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "data/communication/phone_data_manager.h"
#include "data/service/target_access_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "home/entry.h"
#include "net/api/character.h"
#include "net/response_cache.h"
#include "scenario/menu/menu_manager.h"
#include "title/tutorial/tutorial_message.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::ScenePhone::Sequence {
namespace {

using Localize::LocalizeManager;
using Network::ResponseCache;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

/// The first run has not yet gone past its second story part, whose lesson is the phone's.
bool IsEarlyTutorial() {
  return TutorialManager::IsTutorialLess(Network::TutorialType::Prologue, TutorialStep::Adv1_2);
}

/// A header action that the first run's phone lesson keeps from working.
Action<> UnlessEarlyTutorial(Ref<ScenePhone> scene, void (SceneHome::AppSceneBase::*go)()) {
  // The tutorial step is read at each tap, not when the action is built, so the button starts
  // working as soon as the lesson is passed, with no rewiring.
  return {scene, [scene, go] {
            if (!IsEarlyTutorial()) (scene.get()->*go)();
          }};
}

/// Plays the out-animation of a view that the sequence `shownIn` shows, then hides it, unless the
/// player is back in that sequence by then.
void SlideAway(const Ref<ScenePhone>& phone, const Ref<OrbisUtil::Animation::AnimationInOut>& anm,
               const Ref<GameObject>& view, Sequence shownIn) {
  // Runs when the animation ends, and the player may have turned back by then. Sliding the top
  // view away passes Top (0): while the list is open the record holds 1 and the view is hidden,
  // but after a quick return it holds 0 and the view stays.
  const auto hide = [phone, view, shownIn] {
    if (view && (!phone || phone->state->seq != ToInt(shownIn))) view->SetActive(false);
  };
  if (anm) {
    anm->Out({kNoOwner, hide});
  } else {
    hide();
  }
}

// Both parameters are taken by value, so the coroutine owns them across its waits. Without a box
// the step ends at once and the lesson goes on.
Step ShowLesson(Ref<Tutorial::Message> message, std::string key) {
  if (!message) co_return;
  co_await message->Open(LocalizeManager::Get(key));
  co_await message->WaitTap();
}

/// The box of a lesson. Below the history that the lesson speaks of.
Ref<Tutorial::Message> LessonBox() {
  const Ref<Tutorial::Message> message = TutorialManager::CreateMessage();
  if (message) message->SetPos(ToInt(Tutorial::Message::Position::Bottom));
  return message;
}

}  // namespace

// The states are registered before the base is given the first one, so whichever state seq names
// can be found.
void SequenceManager::Start(const Ref<ScenePhone>& owner, Util::Sequence::SequenceNumber seq,
                            const Shared<Util::Sequence::SequenceOptionBase>& given) {
  Register<SequenceTop>(Sequence::Top);
  Register<SequenceCallList>(Sequence::CallList);
  Register<SequenceCalling>(Sequence::Calling);
  SequenceManagerBase::Start(owner, seq, given);
}

void SequenceManager::Execute(Util::Sequence::SequenceNumber seq,
                              const Shared<Util::Sequence::SequenceOptionBase>& given) {
  // Recorded before the state runs, because SlideAway may hide its view at once when there is no
  // animation. With the old number still in the record, it would take the player to be in the
  // view's own state and leave the view showing.
  if (const Ref<ScenePhone> owner = scene) {
    owner->state->seq = seq.value;
    owner->state->sequenceOption = given;
  }
  SequenceManagerBase::Execute(seq, given);
}

Step SequenceTop::Execute() {
  const Ref<ScenePhone> phone = scene;
  phone->phoneVC->gameObject()->SetActive(false);
  phone->topVC->gameObject()->SetActive(true);
  phone->topVC->OnPlayHistory = {this, [this](Ref<Phone::History::HistoryListItem> item) {
                                   auto next = MakeShared<OptionCalling>();
                                   next->charaNo = item->CharaNo();
                                   next->scenarioCode = item->ScenarioCode();
                                   // The row travels with the option so that the calling state can
                                   // refresh its badge.
                                   next->item = item;
                                   // The lesson ends with a pointer on the first history row, and
                                   // this tap is what it waits for, so its overlays go before the
                                   // call begins.
                                   TutorialManager::RemoveAll();
                                   NextSeq(Sequence::Calling, next);
                                 }};
  phone->topVC->OnSelectPhoneBook = {this, [this](int charaId) {
                                       auto next = MakeShared<OptionCallList>();
                                       next->charaId = charaId;
                                       NextSeq(Sequence::CallList, next);
                                     }};
  phone->topVC->UpdateHistoryBadge();
  phone->header->OnHome = UnlessEarlyTutorial(phone, &SceneHome::AppSceneBase::SetReturnHome);
  phone->header->OnPrevApp = UnlessEarlyTutorial(phone, &SceneHome::AppSceneBase::SetReturnPrevApp);
  phone->header->SetTop();
  phone->header->SetOnBondsList({this, [this] {
                                   if (IsEarlyTutorial()) return;
                                   // A callback cannot wait, so the step runs as a coroutine of
                                   // its own for as long as the bond list is open.
                                   OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
                                       ViewBondsList());
                                 }});
  phone->tabVC->gameObject()->SetActive(true);
  // Only a return from the call list has a view to slide out and a history to rebuild. On the
  // first entry, or after a call from the history, the top view simply appears.
  if (option->prevSeq == ToInt(Sequence::CallList)) {
    SlideAway(phone, phone->callListVC->AnmInOut(), phone->callListVC->gameObject(),
              Sequence::CallList);
    // A call heard from the list is in the server's history, which the client echoes only into
    // rows it already has: not rebuilt, the history would leave out the call just made.
    co_await phone->topVC->RefreshHistory();
    // Started without waiting, so it plays together with the header's animation; only the header's
    // end is awaited before touch comes back.
    if (const auto anm = phone->topVC->AnmInOut()) anm->In();
    if (const auto anm = phone->header->AnmInOutUpperTab()) co_await anm->Out();
  }
  if (IsEarlyTutorial()) {
    co_await Tutorial();
  } else {
    SetTouchEnable(true);
  }
}

Step SequenceTop::ViewBondsList() {
  const Ref<ScenePhone> phone = scene;
  co_await Chat::ToggleBondsList(phone->topVC->BondsList(), phone->header->BondsListButton());
}

// Waits for the app's intro, then shows a first message, the glow on the first history row, three
// more messages and the pointer. The scene is tested again after the waits, since the app may have
// closed during one.
Step SequenceTop::Tutorial() {
  const Ref<ScenePhone> phone = scene;
  SetTouchEnable(false);
  while (phone && !phone->IsIntroFinished) co_await NextFrame();
  TutorialManager::CreateFilter();
  if (const Ref<Tutorial::Message> first = LessonBox()) {
    co_await ShowLesson(first, "TUTORIAL_MESSAGE_23_08_0");
    if (first) co_await first->Close();
  }
  // Takes the filter down so that the glow plays without it; a new one goes up for the messages
  // that follow.
  TutorialManager::RemoveAll();
  if (phone) co_await phone->topVC->SetTutorial23_8_0();
  TutorialManager::CreateFilter();
  const Ref<Tutorial::Message> message = LessonBox();
  for (const char* key :
       {"TUTORIAL_MESSAGE_23_08_1", "TUTORIAL_MESSAGE_23_08_2", "TUTORIAL_MESSAGE_23_08_3"}) {
    co_await ShowLesson(message, key);
  }
  if (phone) phone->topVC->SetTutorial23_8();
  SetTouchEnable(true);
}

void SequenceTop::Exit() {
  if (const Ref<ScenePhone> phone = scene) {
    phone->topVC->OnPlayHistory = nullptr;
    phone->header->SetOnBondsList(nullptr);
  }
  SetTouchEnable(false);
}

Step SequenceCallList::Execute() {
  const Ref<ScenePhone> phone = scene;
  const auto opt = option.As<OptionCallList>();
  charaId = opt->charaId;
  // Must come before UpdateHeader, which reads the unlocked and total counts from this view.
  phone->callListVC->Init(charaId);
  Listen();
  phone->tabVC->gameObject()->SetActive(false);
  phone->callListVC->gameObject()->SetActive(true);
  UpdateHeader();
  if (opt->prevSeq == ToInt(Sequence::Top)) {
    SlideAway(phone, phone->topVC->AnmInOut(), phone->topVC->gameObject(), Sequence::Top);
    if (const auto anm = phone->callListVC->AnmInOut()) anm->In();
    if (const auto anm = phone->header->AnmInOutUpperTab()) co_await anm->In();
  } else {
    // Entered from anywhere but the top screen, for example on a restore, there is nothing to
    // animate and the top view is hidden at once.
    phone->topVC->gameObject()->SetActive(false);
  }
  SetTouchEnable(true);
}

void SequenceCallList::UpdateHeader() {
  const Ref<ScenePhone> phone = scene;
  const auto character = ResponseCache::GetMasterCharacterFromId(charaId);
  phone->header->SetCallList(character ? character->title : "", phone->callListVC->UnlockCount(),
                             phone->callListVC->ItemCount(),
                             {this, [this] { NextSeq(Sequence::Top); }});
}

void SequenceCallList::Listen() {
  // On the persistent host, not the app's: a call ends the way it began even when the app goes
  // under it. Stopped with the app, the call would never hang up, and the music it paused would
  // stay paused.
  scene->callListVC->OnSelect = {
      this, [this](Shared<Network::Response::Phone::List::Phone> row) {
        OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(OnSelect(row));
      }};
}

// An obtained, unlocked call with a known scenario plays. A locked one shows a toast, even if
// obtained. The rest, with is_get 0 or no scenario found, open the window on how to get it.
Step SequenceCallList::OnSelect(Shared<Network::Response::Phone::List::Phone> row) {
  const Ref<SequenceCallList> self = this;
  const Ref<ScenePhone> phone = scene;
  const auto& tables = ResponseCache::Tables();
  const auto master = tables.GetPhoneByCollectionId(row->id);
  const auto scenario = master ? tables.GetScenario(master->scenario_id) : nullptr;
  if (row->is_get != 0 && row->is_lock == 0 && scenario) {
    co_await PlayAdv(scenario->scenario_code);
    co_return;
  }
  if (row->is_lock != 0) {
    Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("HOWTOGET_REWARD_TOAST_LOCK"));
    co_return;
  }
  // The window is given the targets that this request brings, so it opens only after the wait, and
  // not at all if the app has gone meanwhile.
  co_await Data::TargetAccessManager::WaitRequest(Network::SceneType::Phone);
  if (!phone) co_return;
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(Modal::ModalManager::OpenHowToGetReward(
      row->id, Data::TargetAccessManager::Get(Network::SceneType::Phone),
      phone->goPhoneRoot->transform()));
}

Step SequenceCallList::PlayAdv(std::string scenarioCode) {
  const Ref<ScenePhone> phone = scene;
  phone->IsPlayingAdv = true;
  const Ref<Adv::MenuManager> menu = phone->header->MakeAdvMenu();
  // Cleared for the length of the call, so that no other row can start a second one; Listen hooks
  // it again afterwards.
  phone->callListVC->OnSelect = nullptr;
  Home::SetLauncherEnable(false);
  const auto character = ResponseCache::GetMasterCharacterFromId(charaId);
  co_await Phone::PhoneManager::StartCallFromPhone(character ? character->no : 0, scenarioCode,
                                                   phone->phoneVC, menu, nullptr);
  if (!phone) co_return;
  // The controls come back before the phone record is fetched, so the player does not wait on the
  // server; the rows and header follow when the answer is in.
  Listen();
  phone->IsPlayingAdv = false;
  Home::SetLauncherEnable(true);
  SetTouchEnable(true);
  if (menu) Destroy(menu->gameObject());
  // The call list's rows are the server's: without its phone record again, the call just heard
  // would still show as new, and the header would count it as before.
  co_await New<Network::Api::CharacterGetPhone>()->Send(false);
  if (!phone) co_return;
  phone->callListVC->Init();
  UpdateHeader();
}

void SequenceCallList::Exit() {
  SetTouchEnable(false);
  if (const Ref<ScenePhone> phone = scene) phone->callListVC->OnSelect = nullptr;
}

Step SequenceCalling::Execute() {
  const Ref<ScenePhone> phone = scene;
  const auto opt = option.As<OptionCalling>();
  Home::SetLauncherEnable(false);
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  phone->IsPlayingAdv = true;
  const Ref<Adv::MenuManager> menu = phone->header->MakeAdvMenu();
  SetTouchEnable(true);
  // Copied out of the option so that the callback holds the row itself; it tests the row because
  // the history may have dropped it by then.
  const Ref<Phone::History::HistoryListItem> item = opt->item;
  co_await Phone::PhoneManager::StartCallFromPhone(opt->charaNo, opt->scenarioCode, phone->phoneVC,
                                                   menu, {phone, [item] {
                                                            if (item) item->UpdateBadge();
                                                          }});
  if (!phone) co_return;
  phone->IsPlayingAdv = false;
  Home::SetLauncherEnable(true);
  if (menu) Destroy(menu->gameObject());
  // For a call from the top screen this is 0, so Top runs again. Its own previous state is then
  // not CallList, so the history is neither rebuilt nor animated.
  NextSeq(opt->prevSeq);
}

// Toasts come back here and not after the call, so that leaving the state by another way restores
// them too.
void SequenceCalling::Exit() {
  SetTouchEnable(false);
  NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
}

}  // namespace TAVRO::ScenePhone::Sequence
