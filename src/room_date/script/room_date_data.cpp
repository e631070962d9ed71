/*
 * Looks up and updates the stage records by id with linear searches, keeping one record per id in
 * the order they were first named.
 */
#include "room_date/script/room_date_data.h"

#include <algorithm>

namespace TAVRO::RoomDate::Data {

Shared<Character::Data> Character::Get(const std::string& id) const {
  for (const auto& data : All) {
    if (data->id == id) return data;
  }
  return nullptr;
}

Shared<Character::Data> Character::GetOrCreate(const std::string& id) {
  if (auto found = Get(id)) return found;
  auto& made = All.emplace_back(MakeShared<Data>());
  made->id = id;
  return made;
}

void Prob::Set(const std::string& id, int pos) {
  if (std::ranges::find(Datas, id, &Data::id) == Datas.end()) Datas.push_back({id, pos, ""});
}

void Prob::SetMotion(const std::string& id, const std::string& motion) {
  auto found = std::ranges::find(Datas, id, &Data::id);
  // A motion for a prop not yet recorded adds it at position 0. The iterator is taken from insert
  // because growing the vector invalidates the old one.
  if (found == Datas.end()) found = Datas.insert(Datas.end(), {id, 0, ""});
  found->motion = motion;
}

void Prob::Remove(const std::string& id) { std::erase_if(Datas, [&](auto& d) { return d.id == id; }); }

}  // namespace TAVRO::RoomDate::Data
