/*
 * Shows a line of the story page by page in the message box and waits for the reader after each
 * one. PlayMessage prepares and splits the text, _PlayMessage draws and types a page, and
 * WaitForReader ends on a tap, a skip, an abort or the menu's auto timer. bIn remembers that the
 * box is faded in, so later pages reuse it until Out or Disable. The text helpers fill in names,
 * size tags and page breaks.
 */
#include "scenario/message.h"

#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/service/user_manager.h"
#include "scenario/data/call_name.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/script_runner.h"
#include "scenario/stage/adv_coroutine_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv {
namespace {

constexpr std::string_view kNameToken = "オナマエ";
constexpr std::string_view kPageSeparator = "\x1F";
constexpr float kWindowFadeSpeed = 2;
constexpr float kBigScale = 1.2f;
constexpr float kSmallScale = 0.8f;

int CharsPerSecond(AutoPlayType type) {
  switch (type) {
    case AutoPlayType::Off:
      return 60;
    case AutoPlayType::Normal:
      return 30;
    case AutoPlayType::Fast:
      return 240;
  }
  return 0;
}

}  // namespace

Message::Message(Ref<Main> runner, Ref<SceneTouch::UI::TouchMessageBoxUI> box)
    : messageBox(std::move(box)), main(runner) {
  // Kept beyond this box: the backlog scales its size tags by it as well.
  if (messageBox) messageFontSize = messageBox->MessageFontSize();
  if (!runner) return;
  if (runner->PlaySetting) menu = runner->PlaySetting->menuManager;
  if (messageBox) {
    messageBox->Initialize();
    messageBox->IsTouch = {this, &Message::IsGoNext};
    for (const auto& graphic : messageBox->GetComponentsInChildren<Graphic>(true)) {
      graphic->raycastTarget = false;
    }
  }
  if (menu) {
    menu->AddAutoPlayChanged({this, &Message::OnChangeAuto});
    // The speed must fit the mode already chosen, not just the next change.
    OnChangeAuto(menu->CurrentAutoPlayType);
  }
}

Message::~Message() {
  if (menu) menu->RemoveAutoPlayChanged({this, &Message::OnChangeAuto});
}

bool Message::IsGoNext() {
  const Ref<Main> runner = main;
  if (!runner) return false;
  // The order decides: an abort passes even under a pause, and a tap made under a pause is
  // dropped, so it does not turn a page later. After that a tap counts once, while skip holds
  // until it is cleared.
  if (runner->IsCommandAbort()) return true;
  if (runner->PlaySetting->IsPause()) {
    if (menu) menu->IsClick = false;
    return false;
  }
  if (runner->IsPhoneSkip()) return true;
  if (!menu) return false;
  if (menu->IsClick) {
    menu->IsClick = false;
    return true;
  }
  return menu->IsSkip;
}

void Message::OnChangeAuto(AutoPlayType type) {
  if (const int speed = CharsPerSecond(type); messageBox && speed > 0) {
    messageBox->charsPerSecond = speed;
  }
}

Step Message::PlayMessage(std::string name, std::string text, Action<int> onMessageStart,
                          Action<> onMessageFinish, bool bWaitVoice, bool bNextSelect,
                          bool bPlayTapSe, bool bCloseWindow) {
  if (!messageBox) co_return;
  text = ReplaceSizeTag(Replace(text, "\\n", "\n"));
  const std::vector<std::string> pages = Pages(
      text, messageBox->MessageLabel(), messageBox->MessageLabelSize, messageBox->MessageLineCount);
  for (size_t p = 0; p < pages.size(); ++p) {
    const Ref<Main> runner = main;
    if (!runner || runner->IsCommandAbort()) co_return;
    const bool isLast = p + 1 == pages.size();
    std::string page = pages[p];
    if (isLast && page.ends_with('\n')) page.pop_back();
    // With three pages, the next-choice and close flags reach only the page with p = 2, so the box
    // stays up between pages.
    co_await _PlayMessage(name, page, static_cast<int>(p), onMessageStart, onMessageFinish,
                          bWaitVoice, isLast && bNextSelect, bPlayTapSe, isLast && bCloseWindow);
  }
}

Step Message::_PlayMessage(std::string name, std::string page, int index,
                           Action<int> onMessageStart, Action<> onMessageFinish, bool bWaitVoice,
                           bool bNextSelect, bool bPlayTapSe, bool bCloseWindow) {
  messageBox->gameObject()->SetActive(true);
  messageBox->ResetDrawMessages();
  messageBox->DrawName(name);
  if (!bIn) {
    co_await messageBox->FadeInMessageBox(kWindowFadeSpeed);
    bIn = true;
  }
  messageBox->IsPlayTapSound = false;
  messageBox->DrawMessage(page);
  // A tap left from before must not count for the new page.
  if (menu) menu->IsClick = false;
  if (onMessageStart) onMessageStart(index);
  // On the play's host: a page whose command is stopped still ends its typing, and the box is
  // not left half drawn.
  Step typing = messageBox->DrawMessageProc(false, {}, !bNextSelect, true);
  if (const Ref<Main> runner = main; runner && runner->host) {
    co_await runner->host->StartCoroutine(std::move(typing));
  } else {
    co_await std::move(typing);
  }
  if (onMessageFinish) onMessageFinish();
  co_await WaitForReader(bWaitVoice);
  if (bPlayTapSe) Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Tap);
  if (bCloseWindow) co_await Out();
}

