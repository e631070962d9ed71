// Bodies and replies are enciphered JSON. The cipher and the parser run off the frame thread, on
// data that no one else holds, so a step that is stopped meanwhile leaves nothing dangling.
#pragma once

#include <string>

#include "net/request/base.h"

namespace TAVRO::Network::Wire {

/// The request's body as it is sent; empty when it could not be made.
StepOf<std::string> CreatePostData(Ref<Api::Base> api);

/// Makes `bytes` the request's RawDatas and their content its reply. An unreadable reply leaves an
/// empty record, whose status is 0. False when the reply was readable but held no record at all.
StepOf<bool> ReadReply(Ref<Api::Base> api, std::string bytes);

}  // namespace TAVRO::Network::Wire
