#include "scenario/stage/bg_manager.h"

#include "engine/anim/tween.h"
#include "engine/assets/resources.h"
#include "scenario/stage/asset_loader.h"

namespace TAVRO::Adv {

COMPONENT(Adv::BgManager)
COMPONENT(Adv::Bg::View)

void Bg::View::Init(Ref<Sprite> picture, float a) {
  image->sprite = std::move(picture);
  image->color = Color(1, 1, 1, a);
}

Step Bg::View::Fade(float destAlpha, float fadeTime) {
  const Ref<TweenAlpha> fade = TweenAlpha::Begin(gameObject(), image->color.a, destAlpha, fadeTime);
  while (fade && fade->enabled()) co_await NextFrame();
  image->color.a = destAlpha;
}

Ref<Bg::View> BgManager::View(Order order) const {
  const auto index = static_cast<size_t>(order);
  return index < views.size() ? views[index] : nullptr;
}

Ref<Transform> BgManager::GetTransform(Order order) const {
  const Ref<Bg::View> view = View(order);
  return view ? view->transform() : nullptr;
}

Vec3 BgManager::GetPosition(Order order) const {
  const Ref<Transform> layer = GetTransform(order);
  return layer ? Vec3(layer->anchoredPosition, layer->localZ) : Vec3(0);
}

void BgManager::ChangeParent(Order order, const Ref<Transform>& parent, bool bWorldStays) {
  const Ref<Transform> layer = GetTransform(order);
  if (!layer) return;
  const auto index = static_cast<size_t>(order);
  if (parents.size() <= index) parents.resize(index + 1);
  // With the layer's place among its siblings, which RevertParent gives back.
  parents[index] = {layer->parent(), layer->GetSiblingIndex()};
  layer->SetParent(parent, bWorldStays);
}

void BgManager::RevertParent(Order order, bool bWorldStays) {
  const auto index = static_cast<size_t>(order);
  const Ref<Transform> layer = GetTransform(order);
  if (!layer || index >= parents.size()) return;
  const Place place = std::exchange(parents[index], {});
  const Ref<Transform> parent = place.parent;
  if (!parent) return;
  layer->SetParent(parent, bWorldStays);
  // Back into its old place among its siblings: put last, the picture would cover the auras and
  // item windows that are drawn with the background.
  layer->SetSiblingIndex(place.siblingIndex);
}

Step BgManager::Load(Ref<AssetLoader> loader, std::string bgId, float fadeTime) {
  if (!loader) co_return;
  const Ref<Object> asset = co_await loader->LoadBg(bgId);
  const Ref<Sprite> picture = asset.As<Sprite>();
  if (picture) {
    if (const Ref<Bg::View> front = View(Order::Front)) {
      front->gameObject()->SetActive(true);
      front->Init(picture, 0);
      co_await front->Fade(1, fadeTime);
    }
    if (const Ref<Bg::View> back = View(Order::Back)) {
      back->gameObject()->SetActive(false);
      back->Init(picture, 1);
    }
  }
  // One background's bundle is held at a time, also when the new one failed to load.
  if (!prevBgId.empty() && prevBgId != bgId) {
    AssetLoader::UnloadBg(prevBgId);
    co_await Resources::UnloadUnusedAssets();
  }
  prevBgId = bgId;
}

}  // namespace TAVRO::Adv
