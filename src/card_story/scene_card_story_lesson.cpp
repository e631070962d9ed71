// The first-run lesson of the card story app: the tabs, a character's tab, a card's stories and
// the way back, after which the first run goes on with its next story part.
#include <algorithm>

#include "card_story/header/header_view_controller.h"
#include "card_story/header/key.h"
#include "card_story/scene_card_story.h"
#include "card_story/sequence/sequence_manager.h"
#include "card_story/top/tab_window.h"
#include "card_story/top/top_view_controller.h"
#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "quest/entry.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "title/tutorial/tutorial_message.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneCardStory {
namespace {

using Localize::LocalizeManager;
using Tutorial::Arrow;
using Tutorial::Message;
using Tutorial::TutorialManager;
using Dir = Arrow::ArrowDir;

constexpr float kPauseAfterTab = 0.5f;

/// A filter with a hole over `target`, or with none when the screen lacks it.
std::vector<Ref<Transform>> Holes(const Ref<Transform>& target) {
  if (!target) return {};
  return {target};
}

void SetTouch(bool on) { EventSystemInstance::SetEnabled(on); }

/// The one hole of the filter over `target` and the arrow beside it, pointing from `dir`.
void PointAt(const Ref<Transform>& target, Dir dir) {
  TutorialManager::CreateArrowAndFilter(target, 0, 0);
  if (const Ref<Arrow> arrow = TutorialManager::CreateArrow()) arrow->SetDir(ToInt(dir));
}

Step TapMessage(Ref<Message> box, std::string key) {
  co_await box->Open(LocalizeManager::Get(key), false);
  co_await box->WaitTap();
  // The release that ended this message must not end the next one in the same frame.
  co_await NextFrame();
}

}  // namespace

Step SceneCardStory::MessageBlock(std::string pattern) {
  std::vector<std::string> keys = LocalizeManager::GetKeys(pattern);
  std::ranges::sort(keys);
  const Ref<Message> box = TutorialManager::CreateMessage();
  if (!box) co_return;
  for (const std::string& messageKey : keys) co_await TapMessage(box, messageKey);
  if (box) co_await box->Close();
}

Step SceneCardStory::RunTutorial() {
  const Ref<SceneCardStory> self = this;
  if (key) key->SetButtonEnable(false);
  const bool noticeToast = NoticeWidManager::EnableNoticeToast();
  NoticeWidManager::SetEnableNoticeToast(false);
  SetTouch(false);
  topVC->SetScrollable(false);

  TutorialManager::CreateFilter();
  co_await MessageBlock("TUTORIAL_MESSAGE_CARDSTORY_0_.*");
  if (!self) co_return;
  TutorialManager::CreateFilter(Holes(topVC->GetTitleUpRt()));
  co_await MessageBlock("TUTORIAL_MESSAGE_CARDSTORY_1_.*");
  if (!self) co_return;
  TutorialManager::CreateFilter(Holes(tabWindow->GetScrollTopRt()));
  co_await MessageBlock("TUTORIAL_MESSAGE_CARDSTORY_2_.*");
  if (!self) co_return;
  co_await LessonTab();
  if (!self) co_return;
  co_await LessonCard();
  if (!self) co_return;
  co_await LessonDetail();
  if (!self) co_return;

  TutorialManager::CreateFilter();
  co_await MessageBlock("TUTORIAL_MESSAGE_CARDSTORY_5_.*");
  // A story part that cannot start leaves the player on this screen: the lesson's dimming must
  // not stay over it.
  TutorialManager::RemoveAll();
  co_await Common::Loading::LoadingManager::SetScreenCaptureLoading(false);
  TutorialManager::SetTutorialStep(Network::TutorialType::Prologue, Tutorial::TutorialStep::Adv_1_4,
                                   true);
  const bool started = co_await SceneQuest::StartPart_Tutorial23_18();
  NoticeWidManager::SetEnableNoticeToast(noticeToast);
  if (!started && self) GiveBackAfterLesson();
}

