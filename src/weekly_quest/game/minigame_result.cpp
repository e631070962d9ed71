/*
 * Fetches both pictures of an order ahead of time and shows one of them at the end of the game.
 * Init loads its picture under kTag, and the next Preload clears that tag before it fetches anew.
 */
#include "weekly_quest/game/minigame_result.h"

#include "content/images/general_image_manager.h"
#include "net/response_cache.h"

namespace TAVRO::SceneWeekQuest::Game {
namespace {

using LoadType = GeneralImageManager::LoadType;

Shared<Network::Response::MasterOrder::List> OrderRow(int orderId) {
  return Network::ResponseCache::Tables().GetOrder(orderId);
}

}  // namespace

COMPONENT(::TAVRO::SceneWeekQuest::Game::MinigameResult)

void MinigameResult::Preload(int orderId) {
  GeneralImageManager::ClearCacheByTag(std::string(kTag));
  const auto order = OrderRow(orderId);
  if (!order) return;
  GeneralImageManager::Download(order->IconPathL_Sp());
  GeneralImageManager::Download(order->IconPathL_Normal());
}

void MinigameResult::Init(int orderId, bool bSpecial) {
  // Icon and name are cleared first, so an unknown order or a failed load leaves nothing from an
  // earlier result on screen.
  SetActive(imageItemIcon, false);
  SetText(textItemName, "");
  const auto order = OrderRow(orderId);
  if (!order) return;
  // The callback may run after Init has returned, so it holds its own reference.
  const Ref<MinigameResult> self = this;
  GeneralImageManager::Load(bSpecial ? order->IconPathL_Sp() : order->IconPathL_Normal(),
                            {this,
                             [self](Ref<Texture> texture) {
                               // Without a texture the icon stays hidden, while the name is still
                               // shown.
                               if (!texture) return;
                               SetTexture(self->imageItemIcon, texture);
                               SetActive(self->imageItemIcon, true);
                             }},
                            LoadType::LoadOrDownload, std::string(kTag));
  SetText(textItemName, order->title);
}

}  // namespace TAVRO::SceneWeekQuest::Game
