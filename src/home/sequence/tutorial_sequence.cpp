#include "content/localize/localize_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "home/icons/app_menu_manager.h"
#include "home/scene/scene_home.h"
#include "home/sequence/sequence_manager.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "title/tutorial/tutorial_message.h"

namespace TAVRO::SceneHome::Sequence {
namespace {

using Localize::LocalizeManager;
using Network::HomeIcon;
using Network::TutorialType;
using Tutorial::Arrow;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

/// One step of the first-run tutorial on the home: its messages, then the icon to tap.
struct HomeLesson {
  TutorialStep step;
  bool touchOffAtStart;
  /// A pattern counted from 0 ("{0}"), or one key.
  std::string_view messages;
  bool counted;
  /// A number that the count passes over; -1 for none.
  int skipped;
  std::string_view secondKey;
  HomeIcon target;
  Arrow::ArrowDir arrow;
  /// The app pages stay where the icon is shown until they are built again.
  bool locksPages;
  /// The tap moves the first-run tutorial to Quest1.
  bool reportsQuest1;
};

constexpr HomeLesson kHomeLessons[] = {
    {TutorialStep::Home1,
     true,
     "TUTORIAL_MESSAGE_23_07_{0}",
     true,
     9,
     {},
     HomeIcon::Phone,
     Arrow::ArrowDir::BottomLeft,
     false,
     false},
    {TutorialStep::HomeChat, true, "TUTORIAL_MESSAGE_HOME_CHAT_0", false, -1,
     "TUTORIAL_MESSAGE_HOME_CHAT_1", HomeIcon::Chat, Arrow::ArrowDir::BottomLeft, false, false},
    {TutorialStep::Home2,
     true,
     "TUTORIAL_MESSAGE_23_11_{0}",
     true,
     -1,
     {},
     HomeIcon::Gacha,
     Arrow::ArrowDir::BottomRight,
     true,
     false},
    {TutorialStep::Home3,
     false,
     "TUTORIAL_MESSAGE_23_14_1",
     false,
     -1,
     {},
     HomeIcon::Quest,
     Arrow::ArrowDir::BottomRight,
     true,
     true},
    {TutorialStep::CardStory, false, "TUTORIAL_MESSAGE_23_19_0", false, -1,
     "TUTORIAL_MESSAGE_23_19_1", HomeIcon::Cardstory, Arrow::ArrowDir::BottomRight, true, false},
};

/// A key is shown while it has a text of its own.
bool HasText(const std::string& key) {
  const std::string text = LocalizeManager::Get(key);
  return !text.empty() && text != key;
}

std::vector<std::string> MessagesOf(const HomeLesson& lesson) {
  std::vector<std::string> keys;
  if (!lesson.counted) {
    keys.emplace_back(lesson.messages);
    if (!lesson.secondKey.empty()) keys.emplace_back(lesson.secondKey);
    return keys;
  }
  for (int msgCount = 0;; ++msgCount) {
    if (msgCount == lesson.skipped) continue;
    std::string key = Format(lesson.messages, msgCount);
    if (!HasText(key)) break;
    keys.push_back(std::move(key));
  }
  return keys;
}

/// Ends the lesson at the press on its icon that opens the app.
void OnLessonIconTapped(const Ref<UI::AppMenuManager::Icon>& icon, bool reportsQuest1) {
  TutorialManager::RemoveAll();
  icon->SetEnableLongPress(true);
  if (reportsQuest1)
    TutorialManager::SetTutorialStep(TutorialType::Prologue, TutorialStep::Quest1, true);
}

/// An icon of the app list sits on the side page: pointed at from the home page it would be off
/// screen while the filter takes every other touch, and the player could not go on. The dock
/// shows on every page.
Step ShowPageOf(Ref<UI::AppMenuManager::Icon> icon) {
  const Ref<UI::HomeUI> ui = UI::HomeUI::Instance();
  if (!ui || icon->Position() != Home::AppCreatePosType::List) co_return;
  ui->SetState(UI::HomeUI::State::Page3);
  if (const int page = HomeSystem::Instance()->AppMenu()->PageOf(icon); page >= 0)
    UI::AppMenuManager::MovePage(page);
  co_await While([ui] {
    return ui && (ui->IsPlayingUIAnimation() || !UI::AppMenuManager::IsPageMoveFinished());
  });
}

/// The lesson of that step: `msgBox` shows its messages, then `arrow` points at `appIcon`, the
/// one icon that `filter` leaves free.
Step RunHomeLesson(TutorialStep step) {
  const HomeLesson& lesson = *std::ranges::find(kHomeLessons, step, &HomeLesson::step);
  if (lesson.touchOffAtStart) HomeSequenceBase::SetTouchEnable(false);
  const auto filter = TutorialManager::CreateFilter();
  const auto msgBox = TutorialManager::CreateMessage();
  for (const std::string& key : MessagesOf(lesson)) {
    co_await msgBox->Open(LocalizeManager::Get(key), false);
    co_await msgBox->WaitTap();
  }
  co_await msgBox->Close();

  // The icon may be away: an app removed from the home, or one this version lacks.
  const Ref<UI::AppMenuManager::Icon> appIcon =
      HomeSystem::Instance()->AppMenu()->GetIcon(lesson.target);
  if (!appIcon) {
    TutorialManager::RemoveAll();
    HomeSequenceBase::SetTouchEnable(true);
    co_return;
  }
  co_await ShowPageOf(appIcon);
  if (lesson.locksPages) UI::AppMenuManager::IsEnableScroll(false);
  const auto arrow = TutorialManager::CreateArrow(filter ? filter->transform() : nullptr);
  if (arrow) {
    arrow->SetDir(ToInt(lesson.arrow));
    arrow->SetTarget(appIcon->Rect(), 0, 0);
  }
  appIcon->SetEnableLongPress(false);
  if (filter) filter->SetUnmask({appIcon->Rect(), appIcon->transform()});
  // Once, at the press that opens the app.
  using Icon = UI::AppMenuManager::Icon;
  appIcon->RegistPressAction({appIcon,
                              [icon = Weak<Icon>(appIcon), reportsQuest1 = lesson.reportsQuest1] {
                                if (const Ref<Icon> shown = icon)
                                  OnLessonIconTapped(shown, reportsQuest1);
                              }},
                             false, true, true);
  HomeSequenceBase::SetTouchEnable(true);
}

}  // namespace

bool TutorialSequence::IsHomeTutorial() { return SceneHome::IsHomeTutorial(false); }

Step TutorialSequence::Home1TutorialCommands() { co_await RunHomeLesson(TutorialStep::Home1); }
Step TutorialSequence::HomeChatTutorialCommands() {
  co_await RunHomeLesson(TutorialStep::HomeChat);
}
Step TutorialSequence::Home2TutorialCommands() { co_await RunHomeLesson(TutorialStep::Home2); }
Step TutorialSequence::Home3TutorialCommands() { co_await RunHomeLesson(TutorialStep::Home3); }
Step TutorialSequence::NoctaCardTutorialCommands() {
  co_await RunHomeLesson(TutorialStep::CardStory);
}

Step TutorialSequence::Execute() {
  switch (SceneHome::GetTutorialStateByHome()) {
    case TutorialStep::Home1:
      co_await Home1TutorialCommands();
      break;
    case TutorialStep::HomeChat:
      co_await HomeChatTutorialCommands();
      break;
    case TutorialStep::Home2:
      co_await Home2TutorialCommands();
      break;
    case TutorialStep::Home3:
      co_await Home3TutorialCommands();
      break;
    case TutorialStep::CardStory:
      co_await NoctaCardTutorialCommands();
      break;
    default:
      SetTouchEnable(true);
  }
}

}  // namespace TAVRO::SceneHome::Sequence
