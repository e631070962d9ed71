#include "card_story/still/still_manager.h"

#include <cmath>
#include <limits>

#include "card_story/detail/card_detail.h"
#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "content/still/still_util.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "ui_common/tabs/swipe_scroll_rect.h"

namespace TAVRO::SceneCardStory {
namespace {

constexpr int kStillImageNo = 0;

/// A still bundle still on its way when its load was stopped: the request runs on and opens it,
/// so it is unloaded as soon as it is open.
Step UnloadOnArrival(std::string code) {
  co_await Util::Still::StillUtil::LoadStillAssetBundle(code, kStillImageNo, "");
  Util::Still::StillUtil::UnloadStillData(code, kStillImageNo);
}

}  // namespace

void StillManager::UpdateStill(const Ref<Common::SwipeScrollRect>& scrollRect,
                               const OrbisUtil::ObjectPool<Detail::CardDetail>* pool) {
  if (!TAVRO::Data::SaveData::Instance().userData.IsStillOn()) return;
  if (!scrollRect || !scrollRect->content || !scrollRect->viewport || !pool) return;
  // The watched band in the content's own coordinates: below the header's band, down to the
  // viewport's bottom, wherever the list stands.
  const float contentHeight = scrollRect->content->rect().height;
  const float viewHeight = scrollRect->viewport->rect().height;
  const float p = scrollRect->verticalNormalizedPosition();
  const float top = -kHeaderBand - (contentHeight - viewHeight) * (1 - p);
  const float bottom = top - (viewHeight - kHeaderBand);
  const float middle = (top + bottom) / 2;
  Ref<Detail::CardDetail> chosen;
  float nearest = std::numeric_limits<float>::max();
  for (const Ref<Detail::CardDetail>& item : pool->All()) {
    if (!item || !item->gameObject()->activeSelf()) continue;
    const float y = item->LocalCenterPosY();
    if (y <= bottom || y >= top) continue;
    if (const float distance = std::abs(y - middle); distance < nearest) {
      nearest = distance;
      chosen = item;
    }
  }
  const std::string code = chosen && chosen->Card() ? chosen->Card()->CardCode() : "";
  if (!code.empty() && code == currentCenterCardCode) {
    timer += Time::deltaTime();
    if (timer >= kSettleSeconds) LoadStill(chosen);
    return;
  }
  currentCenterCardCode = code;
  timer = 0;
}

void StillManager::Reset() {
  timer = 0;
  currentCenterCardCode.clear();
}

void StillManager::LoadStill(const Ref<Detail::CardDetail>& item) {
  if (coLoad.IsRunning() || !item || item->IsStillActive()) return;
  coLoad = OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(_LoadStill(item));
}

Step StillManager::_LoadStill(Ref<Detail::CardDetail> item) {
  if (const Ref<Detail::CardDetail> previous = prevStillObj) {
    co_await previous->FadeOutStill();
  }
  prevStillObj = nullptr;
  if (!prevStillCardCode.empty()) {
    Util::Still::StillUtil::UnloadStillData(prevStillCardCode, kStillImageNo);
    prevStillCardCode.clear();
    co_await Resources::UnloadUnusedAssets();
  }
  // A card without an animated still shows none.
  if (item && item->Card() && item->Card()->IsMovieStill()) {
    prevStillCardCode = item->Card()->CardCode();
    prevStillObj = item;
    co_await item->LoadStill();
  }
  coLoad = {};
}

void StillManager::Dispose() {
  // A load left running would touch a bar already destroyed, and the bundle it waits for would
  // stay open with nobody to unload it.
  const bool loading = coLoad.IsRunning();
  coLoad.Stop();
  coLoad = {};
  if (prevStillCardCode.empty()) return;
  const bool arrived = static_cast<bool>(AssetBundles::Manager::GetLoadedAssetbundle(
      AssetBundle::Utility::GetStillAssetBundleName(prevStillCardCode, kStillImageNo)));
  Util::Still::StillUtil::UnloadStillData(prevStillCardCode, kStillImageNo);
  if (loading && !arrived)
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(UnloadOnArrival(prevStillCardCode));
  prevStillCardCode.clear();
}

}  // namespace TAVRO::SceneCardStory
