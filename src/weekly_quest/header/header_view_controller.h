#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
class TitleBase;
}  // namespace TAVRO::Common::Header

namespace TAVRO::SceneWeekQuest::Header {

class WeekAp;

/// The weekly quest app's header: the home button and the paid-currency counter, the title bar
/// with its way back to the previous app, and the weekly AP counter. The map shows all of it;
/// the result hides the ways out.
class HeaderViewController : public UIBase {
 public:
  Action<> OnHome;
  Action<> OnPrevApp;

  void Init();
  /// Counts to the stored map's weekly AP.
  void UpdateWeekAp();
  void SetResult();
  void SetMap();
  /// The order and day dialogs hide the way back while they are open.
  void SetVisibleBackApp(bool flag);

  Ref<WeekAp> WeekApCounter() const { return weekAp; }

 protected:
  void Awake() override;

 private:
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  OptionalRef<Common::Header::TitleBase> titleBase;
  OptionalRef<WeekAp> weekAp;
  FIELDS(HeaderViewController, headerCommon, titleBase, weekAp)
};

/// Marks the header's object in the scene; it does nothing of its own.
class WeekQuestHeader : public UIBase {};

}  // namespace TAVRO::SceneWeekQuest::Header
