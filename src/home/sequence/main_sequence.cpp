#include <set>

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/restart.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/home/promotion_talk_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/save/save_data.h"
#include "data/service/user_manager.h"
#include "data/store_support.h"
#include "data/tutorial/tutorial_manager.h"
#include "events/entry.h"
#include "home/chara/character_manager.h"
#include "home/entry.h"
#include "home/icons/app_menu_manager.h"
#include "home/launcher/launcher.h"
#include "home/popups/birthday_message_modal.h"
#include "home/popups/modal_ranking.h"
#include "home/popups/view_popup_manager.h"
#include "home/scene/scene_home.h"
#include "home/sequence/sequence_manager.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "net/api/home.h"
#include "net/api/notice.h"
#include "net/api/ranking.h"
#include "net/response_cache.h"
#include "phone_frame/phone_ui_manager.h"
#include "platform/analytics/app_lovin_manager.h"
#include "scenario/manager.h"
#include "shop/entry.h"
#include "title/entry.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "title/tutorial/tutorial_message.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneHome::Sequence {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::TutorialType;
using SceneQuest::UI::Event::EventTopModalSetting;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

/// Kept across runs of the main state: the tracking question is still to follow the lesson.
struct EndTutorial {
  bool value = false;
};

/// The events whose final ranking was shown in this run. Their flag on the home data alone would
/// bring a ranking back: a home refreshes its data behind its dialogs, and a reply the server made
/// before the ranking was reported seen, arriving while or after it showed, still flags it for the
/// next return home.
struct ShownRankings {
  std::set<int> eventIds;
};

/// Marks `moved` and runs `then`: an announcement's way out of the home, which ends the chain.
Action<> MovedAction(Shared<bool> moved, Action<> then) {
  return {kNoOwner, [moved, then] {
            *moved = true;
            then();
          }};
}

/// One tutorial message over the whole screen, closed by a tap.
Step Tutorial23_14() {
  TutorialManager::CreateFilter();
  const auto message = TutorialManager::CreateMessage();
  co_await message->Open(LocalizeManager::Get("TUTORIAL_MESSAGE_23_14_0"));
  co_await message->WaitTap();
  co_await message->Close();
  TutorialManager::RemoveAll();
}

/// Through a lesson the notice button is off and input is the lesson's to give; both come back
/// as they were.
class LessonGuard {
 public:
  LessonGuard() : noticeButton(NoticeWidManager::Enable()), input(EventSystemInstance::Enabled()) {
    NoticeWidManager::SetEnable(false);
    EventSystemInstance::SetEnabled(false);
  }
  void RestoreInput() const { EventSystemInstance::SetEnabled(input); }
  void RestoreNoticeButton() const { NoticeWidManager::SetEnable(noticeButton); }

 private:
  bool noticeButton;
  bool input;
};

/// The home's first lesson: the message, then its pages; the step is reported done.
Step PlayHomeTutorial() {
  const LessonGuard guard;
  co_await Tutorial23_14();
  EventSystemInstance::SetEnabled(true);
  co_await TutorialManager::OpenModal(TutorialType::Home, TutorialStep::Start, nullptr, false,
                                      false);
  guard.RestoreInput();
  TutorialManager::SetTutorialStep(TutorialType::Home, TutorialStep::EndIntroTutorial, true);
  guard.RestoreNoticeButton();
}

/// Back from the quest that the home lesson led to: its message once more, and the lesson is done.
Step PlayHomeTutorialFromQuest() {
  const LessonGuard guard;
  co_await Tutorial23_14();
  guard.RestoreInput();
  TutorialManager::SetTutorialStep(TutorialType::Home, TutorialStep::EndIntroTutorial, true);
  guard.RestoreNoticeButton();
}

/// The page lesson's sweep must not open or lift an icon. Given back, long press returns only while
/// the pages are edited: on outside the editing, icons would lift and move on pages that show no
/// edit controls, and save what they did.
void SetEnableIconPress(bool enable) {
  UI::AppMenuManager::IsEnableLongPressIcon(enable && UI::AppMenuManager::IsEditMode());
  UI::AppMenuManager::IsEnablePressIcon(enable);
}

