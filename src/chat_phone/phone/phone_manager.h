// Runs one phone call from the first ring to the hang-up, wherever it was started: the phone app,
// the home screen's incoming calls, the contacts dialog, or a story that reaches a call.
#pragma once

#include <string>

#include "chat_phone/entry.h"
#include "core/behaviour/singleton.h"
#include "net/master/master_chat.h"

namespace TAVRO::Adv {
class MenuManager;
}

namespace TAVRO::Phone {

class PhoneCallViewController;

/// Each start runs the call to its end and gives whether the player answered. A call started while
/// another one's screen shows is refused at once: it gives false and changes nothing. A screen that
/// the manager loads itself lives as long as the call; one that the caller brings is never
/// destroyed. UI input is left switched off after a call that closed its screen: the caller
/// switches it on again when its own step goes on.
class PhoneManager : public Singleton<PhoneManager> {
 public:
  /// For a story that reaches a call: no scenario of its own, no hang-up, no missed-call notice.
  /// The screen stays open when the step ends; the story's lines are drawn into `VC()`.
  static StepOf<bool> StartCallFromAdv(PhoneType type, int charaNo, std::string charaName,
                                       Ref<Transform> parent);
  /// For the phone app: the player calls the character and hears the call's scenario on the
  /// app's own screen. `willClose` runs as the screen closes.
  static StepOf<bool> StartCallFromPhone(int charaNo, std::string execScenarioCode,
                                         Ref<PhoneCallViewController> overwriteVC,
                                         Ref<Adv::MenuManager> menu, Action<> willClose);
  /// For the home screen's incoming calls and the contacts dialog: the call of a master phone
  /// row, on a screen loaded under `parent`. With `bRegisterNotification` an incoming call stops
  /// ringing by itself after a while, and a call left unanswered raises the missed-call notice.
  /// Does nothing, and gives false, when the row, its character or its scenario is missing.
  static StepOf<bool> StartCallByPhoneData(PhoneType type,
                                           Shared<Network::Response::MasterPhone::List> phoneData,
                                           Ref<Transform> parent, Ref<Adv::MenuManager> menu,
                                           bool bRegisterNotification, Action<> willClose);

  /// The screen of the call on the line; empty between calls unless a caller keeps its own.
  static Ref<PhoneCallViewController> VC();
  /// A call rings or talks on `VC()`: a new one would be refused.
  static bool IsCallShown();

 private:
  static StepOf<bool> _StartCall(PhoneType type, int charaNo, std::string charaName,
                                 std::string execScenarioCode, Ref<Transform> parent,
                                 Ref<PhoneCallViewController> overwriteVC,
                                 Ref<Adv::MenuManager> menu, bool bBlockIgnore,
                                 bool bRegisterNotification, Action<> willClose);

  Ref<PhoneCallViewController> phoneVC;
};

}  // namespace TAVRO::Phone
