/*
 * Splits a line of dialogue into pages and types them one after another in the text window.
 * PlayMessage lays the text out with the measures the window took when it was initialized, then
 * hands each page to ShowPage, which brings the window in if needed and waits for the typing to
 * end. The bIn flag carries the entrance from one line to the next, until a closing page or
 * Disable clears it.
 */
#include "room_date/room/message.h"

#include "engine/ui/graphics/graphic.h"
#include "room_date/engine/coroutine_manager.h"
#include "room_date/engine/main.h"
#include "room_date/room/serif_ui.h"
#include "scenario/message.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::RoomDate {
namespace {

/// Waits for a step started on the room's host.
Step AwaitOnHost(Step step) {
  const Coroutine running = RoomDateCoroutineManager::Run(std::move(step));
  while (running.IsRunning()) co_await NextFrame();
}

}  // namespace

Message::Message(Ref<Main> engine, Ref<RoomDateSerifUI> window)
    : messageBox(std::move(window)), main(engine) {
  if (!messageBox) return;
  messageBox->Initialize();
  // The size is static, so the window built last sets the scale for every caller of
  // ReplaceSizeTag.
  messageFontSize = messageBox->MessageFontSize();
  // The window never takes a tap: a tap belongs to the room, or to a waiting row.
  for (const Ref<Graphic>& graphic : messageBox->GetComponentsInChildren<Graphic>(true)) {
    graphic->raycastTarget = false;
  }
}

std::string Message::ReplaceSizeTag(std::string text) {
  return Adv::Message::ReplaceSizeTag(std::move(text), messageFontSize);
}

void Message::Disable() {
  bIn = false;
  if (messageBox) messageBox->gameObject()->SetActive(false);
}

Step Message::Out() {
  const Ref<Message> self = this;
  if (messageBox) co_await messageBox->Out();
  if (self) Disable();
}

Step Message::PlayMessage(std::string name, std::string text, Action<int> onMessageStart,
                          bool bCloseWindow) {
  const Ref<Message> self = this;
  if (!messageBox) co_return;
  text = ReplaceSizeTag(Replace(text, "\\n", "\n"));
  // The body is cleared before the line is paged, so a run's entrance shows no earlier line.
  UIBase::SetText(messageBox->MessageLabel(), "");
  const std::vector<std::string> pages = Adv::Message::Pages(
      text, messageBox->MessageLabel(), messageBox->MessageLabelSize, messageBox->MessageLineCount);
  for (size_t p = 0; p < pages.size(); ++p) {
    const Ref<Main> engine = main;
    // An abort is noticed here between pages; this check does not cut short a page that is being
    // typed.
    if (!self || !engine || engine->IsCommandAbort()) co_return;
    const bool isLast = p + 1 == pages.size();
    std::string page = pages[p];
    if (isLast && page.ends_with('\n')) page.pop_back();
    // With three pages and bCloseWindow set, only the third is passed true, so the entrance is not
    // replayed between pages.
    co_await ShowPage(name, page, static_cast<int>(p), onMessageStart, bCloseWindow && isLast);
  }
}

Step Message::ShowPage(std::string name, std::string page, int index, Action<int> onMessageStart,
                       bool bCloseWindow) {
  const Ref<Message> self = this;
  const Ref<RoomDateSerifUI> box = messageBox;
  if (!box) co_return;
  box->gameObject()->SetActive(true);
  box->DrawName(name);
  if (!bIn) {
    co_await box->In();
    if (!self || !box) co_return;
    bIn = true;
  }
  if (onMessageStart) onMessageStart(index);
  co_await AwaitOnHost(box->DrawMessageProc(page));
  // This hides nothing; it makes the next ShowPage play the entrance again.
  if (self && bCloseWindow) bIn = false;
}

}  // namespace TAVRO::RoomDate
