#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace TAVRO::Phone {

/// How far each call scenario was read, by scenario code, for as long as the game runs.
class PhoneData {
 public:
  struct Data {
    std::string scenarioCode;
    int read_status = 0;
  };

  static PhoneData& Instance();
  /// 0 for a call not read at all.
  int GetReadStatus(const std::string& scenarioCode) const;
  void SetReadStatus(const std::string& scenarioCode, int status);

 private:
  std::vector<Data> datas;
};

}  // namespace TAVRO::Phone
