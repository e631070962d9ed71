#include "engine/physics/collider_2d.h"
#include "tests/engine/core/probe.h"

namespace {

/// Logs each trigger with where the other collider's object stood from its own.
class HitBox : public Component, public TriggerListener {
  void OnTriggerEnter2D(const Ref<Collider2D>& other) override { Log("enter", other); }
  void OnTriggerStay2D(const Ref<Collider2D>& other) override { Log("stay", other); }
  void OnTriggerExit2D(const Ref<Collider2D>& other) override { Log("exit", other); }
  void Log(std::string_view event, const Ref<Collider2D>& other) {
    const float x = transform()->InverseTransformPoint(other->transform()->position()).x;
    ProbeLog::Add(fmt::format("{}:{}@{}", event, other->name(), std::round(x)));
  }
};
COMPONENT(HitBox)

/// Moves its object left by 50 in every frame, as the note manager moves notes.
class Slide : public Component {
  void Update() override { transform()->anchoredPosition.x -= 50; }
};
COMPONENT(Slide)

using TriggersTest = EngineTest;

TEST_F(TriggersTest, TriggersFollowRectanglesThatMoveEveryFrame) {
  // The note fills a lane that slides; a 40-wide note meets the 100-wide runner within 70 of it.
  ShowXml(R"(<Panel anchor="fill">
      <Panel name="Runner" size="100 100"><Collider2D/><HitBox/></Panel>
      <Panel name="Lane" pos="200 0" size="0 0"><Slide/>
        <Panel name="Note" anchor="fill" margin="-20"><Collider2D/></Panel>
      </Panel>
    </Panel>)");
  driver.Frames(6);
  EXPECT_EQ(ProbeLog::Take(), "enter:Note@50 stay:Note@0 stay:Note@-50 exit:Note@-100");
}

}  // namespace
