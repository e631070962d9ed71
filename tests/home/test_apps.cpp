// Stand-ins for the apps that the home's tests open and close: screens with nothing in them, closed
// with the back key, which the tests' scenes name as their component. Like the apps they stand
// for, they offer the quick-launch bar.
#include "core/app/app_scene_base.h"
#include "home/entry.h"

namespace HomeTestApps {

class PhoneApp : public TAVRO::SceneHome::AppSceneBase {
 public:
  std::string LocalizeLabel() const override { return "HOME_APP_PHONE"; }
  SceneId SceneID() const override { return SceneId::ScenePhone; }
  Step Prepare() override {
    TAVRO::Home::SetLauncherEnable(true);
    co_return;
  }
};
COMPONENT(PhoneApp)

class CardsApp : public TAVRO::SceneHome::AppSceneBase {
 public:
  std::string LocalizeLabel() const override { return "HOME_APP_CARD"; }
  SceneId SceneID() const override { return SceneId::SceneContacts; }
  Step Prepare() override {
    TAVRO::Home::SetLauncherEnable(true);
    co_return;
  }
};
COMPONENT(CardsApp)

}  // namespace HomeTestApps
