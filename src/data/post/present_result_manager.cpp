#include "data/post/present_result_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

void PresentResultManager::Set(const Response::PresentResult& record) {
  Global<Rows<PresentResult>>() = WrapRows<PresentResult>(record.list);
}

Rows<PresentResult> PresentResultManager::GetResultCardOnly() {
  return FilterRows(Global<Rows<PresentResult>>(), &PresentResult::IsCardResult);
}

}  // namespace TAVRO::Data
