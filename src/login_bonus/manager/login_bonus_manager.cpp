/*
 * Plays a bonus by copying the view template of its kind, pairing the copy with that kind's
 * controller and waiting until the controller has finished. The four Execute methods with a view
 * all go through Run; the period and day kinds also get a character with a message controller. The
 * copies gather in one list, which PrevViewInActive uses to hide the earlier ones and Cleanup
 * empties. A weak global reference to the live manager lets code without a pointer to it ask for
 * that hiding.
 */
#include "login_bonus/manager/login_bonus_manager.h"

#include "core/input/back_button_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "login_bonus/character/character_manager.h"
#include "login_bonus/character/character_setting.h"
#include "login_bonus/character/message_controller.h"
#include "login_bonus/controller/login_bonus_day_special_controller.h"
#include "login_bonus/controller/login_bonus_normal_controller.h"
#include "login_bonus/controller/login_bonus_period_special_controller.h"
#include "login_bonus/controller/login_bonus_vip_controller.h"
#include "login_bonus/manager/login_bonus_api_manager.h"
#include "login_bonus/manager/login_bonus_effect_generator.h"
#include "login_bonus/scene_login_bonus.h"
#include "login_bonus/ui/login_bonus_views.h"

namespace TAVRO::LoginBonus {
namespace {

using Data::DressupSetManager;

// Weak, so that this global entry does not keep a manager alive after its scene has gone.
Weak<LoginBonusManager>& Live() { return Global<Weak<LoginBonusManager>>(); }

/// The message box of the views that have one.
Ref<SceneTouch::UI::TouchMessageBoxUI> MessageBoxOf(const Ref<UI::LoginBonusViewBase>& view) {
  // The two view types are tried by cast. Another view yields null, which Run passes on to the
  // message controller's Initialize.
  if (const auto period = view.As<UI::LoginBonusPeriodSpecialView>()) return period->messageBox;
  if (const auto day = view.As<UI::LoginBonusDaySpecialView>()) return day->messageBox;
  return nullptr;
}

}  // namespace

COMPONENT(LoginBonusManager)

void LoginBonusManager::Awake() {
  Live() = this;
  LoginBonusEffectGenerator::RemoveParticlesWhenOff(gameObject());
}

void LoginBonusManager::OnEnable() { BackButtonManager::BackStop(true); }

void LoginBonusManager::OnDestroy() {
  // The action is unset until Run has started a bonus, and the back button manager may already be
  // gone at teardown, so both are checked first.
  if (contAction && BackButtonManager::IsExistInstance())
    BackButtonManager::DelItemBackAction(contAction);
  normalLoginBonusController = nullptr;
  periodSpecialLoginBonusController = nullptr;
  daySpecialLoginBonusController = nullptr;
  vipLoginBonusController = nullptr;
  // Another manager may have registered itself in Awake by now. The entry is cleared just when it
  // still points to this one, or the newer manager would become unreachable.
  if (Live().Lock().object() == this) Live() = nullptr;
  BehaviourBase::OnDestroy();
}

void LoginBonusManager::Call_PrevViewInActive() {
  if (const Ref<LoginBonusManager> manager = Live().Lock()) manager->PrevViewInActive();
}

template <class Controller>
Ref<Controller> LoginBonusManager::MadeOnce(Ref<Controller>& controller) {
  // The parameter is a reference to the manager's own field, so the new controller stays there for
  // the next bonus of the kind.
  if (!controller) controller = New<Controller>();
  return controller;
}

Step LoginBonusManager::Run(Ref<UI::LoginBonusViewBase> viewTemplate,
                            Ref<LoginBonusControllerBase> running, Bonus data, bool withCharacter) {
  const Ref<LoginBonusManager> self = this;
  if (!viewTemplate) co_return;
  // The copy goes under the template's own parent, and the template itself stays unused for the
  // next bonus of that kind.
  const Ref<GameObject> copy =
      Instantiate(viewTemplate->gameObject(), viewTemplate->transform()->parent());
  if (!copy) co_return;
  // Listed before the controller runs, so that a PrevViewInActive call made during the
  // presentation already counts this copy as the newest.
  viewCaches.push_back(copy);
  contAction = running->continueAction;
  const Ref<UI::LoginBonusViewBase> view = copy->GetComponent<UI::LoginBonusViewBase>();

  LoginBonusControllerBase::Setting setting;
  if (withCharacter) {
    // If the bonus's character has no dress-up data, the home character stands in. The costume
    // number belonged to the replaced character, so it goes back to 0; this writes to the shared
    // bonus record, and the controller below reads the changed value.
    auto dressup = DressupSetManager::GetData(data->character_id);
    if (!dressup) {
      dressup = DressupSetManager::GetData(DressupSetManager::HomeSettingCharaID());
      data->costume_id = 0;
    }
    Character::CharacterSetting made{.dressupSetData = dressup,
                                     .characterManager = characterManager,
                                     .messageController = New<Message::MessageController>(),
                                     .IsCharacterValid = data->is_character_valid != 0};
    made.messageController->Initialize(MessageBoxOf(view));
    made.messageController->SetMessageBoxName(made.characterName());
    setting = made;
  }
  // Without a character the setting stays as default-constructed. The wait lasts for the whole
  // presentation, which is what makes bonuses follow one another.
  co_await running->Execute(view, data, setting, nullptr);
}

Step LoginBonusManager::ExecuteNormalLoginBonus(Bonus data) {
  co_await Run(normalView, MadeOnce(normalLoginBonusController), data, false);
}

Step LoginBonusManager::ExecutePeriodSpecialLoginBonus(Bonus data) {
  co_await Run(periodSpecialView, MadeOnce(periodSpecialLoginBonusController), data, true);
}

Step LoginBonusManager::ExecuteDaySpecialLoginBonus(Bonus data) {
  co_await Run(daySpecialView, MadeOnce(daySpecialLoginBonusController), data, true);
}

Step LoginBonusManager::ExecuteVipLoginBonus(Bonus data) {
  co_await Run(vipView, MadeOnce(vipLoginBonusController), data, false);
}

Step LoginBonusManager::ExecuteUserBirthDayLoingBonus(Bonus data) {
  // The reply reaches the stores through the network layer; nothing here reads it.
  co_await LoginBonusApiManager::InfoReceiveLoginBonusList(data->login_bonus_id, nullptr);
}

void LoginBonusManager::PrevViewInActive() {
  // With at most one copy there is no earlier view to hide, and what lies beneath is the home. The
  // flag is read by the scene's LateUpdate, which switches the home screen off.
  if (viewCaches.size() <= 1) SceneLoginBonus::SceneLoginBonus::option().isInActiveHomeUI = true;
  const int newest = static_cast<int>(viewCaches.size()) - 1;
  int position = 0;
  for (const Ref<GameObject>& cached : viewCaches) {
    if (!cached) continue;
    if (position < newest) cached->SetActive(false);
    ++position;
  }
  // The character manager is shared by the views, not kept per copy, so it is emptied and switched
  // off whatever the number of copies.
  if (characterManager) {
    characterManager->UnloadCharacter();
    characterManager->ActiveCharacter(false);
  }
}

void LoginBonusManager::Cleanup() {
  const Ref<LoginBonusControllerBase> controllers[] = {
      normalLoginBonusController, periodSpecialLoginBonusController, daySpecialLoginBonusController,
      vipLoginBonusController};
  // Controllers clean up while the views they worked on still exist; the copies are destroyed
  // further down. Dropping the references afterwards means a later bonus starts with a new
  // controller.
  for (const auto& controller : controllers)
    if (controller) controller->Cleanup();
  normalLoginBonusController = nullptr;
  periodSpecialLoginBonusController = nullptr;
  daySpecialLoginBonusController = nullptr;
  vipLoginBonusController = nullptr;
  for (const Ref<GameObject>& cached : viewCaches)
    if (cached) Destroy(cached);
  // The list must be emptied too, since PrevViewInActive judges by its size whether a first view
  // is showing.
  viewCaches.clear();
  if (characterManager) characterManager->UnloadCharacter();
}

}  // namespace TAVRO::LoginBonus