/// Shows each text whose key matches `pattern`, in the order of the keys as text, one per tap.
Step ShowMessages(Ref<Tutorial::Message> message, std::string pattern) {
  std::vector<std::string> keys = LocalizeManager::GetKeys(pattern);
  std::ranges::sort(keys);
  for (const std::string& key : keys) {
    co_await message->Open(LocalizeManager::Get(key));
    co_await message->WaitTap();
  }
}

/// The lesson of the home's pages: the player sweeps to another page, then is brought back.
Step TutorialHomeExtension() {
  using UI::HomeUI;
  const Ref<HomeUI> ui = HomeUI::Instance();
  const auto filter = TutorialManager::CreateFilter();
  const auto message = TutorialManager::CreateMessage();
  co_await ShowMessages(message, "TUTORIAL_MESSAGE_25_0_*");
  co_await message->Close();

  SetEnableIconPress(false);
  if (const auto mask = HomeUI::GetMaskTutorial()) filter->SetUnmask({mask});
  const auto sweep = TutorialManager::CreateArrow(filter->transform());
  sweep->SetDir(ToInt(Tutorial::Arrow::ArrowDir::Top));
  sweep->SetAnimation(Tutorial::Arrow::ArrowAnimationKey::Swipe);
  if (const auto at = HomeUI::GetTutorialPos()) sweep->SetPos(at, 0, 0);
  const auto pointer = TutorialManager::CreateArrow2(filter->transform());
  pointer->transform()->SetLocalRotation(Quat(1, 0, 0, 0));
  if (const auto at = HomeUI::GetTutorial2Pos()) pointer->SetPos(at, 0, 0);
  EventSystemInstance::SetEnabled(true);
  // The sweep turns the home's own pages. Waiting for the app list's pages instead, which a sweep
  // on the home does not turn and whose list a first run cannot turn yet, would hold the home in
  // the lesson for good.
  co_await While([ui] {
    return ui && (ui->CurrentState() == HomeUI::State::Page2 || ui->IsPlayingUIAnimation());
  });
  if (sweep) Destroy(sweep->gameObject());
  if (pointer) Destroy(pointer->gameObject());

  co_await ShowMessages(message, "TUTORIAL_MESSAGE_25_1_*");
  co_await message->Close();
  TutorialManager::RemoveAll();
  EventSystemInstance::SetEnabled(false);
  HomeUI::ChangeCurrentState(HomeUI::State::Page2);
  co_await While([ui] { return ui && ui->IsPlayingUIAnimation(); });
  EventSystemInstance::SetEnabled(true);
  SetEnableIconPress(true);
}

/// Back from the home-extension lesson's sweep: the lesson is done.
Step PlayHomeExtensionTutorial() {
  const LessonGuard guard;
  co_await TutorialHomeExtension();
  guard.RestoreInput();
  TutorialManager::SetTutorialStep(TutorialType::HomeExtension, TutorialStep::End, true);
  guard.RestoreNoticeButton();
}

/// Tells a player whose purchases were restored to another account, once.
Step PlayRestore() {
  if (SceneHome::IsHomeTutorial(false)) co_return;
  const auto user = Data::UserManager::GetCurrentUser();
  auto& save = Data::SaveData::Instance();
  if (!user || user->is_restore != 1 || save.userData.bRestoreView) co_return;
  save.userData.bRestoreView = true;
  save.Save();
  const bool input = EventSystemInstance::Enabled();
  EventSystemInstance::SetEnabled(true);
  // The notice button would open its panel over the dialog.
  const bool noticeButton = NoticeWidManager::Enable();
  NoticeWidManager::SetEnable(false);
  const auto dialog = TAVRO::Modal::ModalManager::Open1Button(
      TAVRO::Modal::Size::L, LocalizeManager::Get("MODAL_RESTORE_TITLE"),
      LocalizeManager::Get("MODAL_RESTORE_TEXT"), LocalizeManager::Get("MODAL_RESTORE_BUTTON"),
      nullptr);
  co_await While([&] { return static_cast<bool>(dialog); });
  EventSystemInstance::SetEnabled(input);
  NoticeWidManager::SetEnable(noticeButton);
}

