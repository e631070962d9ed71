/*
 * Watches the touches of each frame for a held gesture, then stops the play and asks whether to
 * leave for the title. Update drives the timers in IsMenuOpenCommand, OpenConfirm freezes time and
 * hides the page, and OnResult either undoes that or starts LoadLevel. The object persists across
 * scenes, so the play to pause is looked up again on every scene load.
 */
#include "title/open_test/qn_debug.h"

#include "core/fade/fade_manager.h"
#include "core/ui/blur/camera_blur.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/screen_space.h"
#include "rhythm_game/main/main.h"
#include "title/open_test/exit_modal.h"
#include "title/open_test/qn_extention.h"
#include "title/open_test/web/local_web_view.h"

COMPONENT(QNDebug)

namespace {

constexpr float kExitFadeSeconds = 0.5f;

template <class T>
Ref<T> FindInLoadedScenes() {
  for (const Ref<GameObject>& root : Scenes::AllRoots()) {
    if (const Ref<T> found = root->GetComponentInChildren<T>()) return found;
  }
  return nullptr;
}

}  // namespace

void QNDebug::AwakeChild() {
  Scenes::MakePersistent(gameObject());
  Scenes::sceneLoaded().AddListener({this, &QNDebug::OnSceneLoaded});
}

void QNDebug::OnSceneLoaded(Ref<Scene> scene, LoadSceneMode) {
  // Cleared first, so a scene without a Main leaves no reference to the play of the scene before.
  m_rhythmGameMain = nullptr;
  for (const Ref<GameObject>& root : scene->GetRootGameObjects()) {
    if (const auto main = root->GetComponentInChildren<TAVRO::RhythmGame::Main>()) {
      m_rhythmGameMain = main;
      break;
    }
  }
}

void QNDebug::Update() {
  if ((m_modal && m_modal->gameObject()->activeSelf()) || m_gotoTitle.IsRunning()) return;
  if (IsMenuOpenCommand()) OpenConfirm();
}

bool QNDebug::IsMenuOpenCommand() {
  m_leftCount = 0;
  m_rightCount = 0;
  for (const Touch& touch : Input::touches()) {
    // A touch inside both areas counts for the left one only.
    if (QNExtention::Contains(m_leftRect, touch.position)) {
      ++m_leftCount;
    } else if (QNExtention::Contains(m_righttRect, touch.position)) {
      ++m_rightCount;
    }
  }
  // The count must match exactly: a fourth finger on the left resets the timer just as lifting one
  // does.
  m_leftPressTime = m_leftCount == ciLEFT_TOUCH_NUM ? m_leftPressTime + Time::deltaTime() : 0;
  if (m_rightCount != ciRIGHT_TOUCH_NUM) {
    m_pressTime = 0;
    return false;
  }
  // With the left fingers down 0.2 s earlier, the timers reach 1.2 and 1.0 and the command fires.
  // If all four land in one frame the timers stay equal, and the strict comparison below refuses.
  m_pressTime += Time::deltaTime();
  // The three left fingers must have been down before the right one.
  return m_pressTime >= cfTOUCH_TIME && m_leftPressTime > m_pressTime;
}

// The play stands still behind the question, and the page, drawn above every dialog, steps aside.
void QNDebug::OpenConfirm() {
  m_webViewObject = FindInLoadedScenes<TAVRO::Modal::LocalWebView>();
  const Ref<Scene> active = Scenes::Active();
  // Leaves before time is stopped, since no question would follow to start it again.
  if (m_gotoTitle.IsRunning() || (active && active->name() == TITLE_SCENE)) return;
  Time::SetTimeScale(0);
  if (m_rhythmGameMain) m_rhythmGameMain->ForcePause();
  if (m_webViewObject) m_webViewObject->SetVisibility(false);
  if (!m_modal) m_modal = Instantiate(m_exitModalPrefab, transform())->GetComponent<ExitModal>();
  m_modal->Open({this, &QNDebug::OnResult});
}

void QNDebug::OnResult(bool decided) {
  if (decided) {
    GotoTitle();
    return;
  }
  Time::SetTimeScale(1);
  if (m_rhythmGameMain) m_rhythmGameMain->ForceResume();
  if (m_webViewObject) m_webViewObject->SetVisibility(true);
}

void QNDebug::GotoTitle() { m_gotoTitle = StartCoroutine(LoadLevel()); }

Step QNDebug::LoadLevel() {
  // OpenConfirm set the scale to 0, and the decided branch of OnResult leaves restoring it to this
  // line.
  Time::SetTimeScale(1);
  FadeManager::FadeOut(kExitFadeSeconds);
  while (FadeManager::IsExec()) co_await NextFrame();
  if (CameraBlur::IsInstance()) CameraBlur::Instance()->SetDisable(false, false);
  co_await Scenes::Load(TITLE_SCENE);
  m_gotoTitle = {};
}

bool QNDebug::IsHit(const Ref<Transform>& target, Vec2 point) {
  return ContainsScreenPoint(*target, point);
}
