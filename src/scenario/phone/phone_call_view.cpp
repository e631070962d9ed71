/*
 * Takes a call through Ring, StartMessage, SetMessage for each line and then Close. Ring and Close
 * switch the whole screen on and off, while the ringing and talking panels take turns inside it.
 * The waits poll flags once a frame: `answered` from the button, IsIgnore, and the menu's tap and
 * auto-play state.
 */
#include "scenario/phone/phone_call_view.h"

#include "content/sound/se_player.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/script_runner.h"

namespace TAVRO::Adv {
namespace {

constexpr int kPlayer = 0;

}  // namespace

COMPONENT(Adv::PhoneCallView)

void PhoneCallView::Awake() {
  SetButtonListener(answerButton, {this, [this] {
                                     Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideSmall);
                                     answered = true;
                                   }});
}

void PhoneCallView::Update() {
  if (!talking->activeSelf()) return;
  // Whole seconds since StartMessage: 125.7 is cut to 125 and shows as 02:05.
  const int seconds = static_cast<int>(Time::time() - callStartedAt);
  SetText(timerLabel, fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

StepOf<bool> PhoneCallView::Ring(PhoneType type, std::string caller) {
  gameObject()->SetActive(true);
  ringing->SetActive(true);
  talking->SetActive(false);
  SetText(callerName, caller);
  ringLabel->key = type == PhoneType::Incoming ? "ADV_PHONE_INCOMING" : "ADV_PHONE_CALLING";
  // An outgoing call counts as answered from the start, so the loop below ends without waiting a
  // frame.
  answered = type == PhoneType::Call;
  while (!answered) co_await NextFrame();
  co_return true;
}

void PhoneCallView::StartMessage(Ref<Main> runner) {
  main = runner;
  IsIgnore = false;
  ringing->SetActive(false);
  talking->SetActive(true);
  partnerBubble->SetActive(false);
  playerBubble->SetActive(false);
  callStartedAt = Time::time();
}

Step PhoneCallView::SetMessage(int charaNo, std::string text, bool bNextSelect, bool bPlayTapSe) {
  const bool isPlayer = charaNo == kPlayer;
  SetText(isPlayer ? playerLine : partnerLine, Replace(text, "\\n", "\n"));
  playerBubble->SetActive(isPlayer);
  partnerBubble->SetActive(!isPlayer);
  const Ref<Main> runner = main;
  const Ref<MenuManager> menu = runner ? runner->Menu() : nullptr;
  // Before a choice the line stays up and the script goes on at once, with no tap to wait for.
  if (!menu || bNextSelect) co_return;
  // A tap left over from before this line would end the wait at once.
  menu->IsClick = false;
  menu->StartAutoPlayTimer();
  while (!menu->IsClick && !menu->IsMessageContinuable && !IsIgnore &&
         !(runner && runner->IsCommandAbort())) {
    co_await NextFrame();
  }
  menu->IsClick = false;
  menu->StopAutoPlayTimer();
  if (bPlayTapSe) Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Tap);
}

Step PhoneCallView::Close() {
  talking->SetActive(false);
  ringing->SetActive(false);
  co_await NextFrame();
  gameObject()->SetActive(false);
}

}  // namespace TAVRO::Adv