/// Delivers what the store was paid for and the server never granted, with the dialog of what came.
/// The chain's own steps would leave it to the shop's next opening: until then a player who paid
/// has nothing to show for it and may well pay again.
Step PlayPendingPurchases() {
  const bool input = EventSystemInstance::Enabled();
  const bool noticeButton = NoticeWidManager::Enable();
  NoticeWidManager::SetEnable(false);
  co_await Shop::DeliverPendingPurchases();
  EventSystemInstance::SetEnabled(input);
  NoticeWidManager::SetEnable(noticeButton);
}

/// The final rankings of the released events that are flagged to pop up, one after another.
Step PlayRankings(Shared<Network::Response::ReleaseEvent> released) {
  if (!released) co_return;
  for (const auto& event : released->list) {
    const auto& ranking = event ? event->ranking : nullptr;
    if (!ranking || ranking->list.empty() || ranking->is_popup == 0) continue;
    if (Global<ShownRankings>().eventIds.contains(event->id)) continue;
    const auto top = ranking->list.Find([](auto& band) { return band && band->rank_top == 1; });
    if (!top) continue;
    LoadingManager::SetSimpleLoading(true, false, true, false);
    const auto request = New<Network::Api::RankingGetList>();
    request->post_data.event_id = event->id;
    request->post_data.ranking_no = top->no;
    co_await request->Send(false);
    LoadingManager::SetSimpleLoading(false);
    if (request->Status != Network::Status::Success) continue;
    const auto dialog =
        TAVRO::Modal::ModalManager::OpenFeature<TAVRO::Modal::Ranking::ModalRanking>(
            TAVRO::Modal::Ranking::ModalRanking::kTemplatePath);
    if (!dialog) continue;
    co_await dialog->Open(event, request->response_data->ranking);
    // The server now knows it was seen; the kept home data hears it too.
    ranking->is_popup = 0;
    Global<ShownRankings>().eventIds.insert(event->id);
  }
}

}  // namespace

// Another account, or the same one after a restart, has the server's word afresh.
RESET_ON_RESTART(ViewPopup, [] { Global<ShownRankings>() = {}; })

Step MainSequence::PlayLoginBonus(Action<> played_action) {
  if (SceneHome::IsHomeTutorial(false)) co_return;
  // The home may start while the app it came back from is still closing; only the bonus app's own
  // load takes the player away, else the home would stop here with input off.
  if (co_await PlayLoginBonusLeftHome()) played_action();
}

Step MainSequence::PlayUmbracastPopup(Action<> onMoveScene) {
  if (SceneHome::IsHomeTutorial(false) || !HomeSystem::IsFinishedQuestTutorial()) co_return;
  if (!Network::ResponseCache::Get<Network::Api::InfoGetHomeData>()) co_return;
  for (const auto& popup : Data::PopupDataManager::GetPopupByAutoPopups()) {
    if (popup->PopupType() != Network::PopupType::Movie) continue;
    auto moved = MakeShared<bool>(false);
    co_await Popup::ViewPopupManager::Execute(popup, MovedAction(moved, onMoveScene), true);
    if (*moved) co_return;
  }
}

Step MainSequence::PlayPromotion(Action<bool> callback) {
  using Data::PromotionTalkManager;
  if (!SceneHome::isPlayPromotion()) co_return;
  const auto talks = PromotionTalkManager::GetUnViewPromotionTalks();
  if (talks.empty()) co_return;
  const Data::PromotionTalk talk = *talks.front();
  talk.Data->is_view = 1;
  if (talk.MovieId() != 0) {
    PromotionTalkManager::ViewMovie(talk.MovieId());
    LoadingManager::SetSimpleLoading(true, false, true, false);
    NoticeWidManager::SetEnable(false);
    SetTouchEnable(true);
    co_await HomeSystem::Instance()->UI()->PlayMovieWithMovieId(talk);
    co_return;
  }
  PromotionTalkManager::ViewScenario(talk.ScenarioID());
  // A scenario that the story has not ends nothing: the home goes on.
  callback(Adv::Manager::PlayWithScene(talk.ScenarioID(), SceneId::SceneHomeNew, false));
}

