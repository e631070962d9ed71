/*
 * Runs the dress-up screen's shell: headers, message box, home-setting button and modals. Other
 * code calls static methods, which look up the live screen or modal manager through weak slots
 * filled in Awake and emptied in OnDestroy, and the screen's own do nothing or return null or
 * false without one. Initialize has to follow Awake, since it builds only a registered screen.
 * Messages run as a single replaceable step, and the home-setting button runs a step that blocks
 * input until the character has been set.
 */
#include "vestaire/ui/vestaire_ui.h"

#include "backgrounds/back_ground_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/behaviour/game_object_extension.h"
#include "core/notice/notice_wid_manager.h"
#include "data/service/target_access_manager.h"
#include "net/response_cache.h"
#include "touch/message_box/touch_message_box_ui.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"
#include "vestaire/modal/item_modals.h"
#include "vestaire/modal/profile_modal.h"
#include "vestaire/ui/character_select_ui.h"
#include "vestaire/ui/dressup_menu_manager.h"
#include "vestaire/vestaire_system.h"

namespace TAVRO::SceneVestaire::UI {
namespace {

using Common::Header::CurrencyType;
using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// Weak references, so neither slot keeps its component alive after the scene lets go of it.
struct LiveScreen {
  Weak<VestaireUI> screen;
  Weak<VestaireModalManager> modals;
};
LiveScreen& CurrentScreen() { return Global<LiveScreen>(); }

}  // namespace

COMPONENT(VestaireUI)
COMPONENT(SetUpSettingsUI)
COMPONENT(VestaireModalManager)
COMPONENT(ProfileButtonUI)

Ref<VestaireUI> VestaireUI::Instance() { return CurrentScreen().screen.Lock(); }

void VestaireUI::Awake() {
  UIBase::Awake();
  // The first live screen keeps the slot; a second one does not take it over.
  if (!CurrentScreen().screen) CurrentScreen().screen = this;
  isTapScreen = false;
  // The parent is kept, not the emote player's own transform, so whatever uses emotePlayerRect
  // acts on the object around it.
  if (emotePlayer) emotePlayerRect = emotePlayer->transform()->parent();
  SetText(captionText, LocalizeManager::Get("VESTAIRE_CAPTION"));
  OrbisUtil::GameObjectExtension::RemoveParticlesInChilren(gameObject());
}

void VestaireUI::OnDestroy() {
  // Only the registered screen empties the slot, so destroying another one does not cut off the
  // static calls.
  if (CurrentScreen().screen.Lock() == this) CurrentScreen().screen = {};
  UIBase::OnDestroy();
}

// Without a live screen the title and both actions are dropped, not kept for a later one.
void VestaireUI::Initialize(std::string title, Action<> prev_scene_action,
                            Action<> back_home_action) {
  if (const auto self = Instance())
    self->Build(std::move(title), std::move(prev_scene_action), std::move(back_home_action));
}

// Each part is optional and skipped when the scene has not set it.
void VestaireUI::Build(std::string title, Action<> prev_scene_action, Action<> back_home_action) {
  if (dressupMenuMng) dressupMenuMng->Initialize();
  if (profileButtonUI) profileButtonUI->Initialize();
  if (messageBox) {
    messageBox->Initialize();
    // Hidden until PlayMessages starts a step that shows it.
    messageBox->gameObject()->SetActive(false);
    messageBox->IsPlayMessageSound = false;
    messageBox->MessageLineCount = LineCountMessageBox;
    messageBox->buttonMessageAction = {this, [this] { isTapScreen = true; }};
    // Reading the flag also clears it, so one tap counts once: after a press the first call
    // returns true and the next returns false.
    messageBox->IsTouch = {this, [this] { return std::exchange(isTapScreen, false); }};
  }
  WireViewModes();
  // Looks the screen up through Instance, so it acts on the registered screen.
  if (VestaireSystem::IsMovieStill()) setRotationButtonActive(false);
  // The header buttons capture only `this` and read these two members when pressed, so they follow
  // the latest actions stored here.
  prevSceneAction = std::move(prev_scene_action);
  backHomeAction = std::move(back_home_action);
  BuildHeaders(std::move(title));
  SetActive(effectSetHomeChara, false);
}

// The full-body view has a header and title bar of its own, which lead where the normal ones do.
void VestaireUI::BuildHeaders(std::string title) {
  if (layoutTitle) layoutTitle->SetTitle(std::move(title));
  RefreshHeader();
  if (headerCommon) {
    for (const auto type : {CurrencyType::AP, CurrencyType::Billing, CurrencyType::Virtual})
      headerCommon->SetCurrencyVisible(type, true);
    headerCommon->SetHomeButton({this, [this] { backHomeAction(); }}, true);
  }
  if (headerCommon_v) headerCommon_v->SetHomeButton({this, [this] { backHomeAction(); }}, true);
  if (layoutTitle_v && layoutTitle_v->ButtonBackApp()) {
    SetButtonListener(layoutTitle_v->ButtonBackApp(),
                      {this, [this] {
                         // Fires the normal bar's back button in code, so the full-body view goes
                         // back by whatever that button is wired to. The bar is looked up on the
                         // press, not when this is set up.
                         if (layoutTitle && layoutTitle->ButtonBackApp())
                           layoutTitle->ButtonBackApp()->onClick.Invoke();
                       }});
  }
}

// Null without a live screen or without a header set, so callers have to check; the two title
// getters below work the same way.
Ref<Common::Header::HeaderCommon> VestaireUI::Header() {
  const auto self = Instance();
  return self ? Ref<Common::Header::HeaderCommon>(self->headerCommon) : nullptr;
}

Ref<Common::Header::TitleBase> VestaireUI::LayoutTitle() {
  const auto self = Instance();
  return self ? Ref<Common::Header::TitleBase>(self->layoutTitle) : nullptr;
}

Ref<Common::Header::TitleBase> VestaireUI::LayoutTitle_v() {
  const auto self = Instance();
  return self ? Ref<Common::Header::TitleBase>(self->layoutTitle_v) : nullptr;
}

// A hidden screen stays registered, because only OnDestroy empties the slot. That is how
// Active(true) can find it again.
void VestaireUI::Active(bool active) {
  if (const auto self = Instance()) self->gameObject()->SetActive(active);
}

// A missing screen or background counts as not loaded, so a caller that waits for true goes on
// waiting.
bool VestaireUI::IsBgLoaded() {
  const auto self = Instance();
  return self && self->backGroundUI && self->backGroundUI->IsBgLoaded();
}

void VestaireUI::UpdateHeaderView() {
  if (const auto self = Instance()) self->RefreshHeader();
}

// Both bars get the same caption and back action, so the two views cannot name different scenes.
// It touches nothing else, which lets UpdateHeaderView repeat it without a full Build.
void VestaireUI::RefreshHeader() {
  const std::string caption =
      SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneVestaire);
  for (const Ref<Common::Header::TitleBase>& bar :
       {Ref<Common::Header::TitleBase>(layoutTitle),
        Ref<Common::Header::TitleBase>(layoutTitle_v)}) {
    if (bar) bar->SetBackAppMode(caption, {this, [this] { prevSceneAction(); }}, true);
  }
}

