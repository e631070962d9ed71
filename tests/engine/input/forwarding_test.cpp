/*
 * Tests two ways in which a scrolling view passes input on to others. One list scrolls itself and
 * also repeats its taps and drags to targets named in the layout, while a strip decides at the
 * start of a drag whether to keep it or to give it to the handlers around it. The tests show a
 * layout, tap and drag by the names in it, and then look at the log and at how far the contents
 * moved.
 */
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "tests/engine/core/probe.h"

namespace {

/// A list that lets taps and drags through to controls under it, as a comment list does.
class RelayScrollRect : public ScrollRect, public PointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData& data) override {
    if (data.dragging) return;  // A drag that ends on the list is no tap.
    for (const Ref<Button>& button : buttonTargets) {
      // The click goes straight to the button's object, wherever on the screen the button lies.
      SendEvent(button->gameObject(), &PointerClickHandler::OnPointerClick, data);
    }
  }
  void OnBeginDrag(const PointerEventData& data) override {
    ScrollRect::OnBeginDrag(data);
    // The trigger's handlers are called directly, after the list's own scrolling has been served.
    // The same holds for the two methods below, so a relay hears the whole drag in order.
    for (const Ref<EventTrigger>& relay : relays) relay->OnBeginDrag(data);
  }
  void OnDrag(const PointerEventData& data) override {
    ScrollRect::OnDrag(data);
    for (const Ref<EventTrigger>& relay : relays) relay->OnDrag(data);
  }
  void OnEndDrag(const PointerEventData& data) override {
    ScrollRect::OnEndDrag(data);
    for (const Ref<EventTrigger>& relay : relays) relay->OnEndDrag(data);
  }

  std::vector<Ref<Button>> buttonTargets;
  std::vector<Ref<EventTrigger>> relays;
  // Lets the layout fill these members through attributes of the same names, as
  // buttonTargets="#hidden" does in the test below.
  FIELDS(RelayScrollRect, buttonTargets, relays)
};
COMPONENT(RelayScrollRect)

/// A strip that hands drags across its own direction to every drag handler around it.
class RouteScrollRect : public ScrollRect {
 public:
  void OnBeginDrag(const PointerEventData& data) override {
    const Vec2 moved = glm::abs(data.position - data.pressPosition);
    // The larger part of the movement decides, and a tie stays with the strip. For a strip that
    // scrolls only horizontally, a drag by (0, 120) gives 120 > 0 on the closed axis and is handed
    // out, while (-300, 0) lies along the open axis and is kept.
    routesOut_ = (!horizontal && moved.x > moved.y) || (!vertical && moved.y > moved.x);
    if (!routesOut_) return ScrollRect::OnBeginDrag(data);
    // The search begins at the parent. Begun at the strip itself, it would find this very handler,
    // and the event would come back here. The strip therefore needs a parent.
    outer_ = HandlersInParents<DragHandler>(transform()->parent()->gameObject());
    SendEventToEach(outer_, &DragHandler::OnBeginDrag, data);
  }
  void OnDrag(const PointerEventData& data) override {
    // The choice made in OnBeginDrag holds for the whole drag, even if the pointer later turns the
    // other way, so a handler that got the begin also gets the end.
    if (!routesOut_) return ScrollRect::OnDrag(data);
    SendEventToEach(outer_, &DragHandler::OnDrag, data);
  }
  void OnEndDrag(const PointerEventData& data) override {
    // Clears the choice as it reads it, so that the next drag starts undecided.
    if (std::exchange(routesOut_, false))
      return SendEventToEach(outer_, &DragHandler::OnEndDrag, data);
    ScrollRect::OnEndDrag(data);
  }

 private:
  // The handlers found when the drag began; read only while routesOut_ is true.
  std::vector<Ref<Component>> outer_;
  bool routesOut_ = false;
};
COMPONENT(RouteScrollRect)

using ForwardingTest = EngineTest;

TEST_F(ForwardingTest, AListHandsItsTapsToButtonsAndItsDragsToATriggerFedByHand) {
  ShowXml(R"(<Panel anchor="fill">
      <Button id="hidden" name="Hidden" pos="-600 0" size="200 200" color="@violet"/>
      <EventTrigger id="pager" name="Pager" pos="600 0" size="200 200" style="hit-area"/>
      <RelayScrollRect name="List" size="400 600" style="hit-area" content="#content"
                       buttonTargets="#hidden" relays="#pager">
        <Panel id="content" name="Content" anchor="fill-top" size="0 1200"/>
      </RelayScrollRect>
    </Panel>)");
  // The button spans x -700 to -500 and the list -200 to 200, so a tap on the list can reach the
  // button only by being passed on.
  Find<Button>("Hidden")->onClick.AddListener([] { ProbeLog::Add("hidden:click"); });
  const Ref<EventTrigger> pager = Find<EventTrigger>("Pager");
  pager->onBeginDrag = [](const PointerEventData&) { ProbeLog::Add("pager:begin"); };
  pager->onEndDrag = [](const PointerEventData& data) {
    ProbeLog::Add(fmt::format("pager:end {}", data.position.y - data.pressPosition.y));
  };

  driver.Tap("List");
  EXPECT_EQ(ProbeLog::Take(), "hidden:click");
  const float top = Find<Transform>("Content")->anchoredPosition.y;
  driver.Drag("List", {0, 300});
  EXPECT_GT(Find<Transform>("Content")->anchoredPosition.y, top + 200) << "the list scrolls too";
  // There is no second "hidden:click": a drag that ends on the list does not count as a tap.
  EXPECT_EQ(ProbeLog::Take(), "pager:begin pager:end 300");
}

TEST_F(ForwardingTest, AStripHandsDragsAcrossItToTheViewsAroundIt) {
  ShowXml(
      R"(<ScrollRect name="Page" size="600 600" style="hit-area" content="#page" inertia="false">
      <Panel id="page" name="PageContent" anchor="fill-top" size="0 1800">
        <RouteScrollRect name="Strip" anchor="fill-top" size="0 300" style="hit-area"
                         content="#strip" horizontal="true" vertical="false" movementType="Clamped">
          <Panel id="strip" name="StripContent" anchor="fill-left" pivot="0 0.5" size="1800 0"/>
        </RouteScrollRect>
      </Panel>
    </ScrollRect>)");
  const Ref<Transform> page = Find<Transform>("PageContent");
  const Ref<Transform> strip = Find<Transform>("StripContent");
  const Vec2 pageAt = page->anchoredPosition, stripAt = strip->anchoredPosition;
  driver.Drag("Strip", {0, 120});
  EXPECT_GT(page->anchoredPosition.y, pageAt.y + 60);
  EXPECT_EQ(strip->anchoredPosition, stripAt);

  // Gives the page time to come to rest, so that the exact comparison at the end sees only what
  // the second drag does.
  driver.Seconds(3);
  const Vec2 pageNow = page->anchoredPosition;
  driver.Drag("Strip", {-300, 0});
  EXPECT_LT(strip->anchoredPosition.x, stripAt.x - 100);
  EXPECT_EQ(page->anchoredPosition, pageNow);
}

}  // namespace
