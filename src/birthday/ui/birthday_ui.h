/*
 * Offers the birthday screen to other code through static functions, so that callers need no
 * reference to it. The button handlers and the movie step stay private to the instance.
 */
#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "phone_frame/phone_ui_manager.h"

namespace TAVRO::SceneTouch::UI {
// Only named here, since the header merely holds references to it; the .cpp file includes the full
// type.
class TouchMessageBoxUI;
}

namespace TAVRO::SceneBirthday::UI {

class BirthdayBonusModalUI;

/// The birthday screen: the event's icon, title and explanation, the gacha, movie and bonus
/// buttons, and the box in which the characters speak. Its statics act on the screen shown, and
/// do nothing without one.
class BirthdayUI : public UIBase {
 public:
  static constexpr int messageLineMax = 2;

  // Call it before the box is configured: it clears the touch test and hides the box.
  static void Init();
  // Also makes the gacha button usable again, whether or not the mark is shown.
  static void SetActiveGetMark();
  static void SetMessageBoxName(std::string name);
  static void SetMessageBoxText(const std::vector<std::string>& msgs);
  static void ResetMessages();
  static void SetIsTouch(Func<bool> isTouch);
  static void SetIsStopDrawMessageCoroutine(bool isStop);
  static void SetAutoNextMessage(bool isAuto, float waitTime);
  static void SetEndVoiceNextMessage(bool isEndVoice);
  // Ends when the box has drawn its messages. The start action becomes the box's EnterProc and the
  // end action its ExitProc.
  static Step DrawMessageProc(bool autoPage, std::vector<Action<>> msgBeginEvent,
                              Action<> msgStartAction, Action<> msgEndAction);
  static Step PlayMessageBoxFadeIn();
  static Step PlayMessageBoxFadeOut();
  /// The birthday movie in the player's language.
  static std::string MoviePath();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Null when no screen is registered.
  static Ref<BirthdayUI> Shown();
  static Ref<SceneTouch::UI::TouchMessageBoxUI> Box();
  void SetUp();
  void OnGachaButton();
  void OnMovieButton();
  void OnBonusButton();
  Step PlayMovie();

  OptionalRef<GameObject> moviePrefab;
  OptionalRef<Text> titleText;
  OptionalRef<Text> textInfo01;
  OptionalRef<Text> textInfo02;
  OptionalRef<Text> textInfo03;
  OptionalRef<Button> gachaButton;
  OptionalRef<Text> gachaButtonText;
  OptionalRef<Button> movieButton;
  OptionalRef<Text> movieButtonText;
  OptionalRef<Button> bonusButton;
  OptionalRef<Text> bonusButtonText;
  OptionalRef<BirthdayBonusModalUI> birthdayBonusModal;
  OptionalRef<Image> eventIconImage;
  OptionalRef<GameObject> getMark;
  OptionalRef<SceneTouch::UI::TouchMessageBoxUI> messageBox;
  OptionalRef<Transform> canvasModal;
  // Meaningful only while the movie is open: PlayMovie stores the phone's type here and restores
  // it. As run-time state it is left out of FIELDS.
  SceneHome::UI::PhoneUIManager::RenderType prevRenderTypeByOpenModal =
      SceneHome::UI::PhoneUIManager::RenderType::Invalid;
  FIELDS(BirthdayUI, moviePrefab, titleText, textInfo01, textInfo02, textInfo03, gachaButton,
         gachaButtonText, movieButton, movieButtonText, bonusButton, bonusButtonText,
         birthdayBonusModal, eventIconImage, getMark, messageBox, canvasModal)
};

}  // namespace TAVRO::SceneBirthday::UI
