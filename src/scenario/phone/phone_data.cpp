#include "scenario/phone/phone_data.h"

#include <algorithm>

#include "core/scene/restart.h"

namespace TAVRO::Phone {

// The read marks of the calls belong to the account that was playing, which a takeover replaces.
RESET_ON_RESTART(PhoneData, [] { PhoneData::Instance() = {}; })

PhoneData& PhoneData::Instance() { return Global<PhoneData>(); }

int PhoneData::GetReadStatus(const std::string& scenarioCode) const {
  const auto found = std::ranges::find(datas, scenarioCode, &Data::scenarioCode);
  return found == datas.end() ? 0 : found->read_status;
}

void PhoneData::SetReadStatus(const std::string& scenarioCode, int status) {
  const auto found = std::ranges::find(datas, scenarioCode, &Data::scenarioCode);
  if (found == datas.end()) {
    datas.push_back({scenarioCode, status});
  } else {
    found->read_status = status;
  }
}

}  // namespace TAVRO::Phone
