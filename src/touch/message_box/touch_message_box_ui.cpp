/*
 * Types queued messages into the box page by page. DrawMessage fills the queue, and
 * DrawMessageProc splits each entry into pages, lets TypePage reveal them and LeavePage wait for a
 * tap, a timer or the end of the voice. IsTouch is polled by both, so a tap first completes a page
 * and only another one turns it; single-frame waits keep the two apart. IsStopDrawMessageCoroutine
 * holds page turns and begin events while it is set.
 */
#include "touch/message_box/touch_message_box_ui.h"

#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "core/input/multi_input_system.h"
#include "touch/message_box/typed_message.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::SceneTouch::UI {
namespace {

constexpr int kDefaultLineCount = 3;

std::string WithoutSpacesAtLineStarts(std::string_view page) {
  constexpr std::string_view kNoBreakSpace = "\u00A0";
  // Handles the first line, which has no line break before it for the replacement below to find.
  // No-break spaces inside a line are kept.
  if (page.starts_with(kNoBreakSpace)) page.remove_prefix(kNoBreakSpace.size());
  return Replace(page, "\n\u00A0", "\n");
}

}  // namespace

COMPONENT(TouchMessageBoxUI)

void TouchMessageBoxUI::Awake() {
  MessageLineCount = kDefaultLineCount;
  if (messageLabel) {
    messageLabel->richText = true;
    messageTextColorOrig = messageLabel->color;
    // One spare character on the right keeps a full line from wrapping again when it is shown.
    Transform& label = *messageLabel->transform();
    // Measured before the label is widened, because pages are split by this size. With a width of
    // 600 and a font size of 30, text is split at 600 but shown in 630.
    MessageLabelSize = label.rect().size();
    label.SetOffsetMax(label.offsetMax() + Vec2(messageLabel->fontSize, 0));
  }
  IsPlayMessageSound = true;
  IsPlayTapSound = true;
  // The lambda looks up buttonMessageAction when pressed, so an action assigned later takes effect
  // without registering again.
  SetButtonListener(buttonMessage, {this, [this] { buttonMessageAction(); }});
  IsAutoNextMessage = false;
  WaitTimeToAutoNextMessage = WaitTimeToAutoNextMessageDefault;
  if (imageEndMarkText) endMarkColorOrig = imageEndMarkText->color;
  if (imageEndMark) endMarkColorOrig = imageEndMark->color;
}

void TouchMessageBoxUI::OnEnable() { RefreshNamePlate(); }

void TouchMessageBoxUI::OnDisable() {
  // With AutoMessageReset off, queue and text survive the box being switched off.
  if (!AutoMessageReset) return;
  ResetDrawMessages();
  IsMessaging = false;
}

void TouchMessageBoxUI::Initialize() {
  SetText(messageLabel, "");
  SetText(nameLabel, "");
  IsTouch = &IsGoNextMessage_Default;
}

bool TouchMessageBoxUI::IsGoNextMessage_Default() {
  using WholeInput::MultiInputSystem;
  return MultiInputSystem::GetTouchInfo() == MultiInputSystem::MultiTouchInfo::ENDED;
}

void TouchMessageBoxUI::DrawMessage(std::string_view message) {
  // Message data spells a line break as a backslash and an n; the label needs the real character.
  drawMessages.push_back(Replace(message, "\\n", "\n"));
}

void TouchMessageBoxUI::DrawMessages(const std::vector<std::string>& messages) {
  // Copied first: the box may be handed its own queue, which grows while it is read.
  for (const std::string& message : std::vector(messages)) DrawMessage(message);
}

void TouchMessageBoxUI::DrawName(std::string name) {
  drawName = std::move(name);
  RefreshNamePlate();
}

void TouchMessageBoxUI::RefreshNamePlate() {
  SetText(nameLabel, drawName);
  // An empty name hides the whole plate, not just its text.
  if (nameObj) nameObj->SetActive(!drawName.empty());
}

