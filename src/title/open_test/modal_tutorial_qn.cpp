/*
 * Pages through the rule pictures, lets the player choose a chart and tap layout, and starts the
 * rhythm game with them. After a play the same dialog serves as a menu that leads to the settings,
 * the rules or a questionnaire. Init prepares buttons, toggles and texts, while InitTabDisplay and
 * ShowPanel switch panels. The current panel, the page and whether there is result data together
 * decide where Return leads. The toggles write to a choice shared across the process, which
 * OnClickStart hands over before the fade and the scene load.
 */
#include "title/open_test/modal_tutorial_qn.h"

#include "content/bundles/manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/cue/cri_sound_manager.h"
#include "core/fade/fade_manager.h"
#include "core/ui/ui_base.h"
#include "data/save/user_data.h"
#include "engine/base/settings.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/raw_image.h"
#include "platform/identity/kov_plugin.h"
#include "rhythm_game/rhythm_game_option.h"
#include "title/open_test/modal_web_view_qn.h"
#include "title/open_test/open_test_status.h"

namespace SceneTitle_QN {

COMPONENT(SceneTitle_QN::Modal_Tutorial_QN)

namespace {

using TAVRO::Localize::LocalizeManager;

constexpr int kPageCue = 17;
constexpr int kToggleCue = 20;
constexpr int kStartCue = 21;
constexpr float kStartFadeSeconds = 0.5f;
constexpr const char* kRhythmGameScene = "SceneRhythmGame";
constexpr const char* kTitleScene = "SceneTitle_QN";
constexpr const char* kQuestionnaireSetting = "questionnaire_url";
constexpr const char* kJapaneseQuestionnaireSetting = "questionnaire_url_ja";

/// The choice of chart and tap layout lasts for the process: the next dialog starts with it.
struct OpenTestChoice {
  int m_CurrentDifficulty = ToInt(Modal_Tutorial_QN::E_Difficulty::Normal);
  int m_CurrentTapType = ToInt(Modal_Tutorial_QN::E_TapType::LeftRight);
};

OpenTestChoice& Choice() { return Global<OpenTestChoice>(); }

// Each label is found by its enum value, so the order of the entries does not matter, but each
// value must have a place in m_TextDetail.
constexpr std::pair<Modal_Tutorial_QN::E_TextDetail, const char*> kTextKeys[] = {
    {Modal_Tutorial_QN::E_TextDetail::Title, "OPENTEST_SETTING_TITLE"},
    {Modal_Tutorial_QN::E_TextDetail::Title_Sub1, "OPENTEST_DIFFICULTY_TITLE"},
    {Modal_Tutorial_QN::E_TextDetail::Title_Sub2, "OPENTEST_TOUCH_TYPE_TITLE"},
    {Modal_Tutorial_QN::E_TextDetail::Difficulty1, "OPENTEST_DIFFICULTY_NORMAL_BOSS"},
    {Modal_Tutorial_QN::E_TextDetail::Difficulty2, "OPENTEST_DIFFICULTY_NORMAL_BIGBOSS"},
    {Modal_Tutorial_QN::E_TextDetail::Difficulty3, "OPENTEST_DIFFICULTY_HARD_BOSS"},
    {Modal_Tutorial_QN::E_TextDetail::Difficulty4, "OPENTEST_DIFFICULTY_HARD_BIGBOSS"},
    {Modal_Tutorial_QN::E_TextDetail::Difficulty5, "OPENTEST_DIFFICULTY_VERYHARD_BIGBOSS"},
    {Modal_Tutorial_QN::E_TextDetail::TapType1, "OPENTEST_TOUCH_TYPE_LR"},
    {Modal_Tutorial_QN::E_TextDetail::TapType2, "OPENTEST_TOUCH_TYPE_UD"},
};

}  // namespace

void Modal_Tutorial_QN::OnEnable() {
  // The earlier setting is kept and put back in OnDisable, so a screen that already had
  // multi-touch off does not get it turned on by this dialog.
  tempMultiTap = Input::multiTouchEnabled();
  Input::SetMultiTouchEnabled(false);
}

void Modal_Tutorial_QN::OnDisable() { Input::SetMultiTouchEnabled(tempMultiTap); }

void Modal_Tutorial_QN::Init() {
  // The dialog stays hidden until its labels, toggles and first page are set, and is shown by the
  // last line of this method.
  gameObject()->SetActive(false);
  const auto initButton = [this](E_ButtonName name, const char* key, Action<> action) {
    ButtonOf(name)->Init(LocalizeManager::Get(key), std::move(action));
    // The handlers of these three buttons play their own cues, so the button gets no sound effect
    // that would play on top.
    ButtonOf(name)->seId = TAVRO::Util::Sound::SeId::Invalid;
  };
  initButton(E_ButtonName::Return, "OPENTEST_RULE_BACK",
             {this, [this] { StartCoroutine(OnClickReturn()); }});
  initButton(E_ButtonName::Next, "OPENTEST_RULE_NEXT", {this, &Modal_Tutorial_QN::OnClickNext});
  initButton(E_ButtonName::Start, "OPENTEST_RULE_START", {this, &Modal_Tutorial_QN::OnClickStart});
  const std::pair<E_WindowButton, const char*> windowKeys[] = {
      {E_WindowButton::DifficultySelect, "OPENTEST_RESULT_SELECT_DIFFICULTY"},
      {E_WindowButton::Tutorial, "OPENTEST_RESULT_SELECT_RULE"},
      {E_WindowButton::Questionnaire, "OPENTEST_RESULT_SELECT_QUESTIONNAIRE"}};
  for (const auto& [type, key] : windowKeys) {
    m_WindowButoonArray[ToInt(type)]->Init(
        LocalizeManager::Get(key), {this, [this, type] { StartCoroutine(OnClickWindow(type)); }});
  }
  for (int i = m_DifficultyArray.size() - 1; i >= 0; --i) {
    // The toggle is set without notice and before its listener is added, so restoring a choice
    // plays no cue. The listener captures i by value and so keeps its own index.
    m_DifficultyArray[i]->SetIsOnWithoutNotify(i == Choice().m_CurrentDifficulty);
    m_DifficultyArray[i]->onValueChanged.AddListener(
        {this, [this, i](bool isOn) { ChangeDifficultyToggleValue(isOn, i); }});
  }
  for (int i = m_TapTypeArray.size() - 1; i >= 0; --i) {
    m_TapTypeArray[i]->SetIsOnWithoutNotify(i == Choice().m_CurrentTapType);
    m_TapTypeArray[i]->onValueChanged.AddListener(
        {this, [this, i](bool isOn) { ChangeTapTypeToggleValue(isOn, i); }});
  }
  for (const auto& [detail, key] : kTextKeys)
    UIBase::SetText(m_TextDetail[ToInt(detail)], LocalizeManager::Get(key));
  // Pages count from 1, while the picture array counts from 0.
  m_CurrentPage = 1;
  UpdateTutorialPage();
  // Without rule pictures in the player's language, the settings panel takes the place of the
  // rules. The menu after a play needs no pictures and stays as it is.
  if (ImageArray().empty() && m_CurrentDisplay != E_Display::WindowSelect) {
    m_DisplayArray[ToInt(E_Display::Tutorial)]->SetActive(false);
    m_DisplayArray[ToInt(E_Display::DifficultySelect)]->SetActive(true);
  }
  gameObject()->SetActive(true);
}

const Array<Ref<Texture>>& Modal_Tutorial_QN::ImageArray() const {
  return TAVRO::Data::IsSystemLanguageJapanese() ? m_JapaneseImageArray : m_EnglishImageArray;
}

std::string Modal_Tutorial_QN::URL() {
  return Settings::Get(TAVRO::Data::IsSystemLanguageJapanese() ? kJapaneseQuestionnaireSetting
                                                               : kQuestionnaireSetting);
}

void Modal_Tutorial_QN::UpdateTutorialPage() {
  // With no pictures even page 1 would read outside the array. Otherwise page 3 of 5 shows "3/5"
  // and takes the picture at index 2.
  if (ImageArray().empty()) return;
  UIBase::SetText(m_Page, Format("{0}/{1}", m_CurrentPage, PageCount()));
  m_TutorialImage->texture = ImageArray()[m_CurrentPage - 1];
}

void Modal_Tutorial_QN::ShowPanel(E_Display display, int page) {
  m_CurrentDisplay = display;
  for (int i = 0; i < m_DisplayArray.size(); ++i) m_DisplayArray[i]->SetActive(i == ToInt(display));
  // The page is kept even while the settings panel hides the rules, because Return from the
  // settings goes back to this page.
  m_CurrentPage = page;
  UpdateTutorialPage();
  // The menu after a play hides the button row, so it has to be turned on again here. Next shows
  // only on the rules and Start only off them.
  m_ButtonLayout->SetActive(true);
  const bool onRules = display == E_Display::Tutorial;
  ButtonOf(E_ButtonName::Next)->gameObject()->SetActive(onRules);
  ButtonOf(E_ButtonName::Start)->gameObject()->SetActive(!onRules);
}

void Modal_Tutorial_QN::InitTabDisplay(E_Display display) {
  m_CurrentDisplay = display;
  switch (display) {
    case E_Display::WindowSelect:
      for (int i = 0; i < m_DisplayArray.size(); ++i)
        m_DisplayArray[i]->SetActive(i == ToInt(E_Display::WindowSelect));
      m_ButtonLayout->SetActive(false);
      break;
    case E_Display::DifficultySelect:
      // Opens the settings as if the rules had been read to the end, so Return leads to the last
      // rule page.
      ShowPanel(display, PageCount());
      break;
    case E_Display::Tutorial:
      ShowPanel(display, 1);
      break;
  }
}

void Modal_Tutorial_QN::OnClickNext() {
  CRISoundManager::SE()->Play(kPageCue);
  // With 3 pages, two presses go from 1 to 3; the third finds no further page and opens the
  // settings, with the page still at 3.
  if (m_CurrentPage < PageCount()) {
    ++m_CurrentPage;
    UpdateTutorialPage();
    return;
  }
  ShowPanel(E_Display::DifficultySelect, m_CurrentPage);
}

Step Modal_Tutorial_QN::OnClickReturn() {
  CRISoundManager::SE()->Play(kPageCue);
  if (m_CurrentDisplay == E_Display::DifficultySelect) {
    // Result data exists only after a play: then Return leads to the menu, otherwise to the rule
    // page that was last in force.
    if (m_ResultData.empty()) {
      // The rules become the panel in force: left at the settings, every later Return would only
      // show the rules again, and the player could neither page back nor leave the dialog.
      ShowPanel(E_Display::Tutorial, m_CurrentPage);
    } else {
      InitTabDisplay(E_Display::WindowSelect);
    }
    co_return;
  }
  // Within the rules Return goes back one page at a time; only page 1 reaches the steps below.
  if (m_CurrentPage > 1) {
    --m_CurrentPage;
    UpdateTutorialPage();
    co_return;
  }
  if (!m_ResultData.empty()) {
    InitTabDisplay(E_Display::WindowSelect);
    co_return;
  }
  // Page 1 without a play leaves the dialog. The title is loaded only when another scene is
  // active, so a dialog opened on the title does not reload it.
  if (const Ref<Scene> active = Scenes::Active(); !active || active->name() != kTitleScene) {
    co_await Scenes::Load(kTitleScene);
  }
  // The owner is told before the object is destroyed.
  m_onCloseEvent();
  Destroy(gameObject());
}

Step Modal_Tutorial_QN::OnClickWindow(E_WindowButton d_Type) {
  // The status check takes time, and a second tap during it would run the choice twice. The flag
  // is released right after the check, so every button works again whatever the answer.
  if (m_IsWindowButton) co_return;
  m_IsWindowButton = true;
  const bool running = co_await CheckOpenTestStatus();
  m_IsWindowButton = false;
  // Once the test is no longer running, no choice is carried out and the menu stays on show behind
  // the notice.
  if (!running) {
    OpenOutOfTermDialog();
    co_return;
  }
  switch (d_Type) {
    case E_WindowButton::Questionnaire:
      // The address is a setting of the deployment and ships empty: the device id alone is no
      // address, the browser would show nothing and the answers would be lost. Without one the
      // game's own page asks instead.
      if (const std::string address = URL(); !address.empty()) {
        // The two parts are joined with nothing between them, so the setting has to end exactly
        // where the id belongs, for example after an equals sign.
        Application::OpenUrl(address + OrbisUtil::Pf::KovPlugin::UUID());
      } else {
        co_await ShowWebviewAsync(m_ResultData);
      }
      break;
    case E_WindowButton::Tutorial:
      ShowPanel(E_Display::Tutorial, 1);
      break;
    case E_WindowButton::DifficultySelect:
      ShowPanel(E_Display::DifficultySelect, PageCount());
      break;
  }
}

void Modal_Tutorial_QN::ChangeDifficultyToggleValue(bool isOn, int value) {
  // Moving the choice from toggle 0 to toggle 2 can report both the one going off and the one
  // going on; only the latter stores its 2 and plays the cue.
  if (!isOn) return;
  CRISoundManager::SE()->Play(kToggleCue);
  Choice().m_CurrentDifficulty = value;
}

void Modal_Tutorial_QN::ChangeTapTypeToggleValue(bool isOn, int value) {
  if (!isOn) return;
  CRISoundManager::SE()->Play(kToggleCue);
  Choice().m_CurrentTapType = value;
}

void Modal_Tutorial_QN::OnClickStart() {
  CRISoundManager::SE()->Play(kStartCue);
  // The options are handed over before the fade starts, so they are in place by the time the
  // game's scene loads.
  TAVRO::RhythmGame::RhythmGameOption::SetOptionForOpenTest(Choice().m_CurrentDifficulty,
                                                            Choice().m_CurrentTapType);
  FadeManager::SetColor(Color::Black());
  // A fade that already covers the screen refuses a second one and drops its end action: the game
  // would then never start.
  if (!FadeManager::FadeOut(kStartFadeSeconds, {this, &Modal_Tutorial_QN::OnFinished}))
    OnFinished();
}

// The fade takes a plain action, so this starts the coroutine for it; OnClickStart also calls it
// directly when the fade is refused.
void Modal_Tutorial_QN::OnFinished() { StartCoroutine(LoadScene()); }

// The stages' charts are content: a run that came here without the game's own start has no list of
// the content's bundles yet.
Step Modal_Tutorial_QN::LoadScene() {
  // The list has to be there before the scene loads, so a missing one is waited for; one already
  // present is not fetched again.
  if (!AssetBundles::Manager::IsExistManifest()) co_await AssetBundles::Manager::DownloadManifest();
  co_await Scenes::Load(kRhythmGameScene);
}

Step Modal_Tutorial_QN::ShowWebviewAsync(std::string sendLogStr) {
  const Ref<TAVRO::Modal::Modal_WebView_QN> dialog = TAVRO::Modal::Modal_WebView_QN::Create();
  // Without a dialog this ends at once. Otherwise the loop below waits frame by frame until the
  // dialog is destroyed and its reference turns empty.
  if (!dialog) co_return;
  dialog->Init(TAVRO::Modal::Modal_WebView_QN::QuestionnairePageUrl(), std::move(sendLogStr),
               false);
  while (dialog) co_await NextFrame();
}

}  // namespace SceneTitle_QN
