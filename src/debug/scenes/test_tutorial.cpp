/*
 * Runs the overlay demonstrations one after another in a single coroutine. The buttons' listener
 * and the sequence meet in the `clicked` flag, while the arrow and message demonstrations advance
 * on pointer releases anywhere. Overlays are taken down at the end of their own demonstration, so
 * that the next starts without them.
 */
#include "debug/scenes/test_tutorial.h"

#if TAVRO_DEVELOPER_SCENES

#include <string>
#include <utility>

#include "data/tutorial/tutorial_manager.h"
#include "engine/input/input.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "title/tutorial/tutorial_message.h"

namespace {

using TAVRO::Tutorial::Arrow;
using TAVRO::Tutorial::Message;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialPage;

constexpr const char* kPageText = "テキストテキストテキストテキストテキスト";

/// `count` pages of the stamp pictures, their texts numbered from 1.
std::vector<TutorialPage> StampPages(int count) {
  // Counting starts at 1, so the first page gets "chat_stamp_000001.png" and a text ending in 1. A
  // count of 0 gives an empty list.
  std::vector<TutorialPage> pages;
  for (int i = 1; i <= count; ++i)
    pages.push_back({fmt::format("chat_stamp_{:06}.png", i), kPageText + std::to_string(i)});
  return pages;
}

}  // namespace

COMPONENT(Test_Tutorial)

void Test_Tutorial::Awake() {
  // The buttons share one listener, so a wait ends on a tap of whichever button, not just the one
  // pointed at.
  for (const Ref<Button>& button : buttons)
    SetButtonListener(button, {this, &Test_Tutorial::OnClicked});
}

void Test_Tutorial::Start() { StartCoroutine(Run()); }

Step Test_Tutorial::WaitTap() {
  // Cleared first, so that a tap made before this wait does not end it.
  clicked = false;
  co_await Until([this] { return clicked; });
  co_await NextFrame();
}

Step Test_Tutorial::WaitRelease() {
  co_await Until([] { return Input::GetMouseButtonUp(); });
  // Moves past the frame of the release, so that one release cannot end two waits in a row.
  co_await NextFrame();
}

Step Test_Tutorial::Run() {
  co_await PointAtButton(0);
  co_await PointAtButton(1);
  co_await ShowFilters();
  co_await TurnArrow();
  co_await MoveMessage();
  co_await ShowPictureDialogs();
}

Step Test_Tutorial::PointAtButton(int index) {
  TutorialManager::CreateArrowAndFilter(buttons.at(index)->transform(), 0, 0);
  if (const auto arrow = TutorialManager::CreateArrow())
    arrow->SetDir(ToInt(Arrow::ArrowDir::TopLeft));
  co_await WaitTap();
  // Clears this button's overlays before the next demonstration creates its own.
  TutorialManager::RemoveAll();
}

Step Test_Tutorial::ShowFilters() {
  // The checked access throws when a button is missing, so the scene must place at least three.
  const Ref<Transform> first = buttons.at(0)->transform();
  const Ref<Transform> second = buttons.at(1)->transform();
  const Ref<Transform> third = buttons.at(2)->transform();
  // One filter serves all the rounds: it opens over the first button, then the second, then all
  // three. It is tested after each wait because it may have been destroyed meanwhile.
  const auto filter = TutorialManager::CreateFilter({first});
  co_await WaitTap();
  if (filter) filter->SetUnmask({second});
  co_await WaitTap();
  if (filter) filter->SetUnmask({first, second, third});
  co_await WaitTap();
  if (filter) Destroy(filter->gameObject());
}

Step Test_Tutorial::TurnArrow() {
  const auto arrow = TutorialManager::CreateArrow(canvas);
  if (!arrow) co_return;
  arrow->SetTarget(text->transform(), 0, 0);
  // This first wait shows the arrow as it was created; the loop then turns it through three set
  // directions.
  co_await WaitRelease();
  for (const Arrow::ArrowDir direction :
       {Arrow::ArrowDir::BottomLeft, Arrow::ArrowDir::TopRight, Arrow::ArrowDir::TopLeft}) {
    if (arrow) arrow->SetDir(ToInt(direction));
    co_await WaitRelease();
  }
  if (arrow) Destroy(arrow->gameObject());
}

Step Test_Tutorial::MoveMessage() {
  const auto message = TutorialManager::CreateMessage();
  if (!message) co_return;
  // The first entry has no position, so its text appears where the window was created.
  const std::pair<std::optional<Message::Position>, const char*> steps[] = {
      {std::nullopt, "あいうえおかきくけこさしすせそ"},
      {Message::Position::Bottom, "たちつてと"},
      {Message::Position::Top, "なにぬねの"},
      {Message::Position::Right, "はひふへほ"},
      {Message::Position::Left, "まみむめも"}};
  for (const auto& [position, words] : steps) {
    // The window may have gone while the previous round waited, and opening needs it.
    if (!message) co_return;
    if (position) message->SetPos(ToInt(*position));
    co_await message->Open(words, false);
    co_await WaitRelease();
    if (message) co_await message->Close();
  }
  // Closing between texts keeps the object for reuse, so it is destroyed only after the last one.
  if (message) Destroy(message->gameObject());
}

Step Test_Tutorial::ShowPictureDialogs() {
  co_await TutorialManager::OpenModal({{"item_big.jpg", kPageText}}, nullptr, false, false);
  co_await TutorialManager::OpenModal(StampPages(2), nullptr, false, false);
  co_await TutorialManager::OpenModal(StampPages(4), nullptr, false, false);
}

#endif  // TAVRO_DEVELOPER_SCENES