Step MainSequence::PlayTimeSale(Action<> on_shop) {
  using Launcher::Launcher;
  if (SceneHome::IsHomeTutorial(false) || SceneHome::CurrentSaleList().IsNull()) co_return;
  const bool launcher = Launcher::Enable();
  const bool noticeButton = NoticeWidManager::Enable();
  const bool noticeToast = NoticeWidManager::EnableNoticeToast();
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  const auto isBoughtOut = [](const Network::Response::Sale::List& sale) {
    const auto master = Data::CurrentMaster().GetMasterSale(sale.sale_id);
    return master && master->IsAllPurchased();
  };
  for (const auto& sale : SceneHome::CurrentSaleList()) {
    if (!sale || !sale->IsPopup() || isBoughtOut(*sale)) continue;
    auto toShop = MakeShared<bool>(false);
    co_await Sale::TimeLimitSaleController::Execute(sale, true, MovedAction(toShop, on_shop), false,
                                                    false, 0);
    // The shop has the player now, with the bar and the notices as the offer left them.
    if (*toShop) co_return;
    if (!isBoughtOut(*sale)) continue;
    // A sale bought out takes its icon off the pages.
    const bool input = EventSystemInstance::Enabled();
    SetTouchEnable(false);
    co_await HomeSystem::Instance()->RebuildAppMenus();
    SetTouchEnable(input);
  }
  Launcher::SetEnable(launcher);
  NoticeWidManager::SetEnableNoticeToastImmediate(noticeToast, false);
  NoticeWidManager::SetEnable(noticeButton);
}

Step MainSequence::PlayPopup(Action<> onMoveScene) {
  if (SceneHome::IsHomeTutorial(false) || !HomeSystem::IsFinishedQuestTutorial()) co_return;
  const auto homeData = Network::ResponseCache::Get<Network::Api::InfoGetHomeData>();
  if (!homeData) co_return;
  const auto popups = Data::PopupDataManager::GetPopupByAutoPopups();
  co_await PlayRankings(homeData->release_event);
  for (const auto& popup : popups) {
    if (popup->PopupType() == Network::PopupType::Movie) continue;
    auto moved = MakeShared<bool>(false);
    co_await Popup::ViewPopupManager::Execute(popup, MovedAction(moved, onMoveScene), true);
    if (*moved) co_return;
  }
}

Step MainSequence::PlayUserBirthDay(Action<> played_action) {
  using Data::UserBirthdayEventDataManager;
  const auto birthday = UserBirthdayEventDataManager::Get();
  if (!birthday || !SceneHome::IsPlayUserBirthDayEvent()) co_return;
  const auto viewed = New<Network::Api::InfoViewEventUrl>();
  viewed->post_data.event_id = birthday->id;
  viewed->Send(Network::QueueType::Sync);
  UserBirthdayEventDataManager::UpdateIsView();
  NoticeWidManager::SetEnable(false);

  const auto wish = HomeSystem::Instance()->UI()->OpenBirthdayMessageModal();
  if (!wish) co_return;
  SetTouchEnable(false);
  co_await wish->Open();
  SetTouchEnable(true);
  co_await While([wish] { return static_cast<bool>(wish); });
  co_await HomeSystem::Instance()->UI()->PlayMovie();
  NoticeWidManager::SetEnable(true);
  SetTouchEnable(false);
  App::AppSceneManager::LoadAppScene(SceneId::SceneBirthday);
  played_action();
}

