#pragma once

#include <string>

#include "core/prelude.h"
#include "core/util/object_pool.h"

namespace TAVRO::Common {
class SwipeScrollRect;
}

namespace TAVRO::SceneCardStory {

namespace Detail {
class CardDetail;
}

/// Plays the animated still of the detail bar that settles in the middle of a detail list: once a
/// bar has stayed there for half a second, the still playing before fades out and its bundle is
/// unloaded, then the new one loads. One still plays and one still bundle is loaded at a time; fast
/// scrolling loads nothing.
class StillManager : public Object {
 public:
  /// The band at the top of the list, under the header, that does not count as the middle.
  static constexpr float kHeaderBand = 159.55f;
  static constexpr float kSettleSeconds = 0.5f;

  /// Each frame from a detail page that drives stills, with the bars it has made.
  void UpdateStill(const Ref<Common::SwipeScrollRect>& scrollRect,
                   const OrbisUtil::ObjectPool<Detail::CardDetail>* pool);
  /// Forgets the bar in the middle, as a page is filled again.
  void Reset();
  void LoadStill(const Ref<Detail::CardDetail>& item);
  /// Stops a load on its way and unloads the still bundle.
  void Dispose();

  const std::string& CurrentCenterCardCode() const { return currentCenterCardCode; }
  const std::string& LoadedCardCode() const { return prevStillCardCode; }

 private:
  Step _LoadStill(Ref<Detail::CardDetail> item);

  float timer = 0;
  std::string currentCenterCardCode;
  Coroutine coLoad;
  OptionalRef<Detail::CardDetail> prevStillObj;
  std::string prevStillCardCode;
};

}  // namespace TAVRO::SceneCardStory
