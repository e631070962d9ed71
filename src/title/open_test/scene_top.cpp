/*
 * Runs the open test's title screen: it fades in, wires the buttons, plays the entry clip and
 * sends each button to its dialog. The buttons are locked until the clip ends, and opening the
 * rule dialog locks them again until its close event replays the clip. The start and document
 * buttons first ask the server whether the test still runs, and show the notice instead when it
 * does not.
 */
#include "title/open_test/scene_top.h"

#include "content/localize/localize_manager.h"
#include "content/sound/cue/cri_sound_manager.h"
#include "core/fade/fade.h"
#include "data/service/server_setting_manager.h"
#include "engine/anim/animation.h"
#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/input/input.h"
#include "engine/reflect/json.h"
#include "title/dialogs/modal_language.h"
#include "title/dialogs/modal_terms_of_service.h"
#include "title/open_test/modal_tutorial_qn.h"
#include "title/open_test/modal_web_view_qn.h"
#include "title/open_test/open_test_status.h"
#include "title/open_test/test_result_data.h"
#include "ui_common/modal/modal_manager.h"

namespace SceneTitle_QN {

COMPONENT(SceneTitle_QN::SceneTop)

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::ServerSettingType;

constexpr float kFadeInSeconds = 0.5f;
constexpr const char* kTitleInClip = "Title_QN_In";
constexpr int kButtonCue = 16;
constexpr int kTitleCallCue = 4;
/// The rule dialog's copy under the title, while it is open.
constexpr std::string_view kTutorialClone = "Modal_Tutorial_QN(Clone)";
/// What the developers' check hands the page in place of a play's result.
constexpr const char* kTestResultParam = "ResultUI.InitializeResultParam";
/// The sample play the developers' check records.
constexpr int kTestData1 = 10;
constexpr int kTestData2 = 5;
constexpr const char* kTestData3 = "S";

}  // namespace

void SceneTop::Start() {
  // Stays hidden through the whole fade; Init shows it once the labels and listeners are in place.
  m_Title->SetActive(false);
  StartCoroutine(FadeInAndInit());
}

// The fade that outlives scenes: the main title's leave covered the screen with it, and this
// scene's own fade, already clear, would leave the title hidden under that cover for good.
Step SceneTop::FadeInAndInit() {
  ::UI::Fade::SetColor(Color::Black());
  co_await ::UI::Fade::In(kFadeInSeconds);
  co_await Init();
}

Step SceneTop::Init() {
  // The handler is a coroutine, so the listener wraps it in StartCoroutine; OnClickLanguage is a
  // plain method and is bound directly.
  m_StartButoon->onClick.AddListener({this, [this] { StartCoroutine(OnClickStart()); }});
  m_LanguageButoon->Init(LocalizeManager::Get("OPENTEST_SELECT_LANGUAGE"),
                         {this, &SceneTop::OnClickLanguage});
  m_ButtonTermsOfService->Init(LocalizeManager::Get("TITLE_MODAL_TOS_TOSBUTTON_TEXT"),
                               {this, [this] { StartCoroutine(OnClickTermsOfService()); }});
  m_ButtonPrivacy->Init(LocalizeManager::Get("TITLE_MODAL_TOS_PRIVACYBUTTON_TEXT"),
                        {this, [this] { StartCoroutine(OnClickPrivacy()); }});
  // Locked before the title appears, so no press is taken while the clip plays; the callback in
  // PlayTitleIn unlocks them.
  SetButtonsUsable(false);
  m_Title->SetActive(true);
  PlayTitleIn();
  co_return;
}

// Repeats the text keys used in Init. A key changed in one place must change in the other, or a
// label would change its wording after a language choice.
void SceneTop::SetButtonTexts() {
  m_LanguageButoon->SetText(LocalizeManager::Get("OPENTEST_SELECT_LANGUAGE"));
  m_ButtonTermsOfService->SetText(LocalizeManager::Get("TITLE_MODAL_TOS_TOSBUTTON_TEXT"));
  m_ButtonPrivacy->SetText(LocalizeManager::Get("TITLE_MODAL_TOS_PRIVACYBUTTON_TEXT"));
}

void SceneTop::SetButtonsUsable(bool usable) {
  m_StartButoon->interactable = usable;
  m_LanguageButoon->SetIsEnable(usable);
  m_ButtonTermsOfService->SetIsEnable(usable);
  m_ButtonPrivacy->SetIsEnable(usable);
}

// Serves both the first entry and the return from the rule dialog, so the title call is heard
// again after each return.
void SceneTop::PlayTitleIn() {
  AnimationPlay(m_Anim, kTitleInClip, {this, [this] {
                                         SetButtonsUsable(true);
                                         CRISoundManager::Voice()->Play(kTitleCallCue);
                                       }});
}