void TouchMessageBoxUI::ShowEndMark(bool shown) {
  if (messageEndMark) messageEndMark->SetActive(shown);
}

void TouchMessageBoxUI::PlayTapSound() const {
  if (IsPlayTapSound) Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Tap);
}

void TouchMessageBoxUI::ResetMessage() {
  if (messageLabel) {
    messageLabel->text.clear();
    messageLabel->ClearImage();
  }
  ShowEndMark(false);
}

void TouchMessageBoxUI::ResetDrawMessages() {
  drawMessages.clear();
  ResetMessage();
}

Step TouchMessageBoxUI::DrawMessageProc(bool bAutoNewPage, std::vector<Action<>> msgBeginEvent,
                                        bool bDrawEndMark, bool bDrawLastEndMark) {
  // With nothing queued ExitProc still runs, although EnterProc has not.
  if (drawMessages.empty()) {
    ExitProc();
    co_return;
  }
  IsPlayMessage = true;
  EnterProc();
  ShowEndMark(false);
  // The size is read anew on each pass, so messages queued during playback are shown as well.
  // Entries stay in the queue until ResetDrawMessages.
  for (size_t i = 0; i < drawMessages.size(); ++i) {
    // A copy, because the queue may grow or be cleared while the pages are being typed.
    std::vector<std::string> pages{drawMessages[i]};
    if (bAutoNewPage) {
      pages = Common::MessageUtility::GetNewPageMessage(pages, messageLabel, MessageLabelSize,
                                                        MessageLineCount);
    }
    for (const std::string& page : pages) {
      // Events are matched to messages by index; the list may be shorter than the queue.
      if (i < msgBeginEvent.size()) {
        co_await WaitWhileHeld();
        msgBeginEvent[i]();
      }
      co_await TypePage(WithoutSpacesAtLineStarts(page));
      // Worked out after typing, so a message queued meanwhile counts. Addresses are compared
      // because two pages can hold the same text.
      const bool isLast = i + 1 >= drawMessages.size() && &page == &pages.back();
      if (bDrawEndMark && (bDrawLastEndMark || !isLast)) ShowEndMark(true);
      // The last page is not waited on: the procedure ends with its text still in the box.
      if (!isLast) co_await LeavePage(bDrawEndMark);
    }
  }
  ExitProc();
  IsPlayMessage = false;
}

Step TouchMessageBoxUI::TypePage(std::string page) {
  ResetMessage();
  // Zero tells AdvanceTyping that the clock has not started for this page.
  drawTimeCount = 0;
  drawIndexCount = 0;
  IsMessaging = true;
  SetText(messageLabel, CreateDrawMessage(page, 0));
  const int drawIndexMax = CalcMessageLength(page);
  while (!IsTouch()) {
    AdvanceTyping(drawIndexMax);
    SetText(messageLabel, CreateDrawMessage(page, drawIndexCount));
    if (drawIndexCount >= drawIndexMax) {
      IsMessaging = false;
      co_return;
    }
    co_await NextFrame();
  }
  // A tap cut the typing short: the whole page appears at once.
  SetText(messageLabel, page);
  PlayTapSound();
  IsMessaging = false;
  co_await NextFrame();  // So that the same tap does not also turn the page.
}

void TouchMessageBoxUI::AdvanceTyping(int drawIndexMax) {
  // Keeps the division below from dividing by zero.
  charsPerSecond = std::max(charsPerSecond, 1);
  const double now = Time::unscaledTime();
  // Catches up after slow frames. At 10 characters a second, a first call at time 100 shows one
  // character and sets the next for 100.1; a call at 100.25 then shows two more and stops at
  // 100.3. Unscaled time keeps the pace independent of the game's time scale.
  while (drawIndexCount < drawIndexMax && drawTimeCount < now) {
    ++drawIndexCount;
    if (drawTimeCount == 0) drawTimeCount = now;
    drawTimeCount += 1.0 / charsPerSecond;
  }
}

