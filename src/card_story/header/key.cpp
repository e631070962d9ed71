/*
 * Adds up the items of the card story type and writes that total to the counter on every update.
 */
#include "card_story/header/key.h"

#include "data/items/item_data_manager.h"

namespace TAVRO::SceneCardStory::Header {

COMPONENT(::TAVRO::SceneCardStory::Header::Key)

int Key::Total() const {
  return TAVRO::Data::ItemDataManager::TotalCountByItemType(Network::ItemType::CardStory);
}

void Key::Update() { SetHaveNum(Total()); }

}  // namespace TAVRO::SceneCardStory::Header
