#include "home/chara/home_character.h"

#include "content/localize/localize_manager.h"
#include "engine/step/time.h"
#include "touch/message_box/touch_message_box_ui.h"

namespace TAVRO::Home {
namespace {

using Localize::LocalizeManager;

/// The lines of a reaction are HOME_REACTION_<REACTION>_1, _2, ... as far as they exist.
std::vector<std::string> LinesOf(std::string_view reaction) {
  std::vector<std::string> lines;
  for (int n = 1;; ++n) {
    const std::string key = fmt::format("HOME_REACTION_{}_{}", ToUpper(reaction), n);
    std::string text = LocalizeManager::Get(key);
    if (text.empty() || text == key) return lines;
    lines.push_back(std::move(text));
  }
}

}  // namespace

COMPONENT(HomeCharacter)

void HomeCharacter::Initialize() {
  messageBox->Initialize();
  messageBox->SetDrawName(LocalizeManager::Get("HOME_CHARA_NAME"));
  messageBox->gameObject()->SetActive(false);
  SetButtonListener(charaButton, {this, &HomeCharacter::OnTap});
  entered = false;
}

void HomeCharacter::Enter(bool fromApp) {
  entered = true;
  React(fromApp ? "returned" : "login");
}

void HomeCharacter::Leave() {
  entered = false;
  StopAllCoroutines();
  speaking = false;
  messageBox->gameObject()->SetActive(false);
}

void HomeCharacter::Update() {
  if (!entered || speaking) return;
  idleSeconds += Time::deltaTime();
  if (idleSeconds >= kIdleSeconds) React("placed");
}

void HomeCharacter::OnTap() {
  // He finishes what he is saying first.
  if (entered && !speaking) React("tap_chara");
}

void HomeCharacter::React(std::string reaction) {
  idleSeconds = 0;
  const auto lines = LinesOf(reaction);
  lastReaction = std::move(reaction);
  if (lines.empty()) return;
  StopAllCoroutines();
  speaking = true;
  StartCoroutine(Speak(lines[lineCounter++ % lines.size()]));
}

Step HomeCharacter::Play(std::string reaction) {
  React(std::move(reaction));
  co_await While([this] { return speaking; });
}

Step HomeCharacter::Speak(std::string line) {
  messageBox->gameObject()->SetActive(true);
  messageBox->ResetDrawMessages();
  messageBox->SetDrawMessage(line);
  co_await messageBox->FadeInMessageBox();
  co_await messageBox->DrawMessageProc(false, {}, false, false);
  co_await Seconds(kLineHoldSeconds);
  co_await messageBox->FadeOutMessageBox();
  messageBox->gameObject()->SetActive(false);
  speaking = false;
  idleSeconds = 0;
}

}  // namespace TAVRO::Home