Step SceneTop::OnClickStart() {
  CRISoundManager::SE()->Play(kButtonCue);
  if (Preferences::GetInt(kIsTermViewKey) == 0) {
    const auto terms = Instantiate(m_ModalArray[kTermsModal])
                           ->GetComponent<TAVRO::SceneTitle::ModalTermsOfService>();
    // A cancel stores nothing, so the next press on start asks again.
    if (const bool cancelled = co_await terms->Open(); cancelled) co_return;
    m_IsTermView = 1;
    // Stored before the server is asked: a player turned away by the check below does not have to
    // accept the terms a second time.
    Preferences::SetInt(kIsTermViewKey, m_IsTermView);
  }
  if (!co_await CheckOpenTestStatus()) {
    OpenOutOfTermDialog();
    co_return;
  }
  // The buttons are not locked during the waits above, so two presses may both get this far; the
  // later one finds the dialog already under the title and stops.
  if (m_Title->transform()->Find(kTutorialClone)) co_return;
  SetButtonsUsable(false);
  const Ref<GameObject> dialog =
      Instantiate(m_ModalArray[ToInt(E_ModalName::Modal_Tutorial_QN)], m_Title->transform());
  // Without this event nothing would unlock the buttons after the dialog closes.
  dialog->GetComponent<Modal_Tutorial_QN>()->SetOnCloseEvent({this, &SceneTop::PlayTitleIn});
}

Step SceneTop::OnClickTermsOfService() {
  co_await OpenDocument(m_ButtonTermsOfService, ServerSettingType::TermsOfServiceURL);
}

Step SceneTop::OnClickPrivacy() {
  co_await OpenDocument(m_ButtonPrivacy, ServerSettingType::PrivacyPolicyURL);
}

Step SceneTop::OpenDocument(Ref<::UI::TextButton> button, ServerSettingType document) {
  // Only the pressed button is locked during the check, which keeps a second press from opening
  // the document twice.
  button->SetIsEnable(false);
  const bool running = co_await CheckOpenTestStatus();
  // Tested again because the button may have been destroyed during the wait.
  if (button) button->SetIsEnable(true);
  if (!running) {
    OpenOutOfTermDialog();
    co_return;
  }
  const std::string url = TAVRO::Data::ServerSettingManager::GetUrl(document);
  // With no address from the server settings, the press ends here without a message.
  if (!url.empty()) TAVRO::Modal::ModalManager::OpenWebView(url, true);
}

void SceneTop::OnClickLanguage() {
  CRISoundManager::SE()->Play(kButtonCue);
  const auto language = Instantiate(m_ModalArray[kLanguageModal], m_Title->transform())
                            ->GetComponent<TAVRO::SceneTitle::ModalLanguage>();
  // The title's own labels come from code: with nothing to relabel them they would stay in the
  // old language beside dialogs in the new one, so they follow the choice by hand.
  language->OnChanged = {this, &SceneTop::SetButtonTexts};
  StartCoroutine(language->Open(true, false));
  language->SetNoneCamera();
}

void SceneTop::Tmp() {
  // True only in the frame the key goes down, so this must be called every frame to catch it.
  if (!Input::GetKeyDown(Key::L)) return;
  const auto dialog =
      Instantiate(m_ModalArray[kWebViewModal])->GetComponent<TAVRO::Modal::Modal_WebView_QN>();
  dialog->Init(TAVRO::Modal::Modal_WebView_QN::QuestionnairePageUrl(), kTestResultParam, false);
  // The dialog's Run calls this once it is told to close, so the sample record is written even
  // when the page has sent no answers.
  dialog->OnClose = {this, &SceneTop::WriteTestJson};
}

// Reported rather than thrown: the dialog closes after this, and must close whatever happens here.
void SceneTop::WriteTestJson() {
  const Data record{.m_Time = DateTime::Now().ToString(),
                    .m_ResultData = {kTestData1, kTestData2, kTestData3}};
  try {
    WriteFile(DataDir() / kTestJsonFile, ToJson(record) + '\n');
  } catch (const FileError& error) {
    ReportError(Format("[SceneTop.Tmp] {0}", error.what()));
  }
}

void SceneTop::AnimationPlay(const Ref<Animation>& anim, std::string name, Action<> onEnd) {
  StartCoroutine(_AnimationPlay(anim, std::move(name), std::move(onEnd)));
}

// Takes its arguments by value because the coroutine outlives the call that starts it, and
// references could dangle across the waits.
Step SceneTop::_AnimationPlay(Ref<Animation> anim, std::string name, Action<> onEnd) {
  // No animation means no callback: after PlayTitleIn the buttons would stay locked, so m_Anim has
  // to be set.
  if (!anim) co_return;
  anim->Play(name);
  while (anim && anim->IsPlaying(name)) co_await NextFrame();
  // Reached as well when the animation is destroyed while playing, since that also ends the loop.
  onEnd();
}

}  // namespace SceneTitle_QN
