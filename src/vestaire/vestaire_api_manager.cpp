/*
 * Turns ids into the bodies of the dress-up requests and sends one request a call, with no state
 * kept between calls. A template builds the id rows, since the requests that take lists have row
 * types of their own. Choosing the home character also writes to the current user.
 */
#include "vestaire/vestaire_api_manager.h"

#include "data/service/user_manager.h"
#include "net/api/character.h"

namespace TAVRO::SceneVestaire {
namespace {

namespace Api = Network::Api;

/// One row an id, in order.
template <class Row>
std::vector<Row> RowsOf(const std::vector<int>& ids) {
  // Row must be buildable from a single id in braces; duplicates are kept.
  std::vector<Row> rows;
  for (const int id : ids) rows.push_back({id});
  return rows;
}

}  // namespace

Step VestaireApiManager::CallCollectionSetApi(int chara_id, int collection_id) {
  const auto request = New<Api::CharacterSetCollection>();
  request->post_data.character_id = chara_id;
  request->post_data.collection_id = collection_id;
  co_await request->Send(Network::QueueType::Sync);
}

Step VestaireApiManager::CallViewCollectionApi(std::vector<int> collections) {
  const auto request = New<Api::CharacterSelectCollection>();
  auto& rows = request->post_data.collection;
  rows.reset();
  if (!collections.empty()) rows = RowsOf<Api::CharacterSelectCollection::Collection>(collections);
  co_await request->Send(Network::QueueType::Sync);
}

Step VestaireApiManager::CallSetCharacterApi(int id, std::vector<int> collections) {
  const auto request = New<Api::CharacterSetCharacter>();
  request->post_data.character_id = id;
  request->post_data.collection = RowsOf<Api::CharacterSetCharacter::Collection>(collections);
  // Written before the send, so the user already names the new home character while the request
  // runs.
  if (const auto user = Data::UserManager::GetCurrentUser()) user->set_character_id = id;
  co_await request->Send(Network::QueueType::Sync);
}

}  // namespace TAVRO::SceneVestaire