// The first run's next part could not start (its story is missing), so the player stays here: the
// lesson's locks come off and the list is his as on any visit, or he would be held on a screen
// that takes no tap and has no way out.
void SceneCardStory::GiveBackAfterLesson() {
  if (key) key->SetButtonEnable(true);
  topVC->SetScrollable(true);
  tabWindow->SetScrollOn();
  if (sequenceManager) sequenceManager->Execute(Sequence::Sequence::Top);
}

Step SceneCardStory::LessonTab() {
  const Ref<SceneCardStory> self = this;
  // Without the second character's tab there is nothing to point at: the words come at once.
  if (const Ref<Transform> tab = topVC->GetCorvashTabRt()) {
    TutorialManager::RemoveAll();
    PointAt(tab, Dir::TopLeft);
    auto changed = MakeShared<bool>(false);
    topVC->OnChangeTab = {this, [changed] { *changed = true; }};
    SetTouch(true);
    while (self && !*changed) co_await NextFrame();
    if (!self) co_return;
    topVC->OnChangeTab = nullptr;
    SetTouch(false);
    TutorialManager::RemoveAll();
    co_await Seconds(kPauseAfterTab);
    if (!self) co_return;
  }
  TutorialManager::CreateFilter();
  co_await MessageBlock("TUTORIAL_MESSAGE_CARDSTORY_3_.*");
}

Step SceneCardStory::LessonCard() {
  const Ref<SceneCardStory> self = this;
  // The hole and the arrow sit on the tile itself: our tiles are placed by their centres, so the
  // half-width shift that a corner-placed tile needs does not apply.
  const Ref<Transform> tile = tabWindow->GetLeftUpRt();
  // An empty list has no tile to choose: waiting for a choice would hold the player for ever.
  if (!tile) co_return;
  TutorialManager::RemoveAll();
  PointAt(tile, Dir::BottomLeft);
  tabWindow->SetScrollOff();
  auto chosen = MakeShared<bool>(false);
  auto opened = MakeShared<bool>(false);
  tabWindow->OnSelectCardTutorial = {this, [chosen](Shared<CardData>) { *chosen = true; }};
  topVC->DidOpenDetail = {this, [opened] { *opened = true; }};
  SetTouch(true);
  while (self && !*chosen) co_await NextFrame();
  if (!self) co_return;
  tabWindow->OnSelectCardTutorial = nullptr;
  SetTouch(false);
  TutorialManager::RemoveAll();
  while (self && !*opened) co_await NextFrame();
  if (!self) co_return;
  topVC->DidOpenDetail = nullptr;
}

Step SceneCardStory::LessonDetail() {
  const Ref<SceneCardStory> self = this;
  // No card was chosen (the list was empty), so there is no detail to explain or to close.
  if (!topVC->IsOpenDetail()) co_return;
  TutorialManager::CreateFilter();
  const Ref<Message> box = TutorialManager::CreateMessage();
  if (!box) co_return;
  box->SetPos(ToInt(Message::Position::Bottom));
  co_await TapMessage(box, "TUTORIAL_MESSAGE_CARDSTORY_4_0");
  if (!self || !box) co_return;
  SetTouch(false);
  TutorialManager::CreateFilter(Holes(topVC->GetFirstMoreRt()));
  co_await TapMessage(box, "TUTORIAL_MESSAGE_CARDSTORY_4_1");
  if (!self || !box) co_return;
  co_await box->Close();
  if (!self || !header) co_return;

  TutorialManager::RemoveAll();
  PointAt(header->TransBackScreen(), Dir::TopLeft);
  auto closing = MakeShared<bool>(false);
  topVC->WillCloseDetail = {this, [closing] { *closing = true; }};
  SetTouch(true);
  while (self && !*closing) co_await NextFrame();
  if (!self) co_return;
  topVC->WillCloseDetail = nullptr;
  SetTouch(false);
  TutorialManager::RemoveAll();
  while (self && topVC->IsOpenDetail()) co_await NextFrame();
}

}  // namespace TAVRO::SceneCardStory