Step Message::WaitForReader(bool bWaitVoice) {
  if (!menu) co_return;
  // A tap made during the typing is dropped here; the page needs a new one.
  menu->IsClick = false;
  menu->StartAutoPlayTimer();
  const auto keepsWaiting = [&] {
    const Ref<Main> runner = main;
    if (!runner || menu->IsClick || menu->IsSkip || runner->IsCommandAbort()) return false;
    // The voice holds the page even after the timer: with a 3 second voice in Normal, the timer is
    // out after about 1, but the page goes on when the voice ends. A phone skip waives the timer
    // but not the voice; a tap or a menu skip cuts both short.
    return (bWaitVoice && ::Sound::Manager::isPlayVoice()) ||
           (!runner->IsPhoneSkip() && !menu->IsMessageContinuable);
  };
  while (keepsWaiting()) co_await NextFrame();
  menu->StopAutoPlayTimer();
}

Step Message::Out() {
  if (messageBox) co_await messageBox->FadeOutMessageBox(kWindowFadeSpeed);
  Disable();
}

void Message::Disable() {
  // The next page then fades the box in again.
  bIn = false;
  if (messageBox) messageBox->gameObject()->SetActive(false);
}

void Message::SetFrameType(FrameType frameType, CharaDisplayPos pos) {
  switch (pos) {
    case CharaDisplayPos::Left:
      return SetFrameType(frameType, SpriteKind::Left);
    case CharaDisplayPos::Center:
    case CharaDisplayPos::CenterSmall:
      return SetFrameType(frameType, SpriteKind::Center);
    case CharaDisplayPos::Right:
      return SetFrameType(frameType, SpriteKind::Right);
    case CharaDisplayPos::Invalid:
      return;
  }
}

void Message::SetFrameType(FrameType frameType, SpriteKind kind) {
  if (messageBox) messageBox->SetFrameType(frameType, kind);
}

std::vector<std::string> Message::SplitMessage(const std::string& text) {
  if (text.empty()) return {};
  // A written line break right after a separator belongs to it, so a new page does not start with
  // an empty line.
  return Split(Replace(text, "\x1F\\n", kPageSeparator), '\x1F');
}

std::string Message::ReplaceName(std::string text) {
  const auto user = TAVRO::Data::UserManager::GetCurrentUser();
  return Replace(text, kNameToken, user ? user->name : "");
}

std::string Message::ReplaceCallName(int charaNo, std::string text) {
  const std::string callName = Data::CallName::GetByNo(charaNo);
  // The token stays when there is no call name, so ReplaceName can still fill it if it runs
  // afterwards; run first, it would leave no token here.
  if (callName.empty()) return text;
  return Replace(text, kNameToken, Common::MessageUtility::SplitByLanguage(callName));
}

std::string Message::ChangePsychological(std::string text, FrameType& frameType) {
  const auto language = TAVRO::Data::SaveData::Instance().userData.LanguageId();
  if (language == Network::LanguageId::Korean || !text.starts_with('(') || !text.ends_with(')')) {
    return text;
  }
  frameType = FrameType::Psychological;
  // (Hello) has 7 characters; the 5 inside become italic and the brackets stay upright.
  return "(<i>" + text.substr(1, text.size() - 2) + "</i>)";
}

std::vector<std::string> Message::Pages(const std::string& text, const Ref<Text>& label,
                                        Vec2 labelSize, int lineCount) {
  if (!label) return {text};
  // Pages are measured at the label's full font size, so best fit is off meanwhile. Afterwards it
  // may shrink a page but, with the maximum set to fontSize, not enlarge it.
  label->bestFit = false;
  std::vector<std::string> pages =
      Common::MessageUtility::GetNewPageMessage(text, label, labelSize, lineCount);
  label->bestFit = true;
  label->maxFontSize = label->fontSize;
  return pages;
}

std::string Message::ReplaceSizeTag(std::string text) {
  return ReplaceSizeTag(std::move(text), messageFontSize);
}

std::string Message::ReplaceSizeTag(std::string text, int fontSize) {
  const auto sizeTag = [fontSize](float scale) {
    // The cast drops the fraction: at font size 32, big gives 38 from 38.4 and small 25 from 25.6.
    return fmt::format("<size={}>", static_cast<int>(static_cast<float>(fontSize) * scale));
  };
  text = Replace(text, "<big>", sizeTag(kBigScale));
  text = Replace(text, "<small>", sizeTag(kSmallScale));
  text = Replace(text, "</big>", "</size>");
  return Replace(text, "</small>", "</size>");
}

}  // namespace TAVRO::Adv
