/*
 * Prepares a reward icon's fixed parts, changes its colours and starts its clips. LoginBonusIcon
 * owns the parts, while LoginBonusIconAnimationPlayer keeps no state and works on whichever player
 * it is handed. Its named calls choose a clip and go through one of two private paths: Play
 * returns the operation for the caller to follow, and Skip starts a coroutine and returns at once.
 */
#include "login_bonus/ui/login_bonus_icon.h"

#include "content/localize/localize_manager.h"
#include "login_bonus/manager/login_bonus_coroutine_manager.h"

namespace TAVRO::LoginBonus::UI {

COMPONENT(LoginBonusIcon)

void LoginBonusIcon::Awake() {
  SetText(textNext, Localize::LocalizeManager::Get("LOGINBONUS_ICON_NEXT"));
  SetActive(goMarkMovie, false);
}

void LoginBonusIcon::SetTextColor(const Ref<Text>& text, std::string_view color) {
  if (!text || color.empty()) return;
  if (const auto parsed = Color::Parse(color)) text->color = *parsed;
}

void LoginBonusIcon::SetOutlineColor(const Ref<Outline>& outline, std::string_view color) {
  if (!outline || color.empty()) return;
  if (const auto parsed = Color::Parse(color)) outline->effectColor = *parsed;
}

void LoginBonusIcon::Cleanup() {
  for (const Ref<RawImage>& image :
       {Ref<RawImage>(WallStillImage), Ref<RawImage>(imageIconItem), Ref<RawImage>(imageBg),
        Ref<RawImage>(imageBgBlack), Ref<RawImage>(imageBgBlackVIP)}) {
    SetTexture(image, nullptr);
  }
}

// Without a player the answer is null and `finished` does not run, so a caller must not wait on
// the callback alone. A disabled player is enabled before its clip starts.
Ref<LoginBonusIconAnimationPlayer::Operation> LoginBonusIconAnimationPlayer::Play(
    const Ref<Player>& player, std::string_view clip, Action<> finished, bool isImmediate) {
  if (!player) return nullptr;
  if (!player->enabled()) player->SetEnabled(true);
  return player->Play(clip, std::move(finished), isImmediate);
}

void LoginBonusIconAnimationPlayer::Skip(const Ref<Player>& player, std::string_view clip) {
  if (!player) return;
  // The name is copied into a string, because the coroutine may outlive the text that the view
  // points to.
  LoginBonusCoroutineManager::StartCoroutineByInstance(player->WaitSkip(std::string(clip)));
}

// The reward count picks the clip: 8 rewards still play the ordinary one, 9 play the one for the
// smaller layout.
Ref<LoginBonusIconAnimationPlayer::Operation> LoginBonusIconAnimationPlayer::PlayLoginBonusIconNext(
    const Ref<Player>& player, Action<> finished, bool isImmediate, int rewardCount) {
  return Play(player,
              rewardCount > kSmallLayoutRewards ? loginIconNext9_15ClipName : loginIconNextClipName,
              std::move(finished), isImmediate);
}

Ref<LoginBonusIconAnimationPlayer::Operation>
LoginBonusIconAnimationPlayer::PlayLoginBonusGetAlreadyIn(const Ref<Player>& player,
                                                          Action<> finished, bool isImmediate) {
  return Play(player, loginIconGetAlreadyInClipName, std::move(finished), isImmediate);
}

Ref<LoginBonusIconAnimationPlayer::Operation>
LoginBonusIconAnimationPlayer::PlayLoginBonusVipGetAlreadyIn(const Ref<Player>& player,
                                                             Action<> finished, bool isImmediate) {
  return Play(player, loginIconVipGetAlreadyInClipName, std::move(finished), isImmediate);
}

void LoginBonusIconAnimationPlayer::SkipLoginBonusIconNext(const Ref<Player>& player) {
  Skip(player, loginIconNextClipName);
}

void LoginBonusIconAnimationPlayer::SkipLoginBonusGetAlreadyIn(const Ref<Player>& player) {
  Skip(player, loginIconGetAlreadyInClipName);
}

void LoginBonusIconAnimationPlayer::SkipLoginBonusVipGetAlreadyIn(const Ref<Player>& player) {
  Skip(player, loginIconVipGetAlreadyInClipName);
}

}  // namespace TAVRO::LoginBonus::UI
