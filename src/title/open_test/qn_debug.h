#pragma once

#include "core/behaviour/singleton_base.h"

class ExitModal;
namespace TAVRO::Modal {
class LocalWebView;
}  // namespace TAVRO::Modal
namespace TAVRO::RhythmGame {
class Main;
}  // namespace TAVRO::RhythmGame

/// The staff's way out of a play back to the open test's title, on any scene after it: three
/// fingers on the left area, then one on the right held for a second.
class QNDebug : public SingletonBase<QNDebug> {
 public:
  static constexpr float cfTOUCH_TIME = 1.0f;
  static constexpr int ciLEFT_TOUCH_NUM = 3;
  static constexpr int ciRIGHT_TOUCH_NUM = 1;
  static constexpr const char* TITLE_SCENE = "SceneTitle_QN";

  /// Counts this frame's touches; true once the command has been held long enough.
  bool IsMenuOpenCommand();
  void OpenConfirm();
  Step LoadLevel();
  void GotoTitle();
  /// The point lies in the target's rectangle, in the target's own plane.
  static bool IsHit(const Ref<Transform>& target, Vec2 point);

  const Ref<ExitModal>& Modal() const { return m_modal; }

 protected:
  void AwakeChild() override;
  void Update() override;

 private:
  void OnSceneLoaded(Ref<Scene> scene, LoadSceneMode mode);
  void OnResult(bool decided);

  Ref<GameObject> m_exitModalPrefab;
  Ref<Transform> m_leftRect;
  Ref<Transform> m_righttRect;
  FIELDS(QNDebug, m_exitModalPrefab, m_leftRect, m_righttRect)

  float m_leftPressTime = 0;
  float m_pressTime = 0;
  int m_leftCount = 0;
  int m_rightCount = 0;
  Coroutine m_gotoTitle;
  Ref<ExitModal> m_modal;
  Ref<TAVRO::RhythmGame::Main> m_rhythmGameMain;
  Ref<TAVRO::Modal::LocalWebView> m_webViewObject;
};
