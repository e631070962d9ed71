#include "net/records/account.h"

#include "data/save/save_data.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

int UserConfig::Get(ConfigTypeId typeId) const {
  const auto row = FindRow(list, &List::id, typeId);
  return row ? row->value : 0;
}

void UserConfig::Set(ConfigTypeId typeId, int value) {
  if (const auto row = FindRow(list, &List::id, typeId)) {
    row->value = value;
  } else {
    list.Add(MakeShared<List>({.id = engine::ToInt(typeId), .value = value}));
  }
}

void UserConfig::Cache() const {
  if (list.empty()) return;
  Data::SaveData& save = Data::SaveData::Instance();
  Data::UserData& settings = save.userData;
  bool changed = false;
  for (const Shared<List>& row : list) {
    if (!row) continue;
    if (Holds(row->id, ConfigTypeId::PushFlag)) {
      changed |= settings.IsNotificationNews() != (row->value != 0);
      settings.SetIsNotificationNews(row->value != 0);
    } else if (Holds(row->id, ConfigTypeId::Language)) {
      changed |= !Holds(row->value, settings.LanguageId());
      settings.SetLanguageId(static_cast<LanguageId>(row->value));
    }
  }
  if (changed) save.Save();
}

std::string Takeover::GetCodeByType(TakeoverType type) const {
  const auto row = FindRow(list, &List::type, type);
  return row ? row->code : "";
}

void Takeover::SetCode(TakeoverType type, std::string code) {
  if (list.IsNull()) return;
  if (const auto row = FindRow(list, &List::type, type)) {
    row->code = std::move(code);
  } else {
    list.Add(MakeShared<List>({.type = engine::ToInt(type), .code = std::move(code)}));
  }
}

}  // namespace TAVRO::Network::Response
