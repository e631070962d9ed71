/*
 * Shows the speaker's name and types a message into the text window a step at a time. DrawMessage
 * starts the typing itself and keeps its handle in msgCoroutine, which is what StopTyping acts on;
 * a caller may also run DrawMessageProc on its own and wait for it. Initialize has to come first,
 * as it sets the line count and label size used for paging.
 */
#include "room_date/room/serif_ui.h"

#include "content/sound/sound_manager.h"

namespace TAVRO::RoomDate {
namespace {

bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// Where the next typed step ends: past one character, a whole pair or a whole tag.
size_t NextTypedEnd(const std::u16string& units, size_t shown) {
  // For "<b>Hi" the steps end at 3, 4 and 5, so the tag goes in whole. A "<" that is never closed
  // is typed like any other character.
  if (units[shown] == u'<') {
    const size_t close = units.find(u'>', shown);
    if (close != std::u16string::npos) return close + 1;
  }
  size_t end = shown + 1;
  if (end < units.size() && IsLowSurrogate(units[end])) ++end;
  return end;
}

}  // namespace

COMPONENT(RoomDate::RoomDateSerifUI)

void RoomDateSerifUI::Initialize() {
  MessageLineCount = kLineCount;
  SetText(messageText, "");
  if (size) {
    MessageLabelSize = size->rect().size();
  } else if (messageText) {
    MessageLabelSize = messageText->transform()->rect().size();
  }
  SetText(nameText, "");
}

void RoomDateSerifUI::DrawName(std::string name) {
  nameStr = name;
  SetText(nameText, std::move(name));
}

Step RoomDateSerifUI::PlayClip(std::string clip) {
  const Ref<Animation> player = anim;
  if (!player || !player->gameObject()->activeInHierarchy()) co_return;
  player->Play(clip);
  while (player && player->IsPlaying(clip)) co_await NextFrame();
}

Step RoomDateSerifUI::In() { co_await PlayClip("Serif_Win_In"); }

Step RoomDateSerifUI::Out() {
  StopTyping();
  co_await PlayClip("Serif_Win_Out");
}

Step RoomDateSerifUI::SetActive(bool isActive) {
  const Ref<RoomDateSerifUI> self = this;
  if (isActive) {
    if (gameObject()->activeSelf()) co_return;
    gameObject()->SetActive(true);
    // The entrance is not awaited here, while closing waits for the exit clip before hiding the
    // window.
    if (anim) anim->Play("Serif_Win_In");
    co_return;
  }
  if (!gameObject()->activeSelf()) co_return;
  co_await Out();
  if (self) gameObject()->SetActive(false);
}

void RoomDateSerifUI::StopTyping() { msgCoroutine.Stop(); }

void RoomDateSerifUI::DrawMessage(std::string msg) {
  StopTyping();
  if (!messageText || msg.empty()) {
    gameObject()->SetActive(false);
    return;
  }
  msgCoroutine = ::Sound::Manager::StartCoroutineByInstance(DrawMessageProc(std::move(msg)));
}

Step RoomDateSerifUI::DrawMessageProc(std::string msg) {
  const Ref<RoomDateSerifUI> self = this;
  msg = Replace(msg, "\\n", "\n");
  if (msg.empty()) co_return;
  const std::string head = isTextAddName ? nameStr + " : " : "";
  const std::u16string units = ToUtf16(msg);
  SetText(messageText, head);
  float timer = 0;
  for (size_t shown = 0; shown < units.size();) {
    co_await NextFrame();
    if (!self) co_return;
    timer += Time::deltaTime();
    // At most one step is typed per frame, and time left over is dropped: if msgTime were 0.05,
    // frames of 0.03 seconds would give a step every second frame.
    if (timer < msgTime) continue;
    timer = 0;
    // Half a surrogate pair or half a tag would show as garbage.
    shown = NextTypedEnd(units, shown);
    SetText(messageText, head + ToUtf8(std::u16string_view(units).substr(0, shown)));
  }
}

}  // namespace TAVRO::RoomDate
