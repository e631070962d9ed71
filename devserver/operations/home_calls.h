// The story calls that the server has released to the player and the home has not taken yet.
#pragma once

#include "devserver/api/call.h"
#include "net/request/api_response_base.h"

namespace devserver {

struct ReleasedCalls {
  static constexpr std::string_view kDocument = "released_calls";
  using Released = Api::ApiResponseBase::CallCollection::List;
  Array<Shared<Released>> list;
  FIELDS(ReleasedCalls, list)
};

}  // namespace devserver
