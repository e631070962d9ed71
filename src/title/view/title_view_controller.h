#pragma once

#include <string>
#include <vector>

#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/graphics/canvas_group.h"
#include "net/enums/account.h"

namespace TAVRO::SceneTitle {

class SceneTitle;

/// The title screen: a title character's animation and voice, the music, the version, the tap that
/// starts the game and the menus for takeover, news, support and the opening movie. The buttons
/// appear once the animation has ended and the scene allows the tap.
class TitleViewController : public UIBase {
 public:
  static constexpr int kTitleCharacters = 12;

  void Init(Ref<AudioClip> bgmTitle, Ref<SceneTitle> owner);
  /// Every text again, in the current language.
  void ResetText();
  /// Opens the transfer code entry, for a player whose sign-in on this device was lost.
  void OfferTransferCode() { StartCoroutine(OpenModalCode()); }

  Action<> OnStart;
  bool IsEnableButtons = false;
  /// The language changed on the title, in the support menu or at the first choice; master data
  /// must be loaded again.
  bool IsChangeLangage = false;

  int CharaId() const { return charaId; }
  bool PlayedBgm() const { return bPlayedBgm; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The start, in title_game_start_checks.cpp.
  Step GameStart();
  Step RetryLogin();
  Step AgreeToTerms();

  // The menus, in title_menus.cpp.
  Step OpenInherit();
  Step OpenModalCode();
  Step TakeOver(Network::TakeoverType takeoverType, std::string code, std::string pass);
  void OpenTakeoverFailedModal();
  void OpenTakeoverMineModal();
  Step OpenSupport();
  void OpenPerformance();
  void OpenContactUs();
  void OpenCacheClear();
  Step WaitProcForGameStart();
  Step OpenNews();
  void OnInherit();
  void OnMovie();

  Step PlayBgm(Ref<AudioClip> bgmTitle);
  Step ShowButtons();
  void OnTitleAnimationEnd();
  std::string VersionText() const;

  OptionalRef<GameObject> modalSupportPrefab;
  OptionalRef<GameObject> modalNotificationListPrefab;
  OptionalRef<GameObject> modalTermsOfServicePrefab;
  OptionalRef<GameObject> modalCodePrefab;
  OptionalRef<GameObject> modalTakeoverPrefab;
  OptionalRef<GameObject> modalPerformancePrefab;
  OptionalRef<GameObject> modalLanguagePrefab;
  OptionalRef<GameObject> runningUiPrefab;
  OptionalRef<GameObject> movieRoot;
  std::vector<OptionalRef<AudioClip>> titleCalls;
  OptionalRef<::UI::TextButton> buttonGameStart;
  OptionalRef<::UI::TextButton> buttonInherit;
  OptionalRef<::UI::TextButton> buttonNews;
  OptionalRef<::UI::TextButton> buttonSupport;
  OptionalRef<::UI::TextButton> buttonMovie;
  OptionalRef<Transform> transPrefabIn;
  OptionalRef<Text> textTouchScreen;
  OptionalRef<Text> textVersion;
  OptionalRef<Text> textCopyRight;
  OptionalRef<CanvasGroup> canvasGroup;
  FIELDS(TitleViewController, modalSupportPrefab, modalNotificationListPrefab,
         modalTermsOfServicePrefab, modalCodePrefab, modalTakeoverPrefab, modalPerformancePrefab,
         modalLanguagePrefab, runningUiPrefab, movieRoot, titleCalls, buttonGameStart,
         buttonInherit, buttonNews, buttonSupport, buttonMovie, transPrefabIn, textTouchScreen,
         textVersion, textCopyRight, canvasGroup)

  int charaId = 0;
  Ref<SceneTitle> scene;
  Ref<AudioClip> bgm;
  bool bPlayedBgm = false;
  Ref<GameObject> titlePrefab;
};

}  // namespace TAVRO::SceneTitle
