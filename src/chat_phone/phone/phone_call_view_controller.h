#pragma once

#include <string>

#include "chat_phone/entry.h"
#include "chat_phone/phone/phone_message.h"
#include "core/animation/animation_in_out.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"
#include "scenario/phone/select_view.h"

namespace TAVRO::Common::Header {
class Billing;
}

namespace TAVRO::Phone {

/// The full-screen view of a call. It rings until the call is answered or ignored; then the
/// scenario speaks through it line by line (`StartMessage`, `SetMessage`) until `Close`. A screen
/// can serve one call after another.
class PhoneCallViewController : public UIBase {
 public:
  /// The ringing phase: ends once the call was answered or ignored. With `bAutoClose` an incoming
  /// call that may be ignored stops ringing by itself.
  Step StartCalling(PhoneType type, int charaNo, std::string charaName, bool bBlockIgnore,
                    bool bAutoClose);
  /// The talking state, for the scenario `main`.
  void StartMessage(Ref<Adv::Main> main);
  /// One line: the player's own when `charaId` is 0, the character's otherwise.
  Step SetMessage(int charaId, std::string text, bool bNextSelect, bool bPlayTapSe);
  /// Hangs up and hides; nothing happens while no call is shown.
  Step Close();

  bool IsStarted() const { return isStarted; }
  /// Where the call's choices are answered.
  Ref<SelectView> GetSelectView() const { return selectView; }
  /// The player hung up during the call; the scenario stops the command it runs.
  bool IsIgnore = false;

  Action<> OnAnswer;
  Action<> OnIgnore;
  Action<> WillClose;

  /// The picture behind a call with this character.
  static std::string BackgroundPath(int charaNo);

 protected:
  void Awake() override;

 private:
  Step WaitAnswer();
  Step WaitAutoClose();
  void FinishCallin();
  void Answer();
  void Ignore();
  void HangUp();
  /// Puts `action` on the ignore button and the back key in place of the previous one.
  void SetCloseAction(Action<> action, bool bOneShot);
  void Setup();
  void SetBackground(int charaNo);
  void OpenShop();
  void OnTapLines();

  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<Animation> anmTalkStart;
  OptionalRef<CanvasGroup> canvasGroup;
  Ref<Image> imageBg;
  Ref<Text> textCharaName;
  Ref<Text> textState;
  Ref<Message> messagePartner;
  Ref<Message> messageMine;
  Ref<Button> buttonAnswer;
  Ref<Image> imageAnswer;
  Ref<Button> buttonIgnore;
  Ref<Image> imageIgnore;
  Ref<GameObject> goIgnoreNormal;
  Ref<GameObject> goIgnoreDisabled;
  OptionalRef<SelectView> selectView;
  OptionalRef<Common::Header::Billing> billing;
  /// Under the call's buttons while its lines play: a tap reads them on, as the story menu's own
  /// catcher of taps would, which the menu over the call screen keeps off.
  OptionalRef<Button> buttonTapLines;
  /// The play whose lines show, while they do; held weakly, as the play holds the screen.
  Weak<Adv::Main> advMain;

  bool bSetup = false;
  PhoneType type = PhoneType::Incoming;
  bool isStarted = false;
  bool bCallinFinished = false;
  bool bBlockIgnore = false;
  Action<> closeAction;
  Coroutine co;
  FIELDS(PhoneCallViewController, anmInOut, anmTalkStart, canvasGroup, imageBg, textCharaName,
         textState, messagePartner, messageMine, buttonAnswer, imageAnswer, buttonIgnore,
         imageIgnore, goIgnoreNormal, goIgnoreDisabled, selectView, billing, buttonTapLines)
};

}  // namespace TAVRO::Phone
