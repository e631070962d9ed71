/*
 * Holds the results of one receipt, replaced as a whole by the next. Results returns the live
 * list, which a later Set or Clear changes, while GetResultCardOnly returns a list of its own.
 */
#include "data/post/present_result_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

Rows<PresentResult>& Stored() { return Global<Rows<PresentResult>>(); }

}  // namespace

void PresentResultManager::Set(const Response::PresentResult& record) {
  Stored().clear();
  for (const auto& row : record.list) Stored().push_back(MakeShared<PresentResult>(row));
}

void PresentResultManager::Clear() { Stored().clear(); }

const Rows<PresentResult>& PresentResultManager::Results() { return Stored(); }

Rows<PresentResult> PresentResultManager::GetResultCardOnly() {
  return FilterRows(Stored(), &PresentResult::IsCardResult);
}

}  // namespace TAVRO::Data
