#pragma once

#include "core/prelude.h"
#include "core/ui/text/text_button.h"
#include "net/enums/account.h"

namespace engine {
class Animation;
}  // namespace engine

namespace SceneTitle_QN {

/// The open-test edition's title: start, language, terms and privacy. The first start asks for the
/// terms; every start and document first asks the server whether the test still runs.
class SceneTop : public Component {
 public:
  /// The dialog templates of `m_ModalArray`, by index.
  NESTED_ENUM(E_ModalName, Modal_Tutorial_QN = 0)
  static constexpr int kWebViewModal = 1;
  static constexpr int kLanguageModal = 2;
  static constexpr int kTermsModal = 3;
  /// 1 once the player has agreed to the terms on this title.
  static constexpr const char* kIsTermViewKey = "IsTermView";
  /// Where the developers' check of the questionnaire's record writes it, in the data folder.
  static constexpr const char* kTestJsonFile = "TestJson.txt";

  Step Init();
  Step OnClickStart();
  Step OnClickTermsOfService();
  Step OnClickPrivacy();
  void OnClickLanguage();
  /// Plays the clip by name, then runs `onEnd`; without a player, nothing at all.
  void AnimationPlay(const Ref<Animation>& anim, std::string name, Action<> onEnd);
  /// The developers' check of the questionnaire: when the L key went down this frame, opens the
  /// page, and closing it writes a sample record to kTestJsonFile. Nothing calls it: the title's
  /// frames leave the key alone.
  void Tmp();

 protected:
  void Start() override;

 private:
  Step FadeInAndInit();
  Step _AnimationPlay(Ref<Animation> anim, std::string name, Action<> onEnd);
  Step OpenDocument(Ref<::UI::TextButton> button, TAVRO::Network::ServerSettingType document);
  void SetButtonTexts();
  void SetButtonsUsable(bool usable);
  /// The title's clip, then the buttons and the title call.
  void PlayTitleIn();
  void WriteTestJson();

  Ref<GameObject> m_Title;
  Ref<Button> m_StartButoon;
  Ref<::UI::TextButton> m_LanguageButoon;
  Ref<::UI::TextButton> m_ButtonTermsOfService;
  Ref<::UI::TextButton> m_ButtonPrivacy;
  OptionalRef<Animation> m_Anim;
  Array<Ref<GameObject>> m_ModalArray;
  int m_IsTermView = 0;
  FIELDS(SceneTop, m_Title, m_StartButoon, m_LanguageButoon, m_ButtonTermsOfService,
         m_ButtonPrivacy, m_Anim, m_ModalArray)
};

}  // namespace SceneTitle_QN
