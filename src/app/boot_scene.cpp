/*
 * Walks the start-up steps in one coroutine and leaves for the title scene last.
 */
#include "app/boot_scene.h"

#include "content/localize/localize_manager.h"
#include "data/save/save_data.h"
#include "engine/scene/scenes.h"
#include "net/network_manager.h"
#include "platform/analytics/event_manager.h"

COMPONENT(BootScene)

Step BootScene::Run() {
  TAVRO::Data::SaveData::Instance().userData.SetDefaultLanguageIfNeed();
  TAVRO::Network::NetworkManager::Reset();
  TAVRO::Localize::LocalizeManager::LoadFromResources();
  // The title scene is not asked for until Init has finished.
  co_await TAVRO::Util::Ad::Event::Manager::Init();
  Scenes::Load(std::string(kOpenTestTitle));
}
