// Stand-ins for the apps that the home's tests open and close: screens with nothing in them, closed
// with the back key, which the tests' scenes name as their component.
#include "core/app/app_scene_base.h"

namespace HomeTestApps {

class PhoneApp : public TAVRO::SceneHome::AppSceneBase {
 public:
  std::string LocalizeLabel() const override { return "HOME_APP_PHONE"; }
  SceneId SceneID() const override { return SceneId::ScenePhone; }
  Step Prepare() override { co_return; }
};
COMPONENT(PhoneApp)

class CardsApp : public TAVRO::SceneHome::AppSceneBase {
 public:
  std::string LocalizeLabel() const override { return "HOME_APP_CARD"; }
  SceneId SceneID() const override { return SceneId::SceneContacts; }
  Step Prepare() override { co_return; }
};
COMPONENT(CardsApp)

}  // namespace HomeTestApps
