/*
 * Stores a script's numbers in a list searched by code, with one entry per code.
 */
#include "data/scenario/parameter.h"

#include <algorithm>

namespace TAVRO::Adv::Data {

void Parameter::Set(std::string_view code, int num, int parameterId) {
  const auto found = std::ranges::find(datas, code, &Data::code);
  // The ID is used only when the code is new.
  Data& entry =
      found != datas.end() ? *found : datas.emplace_back(Data{parameterId, std::string(code)});
  entry.num = num;
  entry.bSet = true;
}

// A stored 0 looks like an unknown code; IsSet tells them apart.
int Parameter::Get(std::string_view code) const {
  const auto found = std::ranges::find(datas, code, &Data::code);
  return found != datas.end() ? found->num : 0;
}

bool Parameter::IsSet(std::string_view code) const {
  const auto found = std::ranges::find(datas, code, &Data::code);
  return found != datas.end() && found->bSet;
}

// Numbers stay readable through Get.
void Parameter::ResetSetFlag() {
  for (Data& entry : datas) entry.bSet = false;
}

}  // namespace TAVRO::Adv::Data
