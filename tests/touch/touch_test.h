#pragma once

#include <string>
#include <vector>

#include "core/scene/scene_manager.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/profile.h"
#include "net/api/suggestion.h"
#include "tests/home/home_test.h"
#include "tests/touch/touch_parts.h"
#include "touch/scene/scene_touch.h"
#include "touch/sequence/sequence_manager.h"
#include "touch/system/touch_system.h"
#include "touch/ui/touch_ui.h"

/// A visit of the touch scene, entered from the home by its icon and played by taps.
class TouchTest : public HomeTest {
 protected:
  using SceneManager = OrbisUtil::Scene::SceneManager;
  using SequenceType = TAVRO::SceneTouch::Sequence::SequenceType;
  using Touch = TAVRO::Network::Api::SuggestionTouch;

  /// Aurend's drop-by visit, from the home.
  static constexpr int kDropBy = 201;
  static constexpr int kAurend = 1;
  static constexpr int kNocta = 1;
  static constexpr int kMoonBun = 20;
  static constexpr int kStarCandy = 23;

  void OfferVisit(int suggestionId) {
    OnServer([suggestionId](devserver::Call& call) {
      call.Get<devserver::PlaySaves>().startSuggestionId = suggestionId;
    });
  }

  /// Until the visit's greeting waits for its tap. The player holds `counts` of items (id, count).
  void EnterVisit(int suggestionId = kDropBy, std::vector<std::pair<int, int>> counts = {}) {
    ReachTitle();
    OfferVisit(suggestionId);
    for (const auto& [itemId, count] : counts) SetServerCount(itemId, count);
    driver.Tap("GameStart");
    WaitForHome();
    driver.Tap("SkinshipIcon/Standing");
    driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneTouch); }, "the visit");
  }

  /// Past the greeting, to the first action.
  void EnterFirstAction(std::vector<std::pair<int, int>> counts) {
    EnterVisit(kDropBy, std::move(counts));
    ReadLines();
    WaitForState(SequenceType::MAIN);
  }

  /// From the greeting, three moments let pass and the present's line, up to the present's toast.
  void PlayToThePresent() {
    ReadLines();
    for (int action = 0; action < 3; ++action) {
      WaitForState(SequenceType::MAIN);
      driver.Tap("IgnoreButton/Ignore");
      ReadLines();
    }
    driver.WaitFor(ByText("Something in return."));
    ReadLines();
  }

  static int State() {
    const auto root = TAVRO::SceneTouch::SceneTouch::Instance();
    return root && root->SeqMng() ? root->SeqMng()->CurrentSequence : -1;
  }

  void WaitForState(SequenceType state) {
    driver.WaitUntil(
        [state] {
          return State() == static_cast<int>(state) &&
                 !TAVRO::Common::Loading::LoadingManager::IsViewSimple();
        },
        "the visit's state " + std::to_string(static_cast<int>(state)));
  }

  /// Taps through the lines now typed in the speech window, page by page, until it has closed.
  void ReadLines() {
    driver.WaitFor("MessageBox/EndMark");
    driver.WaitUntil(
        [this] {
          if (!driver.IsVisible("MessageBox/Frame")) return true;
          if (driver.IsVisible("MessageBox/EndMark")) driver.TapAt({960, 1000});
          return false;
        },
        "the speech window to close");
  }

  Vec2 PartOnScreen(std::string_view tag) { return TouchParts::OnScreen(tag); }

  void TapPart(std::string_view tag) { driver.TapAt(PartOnScreen(tag)); }

  /// Lifts the first item of the strip with a sideways drag and lets go at `drop`.
  void CarryFirstItemTo(Vec2 drop) {
    TouchParts::CarryItemTo(driver, driver.Locate("ItemSlot/ItemS"), drop);
  }

  void RubPart(std::string_view tag) { TouchParts::Rub(driver, PartOnScreen(tag)); }

  /// The touch reports the server has had, in order.
  std::vector<Touch::PostData> Touches() {
    WaitForNetwork();
    std::vector<Touch::PostData> bodies;
    for (const auto& sent : server.received(Touch::kPath))
      bodies.push_back(*FromJson<Touch::PostData>(sent.json));
    return bodies;
  }

  devserver::PlaySaves ServerSaves() {
    devserver::PlaySaves saves;
    OnServer([&saves](devserver::Call& call) { saves = call.Get<devserver::PlaySaves>(); });
    return saves;
  }

  int ServerBond(int characterId) {
    int points = 0;
    OnServer(
        [&](devserver::Call& call) { points = call.Get<devserver::Bonds>().Points(characterId); });
    return points;
  }
};
