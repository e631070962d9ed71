#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
class TitleBase;
}  // namespace TAVRO::Common::Header

namespace TAVRO::SceneCardStory {

/// The app's header: the title bar, the paid currency and the home button, on the top list (back
/// to the previous app), during the first-run lesson (nothing to leave by) and on a detail (back
/// to the list).
class HeaderViewController : public UIBase {
 public:
  /// The phone's frame is drawn with the screen.
  void SetPhone();
  void SetTop();
  void SetTopTutorial();
  void SetDetail(Action<> onBack);
  /// The back button of a detail, which the first-run lesson points at.
  Ref<Transform> TransBackScreen() const { return transBackScreen; }

  Action<> OnHome;
  Action<> OnPrevApp;

 protected:
  void Awake() override;

 private:
  Ref<Common::Header::HeaderCommon> headerCommon;
  Ref<Common::Header::TitleBase> title;
  Ref<Transform> transBackScreen;
  FIELDS(HeaderViewController, headerCommon, title, transBackScreen)
};

}  // namespace TAVRO::SceneCardStory
