/*
 * Runs one login bonus from setup to the player's continue. Execute clears the last presentation,
 * lets the subclass fill the view, claims the reward and loads the character while the view's
 * canvases are hidden, then reveals, stamps, starts the messages, sets the toasts and waits for
 * `isTouch`. Subclasses supply Setup and Stamp and build on the helpers for icons, pictures and
 * effects. Cleanup sets `view` to null, so steps that resume after a wait test `view` before using
 * it.
 */
#include "login_bonus/controller/login_bonus_controller_base.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "login_bonus/character/character_manager.h"
#include "login_bonus/character/message_controller.h"
#include "login_bonus/manager/login_bonus_api_manager.h"
#include "login_bonus/manager/login_bonus_coroutine_manager.h"
#include "login_bonus/manager/login_bonus_effect_generator.h"
#include "login_bonus/manager/login_bonus_loader.h"
#include "login_bonus/manager/login_bonus_manager.h"
#include "login_bonus/manager/login_bonus_toast.h"
#include "login_bonus/ui/line_root.h"
#include "login_bonus/ui/login_bonus_header_view_controller.h"
#include "login_bonus/ui/login_bonus_icon.h"
#include "login_bonus/ui/login_bonus_views.h"

namespace TAVRO::LoginBonus {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

// One action is built once and kept, so the back-key stack can be asked to remove the same action
// it was given.
LoginBonusControllerBase::LoginBonusControllerBase()
    : continueAction{this, &LoginBonusControllerBase::OnContinue} {}

void LoginBonusControllerBase::OnContinue() {
  // Ends the wait at the end of Execute.
  isTouch = true;
  SePlayer::PlaySE(SeId::Select);
}

Coroutine LoginBonusControllerBase::RunOnHost(Step step) {
  return LoginBonusCoroutineManager::StartCoroutineByInstance(std::move(step));
}

Step LoginBonusControllerBase::WaitFor(Coroutine step) {
  // The lambda keeps its own copy of the handle, so emptying `coInProcess` in Cleanup does not
  // change which coroutine is polled.
  co_await While([step] { return step.IsRunning(); });
}

void LoginBonusControllerBase::Cleanup() {
  // Each field is emptied before its coroutine is stopped, so it does not go on naming an old
  // step.
  for (Coroutine* step : {&coInProcess, &coStampProcess, &coMessageProcess})
    std::exchange(*step, Coroutine()).Stop();
  // The continue of a finished presentation must not answer the next back press.
  BackButtonManager::DelItemBackAction(continueAction);
  for (auto& [number, icon] : loginBonusIcons) {
    if (!icon) continue;
    icon->Cleanup();
    icon->gameObject()->SetActive(false);
    Destroy(icon->gameObject());
  }
  loginBonusIcons.clear();
  // Tells an Execute that is still waiting that its view is no longer its own.
  view = nullptr;
}

std::vector<Shared<LoginBonusControllerBase::Reward>> LoginBonusControllerBase::SortedRewards(
    const Bonus& data) {
  std::vector<Shared<Reward>> rewards;
  for (const auto& reward : data->reward)
    if (reward) rewards.push_back(reward);
  // Nulls are dropped above because the sort reads through each pointer. Numbers 3, 1, 2 come out
  // as 1, 2, 3, and equal numbers keep the server's order.
  std::ranges::stable_sort(rewards, {}, [](const Shared<Reward>& r) { return r->reward_no; });
  return rewards;
}

LoginBonusIconGenerator::Colors LoginBonusControllerBase::ColorsOf(
    const Network::Response::LoginBonus::List& data) {
  return {data.text_no_color, data.text_no_outline_color, data.text_num_color,
          data.text_num_outline_color};
}

Ref<UI::LoginBonusIcon> LoginBonusControllerBase::MakeIcon(const Shared<Reward>& reward,
                                                           const Bonus& data,
                                                           const Ref<Transform>& parent,
                                                           bool isViewRewardNo) {
  const std::string& frame =
      reward->IsRich() ? data->rich_icon_outline_image : data->icon_outline_image;
  const Ref<UI::LoginBonusIcon> icon =
      LoginBonusIconGenerator::Generate(reward, frame, ColorsOf(*data), parent, isViewRewardNo);
  // One icon per number: a number the server repeats keeps the first.
  if (icon && !loginBonusIcons.contains(reward->reward_no))
    loginBonusIcons[reward->reward_no] = icon;
  return icon;
}

Ref<UI::LoginBonusIcon> LoginBonusControllerBase::IconOf(int rewardNo) const {
  const auto found = loginBonusIcons.find(rewardNo);
  // Null for a number without an icon; PlayStamp accepts that and does nothing.
  return found == loginBonusIcons.end() ? nullptr : found->second;
}

void LoginBonusControllerBase::LoadPictures(const Network::Response::LoginBonus::List& data,
                                            const Ref<RawImage>& title, bool keepEmptyPattern) {
  // The pictures may arrive after the view is gone, so the callbacks hold it weakly and lock it on
  // arrival.
  const Weak<UI::LoginBonusViewBase> weakView = view;
  if (title && !data.title_image.empty()) {
    const Weak<RawImage> weakTitle = title;
    LoginBonusLoader::LoadTitleImage(data.TitleImage(), {kNoOwner, [weakTitle](Ref<Texture> t) {
                                                           if (t)
                                                             UIBase::SetTexture(weakTitle.Lock(),
                                                                                t);
                                                         }});
  }
  // With an empty name or a failed load the view keeps the background it already has.
  if (view->imageBg && !data.background_image.empty()) {
    LoginBonusLoader::LoadBackgroundImage(data.BackgroundImage(),
                                          {kNoOwner, [weakView](Ref<Texture> t) {
                                             const auto shown = weakView.Lock();
                                             if (shown && t) UIBase::SetTexture(shown->imageBg, t);
                                           }});
  }
  if (!view->imageCMSPattern) return;
  // With no pattern named, the layer is hidden or, with `keepEmptyPattern`, left as it is;
  // OnPatternShown is not called in either case.
  if (data.background_pattern_image.empty()) {
    if (!keepEmptyPattern) UIBase::SetActive(view->imageCMSPattern, false);
    return;
  }
  // This callback is bound to the controller, unlike the two above, because it calls the virtual
  // OnPatternShown.
  LoginBonusLoader::LoadBackgroundPatternImage(data.BackgroundPatternImage(),
                                               {this, [this, weakView](Ref<Texture> t) {
                                                  const auto shown = weakView.Lock();
                                                  if (!shown) return;
                                                  UIBase::SetTexture(shown->imageCMSPattern, t);
                                                  // A failed load arrives as a null texture: the layer
                                                  // is hidden and the subclass is told false.
                                                  UIBase::SetActive(shown->imageCMSPattern,
                                                                    static_cast<bool>(t));
                                                  OnPatternShown(static_cast<bool>(t));
                                                }});
}

void LoginBonusControllerBase::ShowEffect(const Network::Response::LoginBonus::List& data) {
  // Both the bonus and the effect generator must have effects on; otherwise the layer is hidden
  // and nothing is generated.
  const bool on = data.IsBgEffectOn() && LoginBonusEffectGenerator::IsEffectOn();
  if (on)
    LoginBonusEffectGenerator::Generate(data.effect_type, data.texture, view->transParentEffect);
  UIBase::SetActive(view->transParentEffect, on);
}

void LoginBonusControllerBase::PrepareView(const Network::Response::LoginBonus::List& data,
                                           const Ref<RawImage>& title, bool keepEmptyPattern) {
  view->transform()->SetAsLastSibling();
  // The view itself is active from here on while its two canvases stay hidden; Execute shows them
  // just before the reveal.
  view->gameObject()->SetActive(true);
  UIBase::SetActive(view->canvas2D, false);
  UIBase::SetActive(view->canvasBG, false);
  LoadPictures(data, title, keepEmptyPattern);
  ShowEffect(data);
}

void LoginBonusControllerBase::FinishSetup() {
  UIBase::SetText(view->textTouch, Localize::LocalizeManager::Get("LOGINBONUS_BUTTON_CONTINUE"));
  // The layer stays hidden until ArmContinue, so it takes no tap during the presentation.
  UIBase::SetActive(view->touchScreenObj, false);
  UIBase::SetActive(view->buttonSkip, false);
}

Step LoginBonusControllerBase::InProcess() {
  // A local reference, because Cleanup may clear `view` while the animation runs.
  const Ref<UI::LoginBonusViewBase> shown = view;
  if (!shown || !shown->animInOut) co_return;
  co_await shown->animInOut->In(nullptr, false, 1);
}

Step LoginBonusControllerBase::Reveal() {
  // The handle is kept in a field so that Cleanup can stop the animation midway.
  coInProcess = RunOnHost(InProcess());
  co_await WaitFor(coInProcess);
}

Step LoginBonusControllerBase::PlayStamp(Ref<UI::LoginBonusIcon> icon, bool vip) {
  if (!icon) co_return;
  SePlayer::PlaySE(SeId::LoginBonusStamp);
  using Player = UI::LoginBonusIconAnimationPlayer;
  const auto operation = vip ? Player::PlayLoginBonusVipGetAlreadyIn(icon->anim, nullptr, false)
                             : Player::PlayLoginBonusGetAlreadyIn(icon->anim, nullptr, false);
  // The player may return no operation, and then there is nothing to wait for.
  if (operation) co_await operation;
}

Step LoginBonusControllerBase::Claim(int loginBonusId) {
  co_await LoginBonusApiManager::InfoReceiveLoginBonusList(
      loginBonusId,
      {this, [this](Ref<Network::Api::InfoReceiveLoginBonusList> request) { claim = request; }});
}

Step LoginBonusControllerBase::LoadCharacter(Setting setting, Bonus data) {
  if (!setting || !setting->characterManager || !setting->dressupSetData ||
      !setting->IsCharacterValid)
    co_return;
  const Ref<Character::CharacterManager> manager = setting->characterManager;
  // The last bonus's puppet goes first, so this character gets a new one instead of being loaded
  // into the old.
  manager->UnloadCharacter();
  co_await manager->Load(setting->dressupSetData, data, true);
  co_await NextFrame();
}

// Static and working on its own copies of the setting and the bonus, so it touches no controller
// state.
Step LoginBonusControllerBase::MessageProcess(Setting setting, Bonus data) {
  if (!setting || !setting->messageController || !setting->characterManager ||
      !setting->IsCharacterValid)
    co_return;
  using BonusMessage = Network::Response::LoginBonus::List::Message;
  std::vector<Shared<BonusMessage>> messages;
  for (const auto& message : data->message)
    if (message) messages.push_back(message);
  std::ranges::stable_sort(messages, {},
                           [](const Shared<BonusMessage>& m) { return m->message_no; });
  const Ref<Message::MessageController> box = setting->messageController;
  const Ref<Character::CharacterManager> chara = setting->characterManager;
  // Not awaited: the first motion and voice start one frame later, while the box may still be
  // fading in.
  RunOnHost(box->PlayMessageBoxFadeIn());
  co_await NextFrame();
  const int charaId = setting->dressupSetData ? setting->dressupSetData->CharacterID() : -1;
  for (size_t i = 0; i < messages.size(); ++i) {
    const auto& message = *messages[i];
    if (chara) chara->PlayMotion(charaId, message.motion_type);
    VoiceManager::PlayVoice(message.voice_code, false);
    if (chara) chara->SetupLipSync();
    co_await box->PlayMessage({message.message_text});
    co_await NextFrame();
    // Without the character there is nothing to tap, so the remaining messages are dropped.
    if (!chara) co_return;
    // Shared because the character keeps the listener and may run it after this coroutine has been
    // stopped.
    auto tapped = MakeShared<bool>(false);
    // The tap after the last message makes no sound: of three messages, the first two taps do and
    // the third does not.
    const bool last = i + 1 == messages.size();
    chara->OnClick({chara, [tapped, last] {
                      *tapped = true;
                      if (!last) SePlayer::PlaySE(SeId::Tap);
                    }});
    // The tap is armed only after PlayMessage has ended, so an earlier one does not skip ahead.
    chara->ResetButtonListener();
    co_await Until([tapped] { return *tapped; });
  }
}

void LoginBonusControllerBase::ArmContinue() {
  // Cleared before the button and the back key are armed, so an earlier continue does not end this
  // wait at once.
  isTouch = false;
  // Removed before it is added again below, so the action is not stacked twice.
  BackButtonManager::DelBackAction(continueAction);
  const Ref<Button> button = view->ContinueButton();
  UIBase::SetButtonListener(button, continueAction, true);
  BackButtonManager::SetBackAction(continueAction);
  UIBase::SetActive(view->touchScreenObj, true);
}

Step LoginBonusControllerBase::Execute(Ref<UI::LoginBonusViewBase> shownView, Bonus data,
                                       Setting setting, Action<> onFinished) {
  const Ref<LoginBonusControllerBase> self = this;
  // Runs even for a bonus that is then rejected, so the old icons and steps go in any case. The
  // early return below does not call `onFinished`.
  Cleanup();
  if (!data || data->reward.empty() || !shownView) co_return;
  view = shownView;
  Setup(data);

  UI::LoginBonusHeaderViewController::SetAutoUpdate(false);
  // Reset so that a request that never reports back cannot pass off the previous bonus's reply as
  // this one's.
  claim = nullptr;
  // Input stays off while the lines sweep in, the reward is claimed and the character loads.
  EventSystemInstance::SetEnabled(false);
  SePlayer::PlaySE(SeId::LoginBonusStart);
  co_await UI::LineRootAnimation::Call_LoginWindowLineIn(nullptr, false);
  // The previous view is deactivated only once the line-in animation has ended.
  LoginBonusManager::Call_PrevViewInActive();

  co_await Claim(data->login_bonus_id);
  const bool claimed = claim && claim->Status == Network::Status::Success;
  co_await LoadCharacter(setting, data);
  // Not awaited, so the lines sweep out while the view is being revealed.
  RunOnHost(UI::LineRootAnimation::Call_LoginWindowLineOut(nullptr, false));
  if (!view) co_return;

  EventSystemInstance::SetEnabled(true);
  UIBase::SetActive(view->canvas2D, true);
  UIBase::SetActive(view->canvasBG, true);
  co_await Reveal();
  // A refused claim gave nothing: today stays unstamped and tomorrow unmarked.
  if (claimed && view) co_await Stamp(data);
  // Not awaited either: the player can continue while the character is still speaking, and Cleanup
  // stops the messages through this handle.
  coMessageProcess = RunOnHost(MessageProcess(setting, data));

  const auto reply = claim ? claim->response_data : nullptr;
  // Toasts need a successful claim that also carries a result; a success with an empty reply still
  // stamps but shows none.
  if (claimed && reply && reply->login_bonus_result)
    LoginBonusToast::SetRewardToast(reply->login_bonus_result->list);
  UI::LoginBonusHeaderViewController::SetAutoUpdate(true);

  if (!view) co_return;
  ArmContinue();
  co_await Until([this] { return isTouch; });
  // A used continue left on the back-key stack would swallow a back press after the scene.
  BackButtonManager::DelItemBackAction(continueAction);
  // Called last, once the continue action is off the back-key stack.
  if (onFinished) onFinished();
}

}  // namespace TAVRO::LoginBonus
