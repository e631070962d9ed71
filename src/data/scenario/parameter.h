#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/fields.h"

namespace TAVRO::Adv::Data {

/// The named numbers that a scenario script sets and branches on.
class Parameter {
 public:
  struct Data {
    /// The server's id; 0 for a parameter the server did not send.
    int parameterId = 0;
    std::string code;
    int num = 0;
    bool bSet = false;
    FIELDS(Data, parameterId, code, num, bSet)
  };

  const std::vector<Data>& Datas() const { return datas; }

  /// An existing entry keeps its `parameterId`.
  void Set(std::string_view code, int num, int parameterId);
  /// 0 for an unknown code.
  int Get(std::string_view code) const;
  bool IsSet(std::string_view code) const;
  void ResetSetFlag();

 private:
  std::vector<Data> datas;
  FIELDS(Parameter, datas)
};

}  // namespace TAVRO::Adv::Data