void VestaireUI::InitDressupMenuMngToggle() {
  const auto self = Instance();
  if (self && self->dressupMenuMng) self->dressupMenuMng->InitToggle();
}

void VestaireUI::UpdateSelectCharacterIcons() {
  const auto self = Instance();
  if (self && self->characterSelectUI) self->characterSelectUI->UpdateIcons();
}

void VestaireUI::SetCharacterName(std::string charaName) {
  const auto self = Instance();
  if (self && self->messageBox) self->messageBox->DrawName(std::move(charaName));
}

void VestaireUI::SetInteractableSettingsButton(bool bInteractable) {
  const auto self = Instance();
  if (self && self->setUpSettingsUI) self->setUpSettingsUI->ButtonInteractable(bInteractable);
}

void VestaireUI::CreateBackGround(int bgId) {
  const auto self = Instance();
  if (self && self->backGroundUI) self->StartCoroutine(self->backGroundUI->Create(bgId, false));
}

// The normal and the full-body rotation buttons switch together, so changing the view does not
// bring back one that was turned off.
void VestaireUI::setRotationButtonActive(bool active) {
  const auto self = Instance();
  if (!self) return;
  SetActive(self->buttonRotation, active);
  SetActive(self->buttonFulltoRotation, active);
}

// The object is switched on before its animation plays; switching it off ends there.
void VestaireUI::ActiveEffectSetHomeChara(bool active) {
  const auto self = Instance();
  if (!self || !self->effectSetHomeChara) return;
  self->effectSetHomeChara->SetActive(active);
  if (!active) return;
  if (const auto anim = self->effectSetHomeChara->GetComponent<engine::Animation>()) anim->Play();
}

