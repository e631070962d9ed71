#pragma once

#include <map>
#include <optional>

#include "core/ui/ui_base.h"
#include "login_bonus/character/character_setting.h"
#include "login_bonus/manager/login_bonus_icon_generator.h"
#include "net/api/present.h"
#include "net/records/login_bonus.h"

namespace TAVRO::LoginBonus {

namespace UI {
class LoginBonusIcon;
class LoginBonusViewBase;
}  // namespace UI

/// What the four presentations share: one bonus shown on a fresh copy of its view, claimed from
/// the server behind the line sweep, revealed, stamped, told in toasts, and then held until the
/// player continues by a tap or the back key. A controller serves every bonus of its kind in one
/// visit of the scene.
class LoginBonusControllerBase : public Object {
 public:
  using Bonus = Shared<Network::Response::LoginBonus::List>;
  using Reward = Network::Response::LoginBonus::List::Reward;
  using Setting = std::optional<Character::CharacterSetting>;

  LoginBonusControllerBase();

  /// Presents the bonus and ends once the player has continued; at once for a bonus without
  /// rewards, which is then neither shown nor claimed.
  Step Execute(Ref<UI::LoginBonusViewBase> view, Bonus data, Setting setting, Action<> onFinished);
  /// Stops the sub-steps, destroys the icons and forgets the view.
  virtual void Cleanup();

  /// Sets `isTouch`; a tap on the continue layer and the back key both run it.
  Action<> continueAction;

 protected:
  /// Fills the view, hidden until the reveal.
  virtual void Setup(const Bonus& data) = 0;
  /// The in-animation; ends when it has.
  virtual Step Reveal();
  /// Today's stamp, once the server has given the reward.
  virtual Step Stamp(Bonus data) = 0;

  /// The non-null rewards in `reward_no` order.
  static std::vector<Shared<Reward>> SortedRewards(const Bonus& data);
  static LoginBonusIconGenerator::Colors ColorsOf(const Network::Response::LoginBonus::List& data);
  /// Makes the icon under `parent` and keeps it under its number.
  Ref<UI::LoginBonusIcon> MakeIcon(const Shared<Reward>& reward, const Bonus& data,
                                   const Ref<Transform>& parent, bool isViewRewardNo);
  Ref<UI::LoginBonusIcon> IconOf(int rewardNo) const;
  /// Loads the title, the background and the pattern; an empty pattern name hides the pattern
  /// unless `keepEmptyPattern`.
  void LoadPictures(const Network::Response::LoginBonus::List& data, const Ref<RawImage>& title,
                    bool keepEmptyPattern);
  void ShowEffect(const Network::Response::LoginBonus::List& data);
  /// Brings the view to the front with both layers hidden until the reveal, and starts its
  /// pictures and effect.
  void PrepareView(const Network::Response::LoginBonus::List& data, const Ref<RawImage>& title,
                   bool keepEmptyPattern);
  /// The continue label; the continue layer and the skip button hidden.
  void FinishSetup();
  /// Starts the step on the feature's host; the handle clears when it ends.
  static Coroutine RunOnHost(Step step);
  static Step WaitFor(Coroutine step);
  Step InProcess();
  Step PlayStamp(Ref<UI::LoginBonusIcon> icon, bool vip);
  virtual void OnPatternShown(bool /*shown*/) {}

  Ref<UI::LoginBonusViewBase> view;
  Coroutine coInProcess;
  Coroutine coStampProcess;
  Coroutine coMessageProcess;
  std::map<int, Ref<UI::LoginBonusIcon>> loginBonusIcons;
  bool isTouch = false;

 private:
  Step Claim(int loginBonusId);
  Step LoadCharacter(Setting setting, Bonus data);
  static Step MessageProcess(Setting setting, Bonus data);
  void ArmContinue();
  void OnContinue();

  Ref<Network::Api::InfoReceiveLoginBonusList> claim;
};

}  // namespace TAVRO::LoginBonus
