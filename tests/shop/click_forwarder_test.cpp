// The shop's click forwarder on a picture that is no button.
#include <gtest/gtest.h>

#include "shop/ui/pointer_click_handler.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Shop::UI::PointerClickHandler;

class ClickForwarderTest : public EngineTest {
 protected:
  Ref<PointerClickHandler> Picture() {
    const Ref<GameObject> shown = ShowXml(R"(<Panel name="Shown" anchor="fill">
  <Panel name="Picture" size="300 200" color="@rose"><Shop.UI.PointerClickHandler/></Panel>
</Panel>)");
    return shown->GetComponentInChildren<PointerClickHandler>();
  }
};

TEST_F(ClickForwarderTest, AClickOnThePictureRunsItsActionWithWhereItWasAndNoneDoesNothing) {
  const Ref<PointerClickHandler> picture = Picture();
  driver.Tap("Picture");  // nothing set yet: the click is taken and dropped

  std::vector<Vec2> clicks;
  picture->onClick = {picture.get(),
                      [&clicks](const PointerEventData& data) { clicks.push_back(data.position); }};
  const Vec2 where = driver.Locate("Picture");
  driver.TapAt(where);
  driver.Drag("Picture", Vec2(400, 0));  // lifted beside the picture: no click
  EXPECT_EQ(clicks, std::vector{where});
}

}  // namespace