Step TouchMessageBoxUI::LeavePage(bool bDrawEndMark) {
  for (float timer = 0; KeepsWaiting(timer);) co_await NextFrame();
  // A hold set in the meantime still delays the turn, even after a tap.
  co_await WaitWhileHeld();
  PlayTapSound();
  if (bDrawEndMark) ShowEndMark(false);
  // Lets the tap that turned the page pass, so that it does not also complete the next one.
  co_await NextFrame();
}

bool TouchMessageBoxUI::KeepsWaiting(float& timer) {
  if (IsEndVoiceNextMessage || IsAutoNextMessage) {
    // During a hold neither the timer nor a tap counts in these modes.
    if (IsStopDrawMessageCoroutine) return true;
    // Waiting for the voice alone needs no timer; with both modes on, the time must be up and the
    // voice over. The timer is tested before it grows: with a wait of 1 second and frames of 0.5,
    // the third call ends the wait.
    const bool timeIsUp = !IsAutoNextMessage || timer >= WaitTimeToAutoNextMessage;
    if (IsAutoNextMessage) timer += Time::deltaTime();
    if (timeIsUp && !(IsEndVoiceNextMessage && ::Sound::Manager::isPlayVoice())) return false;
  }
  // A tap ends the wait in the automatic modes too.
  return !IsTouch();
}

Step TouchMessageBoxUI::WaitWhileHeld() {
  while (IsStopDrawMessageCoroutine) co_await NextFrame();
}

Step TouchMessageBoxUI::FadeInMessageBox(float speed) {
  if (!animationInOut) co_return;
  // A fade still running is stopped first, so that fading in and out do not overlap.
  animationInOut->Stop();
  co_await animationInOut->In(nullptr, false, speed);
}

Step TouchMessageBoxUI::FadeOutMessageBox(float speed) {
  if (!animationInOut) co_return;
  animationInOut->Stop();
  co_await animationInOut->Out(nullptr, false, speed);
}

Ref<Sprite> TouchMessageBoxUI::FrameIcon(Adv::FrameType frameType, SpriteKind spriteKind) const {
  const auto pick = [index = static_cast<size_t>(spriteKind)](const auto& sprites) -> Ref<Sprite> {
    // An index beyond the list gives null, which SetFrameType takes as keeping the present icon.
    return index < sprites.size() ? sprites[index].get() : nullptr;
  };
  switch (frameType) {
    case Adv::FrameType::Normal:
      return pick(messageNormalSprites);
    case Adv::FrameType::Psychological:
      return pick(messagePsychologicalSprites);
    case Adv::FrameType::Shout:
      return pick(messageShoutSprites);
    case Adv::FrameType::StageDirection:
      // Stage directions have a single sprite, whatever spriteKind is.
      return messageMessageDirectionSprite;
  }
  return nullptr;
}

void TouchMessageBoxUI::SetFrameType(Adv::FrameType frameType, SpriteKind spriteKind) {
  const bool isDirection = frameType == Adv::FrameType::StageDirection;
  SetColor(messageLabel, isDirection ? Color::White() : messageTextColorOrig);
  SetColor(imageEndMark, isDirection ? Color::White() : endMarkColorOrig);
  if (const Ref<Sprite> icon = FrameIcon(frameType, spriteKind)) SetSprite(iconMessage, icon);
}

void TouchMessageBoxUI::SetHomeFrameType(bool isMovieStillHome) {
  // Both sprites are needed, index 1 for the movie and 0 otherwise. With fewer the background
  // stays, while the colours below still change.
  if (messageHomeSprites.size() > 1) {
    SetSprite(WidMessage, messageHomeSprites[isMovieStillHome ? 1 : 0]);
  }
  SetColor(messageLabel, isMovieStillHome ? Color::White() : messageTextColorOrig);
  SetColor(imageEndMarkText, isMovieStillHome ? Color::White() : endMarkColorOrig);
}

}  // namespace TAVRO::SceneTouch::UI