void VestaireUI::PlayMessages(std::vector<std::string> msgs) {
  const auto self = Instance();
  if (!self || !self->messageBox) return;
  // The old step has to stop first, or it would go on to fade out and hide the box under the new
  // messages. The queue is then reset and refilled before the new step starts to draw it.
  self->drawMessageProc.Stop();
  self->messageBox->ResetDrawMessages();
  self->messageBox->DrawMessages(msgs);
  self->drawMessageProc = self->StartCoroutine(self->DrawMessageProc());
}

Step VestaireUI::DrawMessageProc() {
  // A local reference, so the whole step works on one box even if the member changes during a
  // wait.
  const Ref<SceneTouch::UI::TouchMessageBoxUI> box = messageBox;
  box->gameObject()->SetActive(true);
  co_await NextFrame();
  // Not awaited, so the text starts to draw while the box is still fading in. The fade-out below
  // is awaited, because the box is switched off right after it.
  StartCoroutine(box->FadeInMessageBox(1));
  // The callback discards a tap not yet read, so IsTouch returns false until the next press.
  co_await box->DrawMessageProc(true, {{this, [this] { isTapScreen = false; }}}, true, true);
  co_await Seconds(TimeForCloseMsgWid);
  // Checked after the fixed delay: a voice that has already ended adds nothing, while a longer one
  // keeps the box open until it stops.
  co_await While([] { return Sound::Manager::isPlayVoice(); });
  co_await box->FadeOutMessageBox(1);
  box->gameObject()->SetActive(false);
  // The step is over, so its handle is dropped and a later Stop has nothing to act on.
  drawMessageProc = {};
}

void VestaireUI::StopDrawMessageProc() {
  const auto self = Instance();
  if (!self) return;
  // The handle is emptied as it is stopped. A stopped step never reaches its own hide, so the box
  // is switched off here, at once and without a fade.
  std::exchange(self->drawMessageProc, {}).Stop();
  SetActive(self->messageBox, false);
}

void SetUpSettingsUI::Awake() {
  UIBase::Awake();
  // Starts in the "in setting" state; the button cannot be pressed until ButtonInteractable(true)
  // is called.
  buttonInteractable = false;
  UpdateText();
  SetButtonListener(button, {this, [this] {
                               SePlayer::PlaySE(SeId::DecideSmall);
                               StartCoroutine(PlayButtonProc());
                             }});
  SetText(buttonText1, LocalizeManager::Get("VESTAIRE_BUTTON_HOME_SETTING_TITLE"));
}

void SetUpSettingsUI::ButtonInteractable(bool flag) {
  buttonInteractable = flag;
  UpdateText();
}

