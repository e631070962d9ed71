#pragma once

#include <deque>

#include "core/behaviour/behaviour_base.h"
#include "net/records/login_bonus.h"

namespace TAVRO::LoginBonus {

class LoginBonusNormalController;
class LoginBonusPeriodSpecialController;
class LoginBonusDaySpecialController;
class LoginBonusVipController;
class LoginBonusControllerBase;
namespace UI {
class LoginBonusNormalView;
class LoginBonusPeriodSpecialView;
class LoginBonusDaySpecialView;
class LoginBonusVipView;
class LoginBonusViewBase;
}  // namespace UI
namespace Character {
class CharacterManager;
}

/// Plays one bonus at a time on a fresh copy of its kind's view, and keeps the copies so that the
/// earlier ones hide once a newer one covers the screen.
class LoginBonusManager : public BehaviourBase {
 public:
  using Bonus = Shared<Network::Response::LoginBonus::List>;

  Step ExecuteNormalLoginBonus(Bonus data);
  Step ExecutePeriodSpecialLoginBonus(Bonus data);
  Step ExecuteDaySpecialLoginBonus(Bonus data);
  Step ExecuteVipLoginBonus(Bonus data);
  /// The player's birthday bonus shows nothing: it is only claimed.
  Step ExecuteUserBirthDayLoingBonus(Bonus data);
  void Cleanup();
  /// Hides every view but the newest, through the live manager; nothing without one.
  static void Call_PrevViewInActive();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void PrevViewInActive();
  /// The controller of a kind is made on first use and serves the later bonuses of that kind.
  template <class Controller>
  static Ref<Controller> MadeOnce(Ref<Controller>& controller);
  Step Run(Ref<UI::LoginBonusViewBase> viewTemplate, Ref<LoginBonusControllerBase> running,
           Bonus data, bool withCharacter);

  Ref<UI::LoginBonusNormalView> normalView;
  Ref<UI::LoginBonusPeriodSpecialView> periodSpecialView;
  Ref<UI::LoginBonusDaySpecialView> daySpecialView;
  Ref<UI::LoginBonusVipView> vipView;
  OptionalRef<Character::CharacterManager> characterManager;
  Ref<LoginBonusNormalController> normalLoginBonusController;
  Ref<LoginBonusPeriodSpecialController> periodSpecialLoginBonusController;
  Ref<LoginBonusDaySpecialController> daySpecialLoginBonusController;
  Ref<LoginBonusVipController> vipLoginBonusController;
  std::deque<Ref<GameObject>> viewCaches;
  Action<> contAction;
  FIELDS(LoginBonusManager, normalView, periodSpecialView, daySpecialView, vipView,
         characterManager)
};

}  // namespace TAVRO::LoginBonus
