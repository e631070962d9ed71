/*
 * Fills the body of the end report, which a skipped play leaves with both lists still empty.
 */
#include "scenario/script/row_runner.h"

namespace TAVRO::Adv {

Network::Api::ScenarioEnd::PostData EndReport(int progress, bool isSkip,
                                              const Data::Parameter* parameters,
                                              const std::vector<int>& selectedIds) {
  Network::Api::ScenarioEnd::PostData body;
  body.progress = progress;
  body.is_skip = isSkip ? 1 : 0;
  if (isSkip) return body;
  // Null leaves the parameter list empty; the choices are reported all the same.
  if (parameters) {
    for (const auto& entry : parameters->Datas()) {
      body.parameter.push_back({entry.parameterId, entry.num});
    }
  }
  for (const int id : selectedIds) body.select.push_back({id});
  return body;
}

}  // namespace TAVRO::Adv
