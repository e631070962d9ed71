#pragma once

#include "core/prelude.h"
#include "core/ui/text/text_button.h"
#include "title/entry.h"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

namespace SceneTitle_QN {

/// The open test's rule pages, its choice of chart and tap layout, and the window after a play:
/// another difficulty, the rules again, or the questionnaire. The title opens it from its start
/// button; the rhythm game keeps a copy of its own as the menu after each play.
class Modal_Tutorial_QN : public Component {
 public:
  using E_Display = ::SceneTitle_QN::E_Display;
  NESTED_ENUM(E_ButtonName, Return = 0, Next, Start)
  NESTED_ENUM(E_TextDetail, Title = 0, Title_Sub1, Title_Sub2, Difficulty1, Difficulty2,
              Difficulty3, Difficulty4, Difficulty5, TapType1, TapType2)
  NESTED_ENUM(E_WindowButton, DifficultySelect = 0, Tutorial, Questionnaire)
  NESTED_ENUM(E_Difficulty, VeryHard = 0, HardBoss, Hard, NormalBoss, Normal)
  NESTED_ENUM(E_TapType, LeftRight = 0, UpDown)

  void Init();
  void InitTabDisplay(E_Display display);
  void UpdateTutorialPage();
  Step OnClickReturn();
  Step OnClickWindow(E_WindowButton d_Type);
  void OnClickNext();
  void OnClickStart();
  void ChangeDifficultyToggleValue(bool isOn, int value);
  void ChangeTapTypeToggleValue(bool isOn, int value);
  /// Starts the rhythm game's scene; a clip event may call it too.
  void OnFinished();
  Step LoadScene();
  /// Shows the game's own questionnaire page with `sendLogStr`, until the player closes it.
  Step ShowWebviewAsync(std::string sendLogStr);

  /// The last play's log; a dialog that has one belongs to the window after a play.
  void SetResultData(std::string text) { m_ResultData = std::move(text); }
  void SetOnCloseEvent(Action<> action) { m_onCloseEvent = std::move(action); }
  /// The rule pages in the device's language: Japanese on a Japanese system, English otherwise.
  const Array<Ref<Texture>>& ImageArray() const;
  /// The outside questionnaire of the device's language, which ends with the key for the device id.
  static std::string URL();

  E_Display CurrentDisplay() const { return m_CurrentDisplay; }
  int CurrentPage() const { return m_CurrentPage; }
  const std::string& ResultData() const { return m_ResultData; }

 protected:
  void Start() override { Init(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// One panel shown, the button row with `Next` or `Start`, and the page set.
  void ShowPanel(E_Display display, int page);
  Ref<::UI::TextButton> ButtonOf(E_ButtonName name) const { return m_ButoonArray[ToInt(name)]; }
  int PageCount() const { return ImageArray().size(); }

  Array<Ref<Texture>> m_EnglishImageArray;
  Array<Ref<Texture>> m_JapaneseImageArray;
  Array<Ref<GameObject>> m_DisplayArray;
  Ref<GameObject> m_ButtonLayout;
  Array<Ref<::UI::TextButton>> m_ButoonArray;
  Array<Ref<Text>> m_TextDetail;
  Ref<Text> m_Page;
  Ref<RawImage> m_TutorialImage;
  Array<Ref<Toggle>> m_DifficultyArray;
  Array<Ref<Toggle>> m_TapTypeArray;
  Array<Ref<::UI::TextButton>> m_WindowButoonArray;
  FIELDS(Modal_Tutorial_QN, m_EnglishImageArray, m_JapaneseImageArray, m_DisplayArray,
         m_ButtonLayout, m_ButoonArray, m_TextDetail, m_Page, m_TutorialImage, m_DifficultyArray,
         m_TapTypeArray, m_WindowButoonArray)

  Action<> m_onCloseEvent;
  int m_CurrentPage = 1;
  E_Display m_CurrentDisplay = E_Display::Tutorial;
  std::string m_ResultData;
  bool m_IsWindowButton = false;
  bool tempMultiTap = false;
};

}  // namespace SceneTitle_QN