// One flag drives the whole look, so the two roots are never shown together. True gives a
// pressable button, rootSetBefore and the EXECUTE_SET text; false gives a disabled button,
// rootSetAfter and the IN_SETTING text.
void SetUpSettingsUI::UpdateText() {
  SetButtonInteractable(button, buttonInteractable);
  SetActive(rootSetBefore, buttonInteractable);
  SetActive(rootSetAfter, !buttonInteractable);
  SetText(buttonText2,
          LocalizeManager::Get(buttonInteractable ? "VESTAIRE_BUTTON_HOME_SETTING_EXECUTE_SET"
                                                  : "VESTAIRE_BUTTON_HOME_SETTING_IN_SETTING"));
}

// The loading cover goes up and notice toasts go off before the wait, and both are undone at the
// end. An early return added between them would have to restore both.
Step SetUpSettingsUI::PlayButtonProc() {
  LoadingManager::SetSimpleLoading(true, false, true, false);
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  // Disables the button alone and leaves the flag as it is, so a second press is blocked while the
  // labels keep the "before" look. ButtonInteractable(false) changes them once the wait is over.
  SetButtonInteractable(button, false);
  if (animator) animator->SetBool("Highlighted", true);
  co_await VestaireSystem::SetHomeCharacterInfo();
  ButtonInteractable(false);
  VestaireUI::ActiveEffectSetHomeChara(true);
  NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
  LoadingManager::SetSimpleLoading(false);
}

// The button has no action from this class until Build calls this.
void ProfileButtonUI::Initialize() { SetButtonListener(button, {this, &ProfileButtonUI::OnClick}); }

void ProfileButtonUI::OnClick() {
  SePlayer::PlaySE(SeId::DecideSmall);
  if (const auto modals = VestaireModalManager::Instance()) modals->OpenProfileModal();
}

void VestaireModalManager::Initialize() {}

// Nothing opens without both the modal and a texture. The picture is set before In starts, so the
// modal does not come in with the previous one.
void VestaireModalManager::OpenBigScaleIllustration(Ref<Texture> illustration) {
  if (!bigScaleIllustrationModal || !illustration) return;
  bigScaleIllustrationModal->Initialize(
      {this, [this] { SetActive(bigScaleIllustrationModal, false); }}, this);
  bigScaleIllustrationModal->SetIllustration(illustration);
  StartCoroutine(bigScaleIllustrationModal->In());
}

// Reads the current character each time it opens, so the profile follows a change of character
// with no update call.
void VestaireModalManager::OpenProfileModal() {
  if (profileModal)
    profileModal->Set(
        Network::ResponseCache::GetMasterCharacterFromId(VestaireSystem::CharacterType()));
}

Ref<VestaireModalManager> VestaireModalManager::Instance() { return CurrentScreen().modals.Lock(); }

void VestaireModalManager::Awake() {
  UIBase::Awake();
  // Same rule as the screen: the first live manager stays registered, and only that one empties
  // the slot.
  if (!CurrentScreen().modals) CurrentScreen().modals = this;
}

void VestaireModalManager::OnDestroy() {
  if (CurrentScreen().modals.Lock() == this) CurrentScreen().modals = {};
  UIBase::OnDestroy();
}

// The choice is recorded before the wait, and the targets are read only after WaitRequest has
// finished. A `chara_id` of 0 stands for no character.
Step VestaireModalManager::OpenHowToGetReward(
    Shared<Network::Response::MasterCollection::List> collection, int chara_id) {
  const Ref<VestaireModalManager> self = this;
  VestaireSystem::SetSelectRewardInfo(collection);
  co_await Data::TargetAccessManager::WaitRequest(Network::SceneType::Vestaire);
  // The manager may be destroyed during the wait, and `root` below belongs to it, so this check
  // has to stay after the wait. A null collection also ends here, without a dialog.
  if (!self || !collection) co_return;
  // The dialog outlives a jump to another app, so it runs on the scene manager's host.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      ::TAVRO::Modal::ModalManager::OpenHowToGetReward(
          collection->collection_id, Data::TargetAccessManager::Get(Network::SceneType::Vestaire),
          root, false, 0, chara_id));
}

}  // namespace TAVRO::SceneVestaire::UI
