/*
 * Relays a video request to the adapter and copies its result into a second flag, the one that
 * Manager's callers read.
 */
#include "platform/analytics/placement_manager.h"

namespace TAVRO::Util::Ad::Placement {

namespace {

struct Outcome {
  bool front = false;
  bool adapter = false;
};

}  // namespace

void AppLovinManager::Init(Action<>) {}

Step AppLovinManager::Show(Kind) {
  SetLastContentSucceed(true);
  co_return;
}

bool AppLovinManager::IsLastContentSucceed() { return Global<Outcome>().adapter; }

void AppLovinManager::SetLastContentSucceed(bool succeeded) {
  Global<Outcome>().adapter = succeeded;
}

Step Manager::Show(Kind kind) {
  Global<Outcome>().front = false;
  // Cleared before the wait, so an earlier video's success cannot pass for this one's.
  AppLovinManager::SetLastContentSucceed(false);
  co_await AppLovinManager::Show(kind);
  Global<Outcome>().front = AppLovinManager::IsLastContentSucceed();
}

bool Manager::IsLastContentSucceed() { return Global<Outcome>().front; }

}  // namespace TAVRO::Util::Ad::Placement