Step MainSequence::ReTutorialHomeExtension(int pageNo) {
  TutorialManager::CreateFilter();
  const auto message = TutorialManager::CreateMessage();
  co_await message->Open(
      fmt::format(fmt::runtime(LocalizeManager::Get("TUTORIAL_MESSAGE_25_2_0")), pageNo));
  co_await message->WaitTap();
  co_await message->Close();
  TutorialManager::RemoveAll();
}

bool& MainSequence::bEndTutorial() { return Global<EndTutorial>().value; }

void MainSequence::Exit() {
  if (const Ref<SceneHome> home = scene) home->StopCallPhoneLoop();
}

Step MainSequence::Execute() {
  Util::Ad::Placement::AppLovinManager::RequestAdsIfNeed();
  if (const auto frame = UI::PhoneUIManager::Instance())
    frame->SetCurrentRenderType(UI::PhoneUIManager::RenderType::TypeUI);
  SetExits(scene, option);
  // An event hub left open over the home keeps taking touches; the chain waits until it closes.
  const bool eventTopOpen = EventTopModalSetting::IsOpenEventTopModal();
  SetTouchEnable(eventTopOpen);
  HomeSystem::PlayHomeBgm();
  if (TutorialSequence::IsHomeTutorial()) {
    NextSeq(SequenceType::TUTORIAL, option);
    co_return;
  }
  if (TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::End) &&
      TutorialManager::IsTutorial(TutorialType::Home, TutorialStep::Start)) {
    co_await PlayHomeTutorial();
  } else if (TutorialManager::IsTutorial(TutorialType::Home,
                                         TutorialStep::EndIntroTutorial_Home_FromQuest)) {
    co_await PlayHomeTutorialFromQuest();
    bEndTutorial() = true;
  } else if (TutorialManager::IsTutorial(TutorialType::HomeExtension, TutorialStep::Start)) {
    co_await PlayHomeExtensionTutorial();
  }
  co_await While([] { return EventTopModalSetting::IsOpenEventTopModal(); });
  if (eventTopOpen) HomeSystem::StopLeavePlayReactionProc();
  // The home has no quick-launch bar. One loaded anew in place of an app would otherwise keep the
  // app's button, which the dialogs that hide themselves as the home wakes give back.
  TAVRO::Home::SetLauncherEnable(false);

  // What the store was paid for before the game was last killed arrives before anything else,
  // rather than at the shop's next opening.
  co_await PlayPendingPurchases();
  const Action<> moveScene = {this, [this] { bMoveScene = true; }};
  // An entry without the lock screen may still hold the day's bonuses.
  co_await PlayLoginBonus(moveScene);
  if (bMoveScene) co_return;
  // The announcements wait for the end of the story's first chapter.
  const bool chapterOneCleared = Data::QuestClearDataManager::IsClearChapter1_Tutorial23_24();
  if (chapterOneCleared) {
    const bool input = EventSystemInstance::Enabled();
    SetTouchEnable(true);
    co_await PlayUmbracastPopup(moveScene);
    if (bMoveScene) co_return;
    SetTouchEnable(input);
    co_await PlayPromotion({this, [this](bool started) { bMoveScene = started; }});
    if (bMoveScene) co_return;
  }
  co_await PlayTimeSale(moveScene);
  if (bMoveScene) co_return;
  if (bEndTutorial()) {
    co_await SceneTitle::RequestTrackingAuthorization(scene->ModalAttTemplate());
    bEndTutorial() = false;
  }
  if (chapterOneCleared) {
    const bool input = EventSystemInstance::Enabled();
    SetTouchEnable(true);
    co_await PlayPopup(moveScene);
    if (bMoveScene) co_return;
    SetTouchEnable(input);
  }
  co_await PlayUserBirthDay(moveScene);
  if (bMoveScene) co_return;
  co_await PlayRestore();
  // The setup gives input and the toasts back once the released calls are taken.
  co_await HomeSystem::HomeStartSetup();
  SceneHome::SetEnableIconCheck(true);
  if (const Ref<SceneHome> home = scene) home->StartCallPhoneLoop();
}

}  // namespace TAVRO::SceneHome::Sequence
