#pragma once

#include "net/request/api_response_base.h"

namespace TAVRO::Data {

class NoticeToastManager {
 public:
  /// Raises one notice for each type that a reply announces.
  static void ReceiveData(const Network::Api::ApiResponseBase::NoticeToast& notices);
};

}  // namespace TAVRO::Data
