// Bodies and replies are enciphered JSON. The cipher and the parser run off the frame thread, on
// data that no one else holds, so a step that is stopped meanwhile leaves nothing dangling.
#pragma once

#include <string>

#include "net/request/base.h"

namespace TAVRO::Network::Wire {

/// The request's body as it is sent; empty when it could not be made.
StepOf<std::string> CreatePostData(Ref<Api::Base> api);

/// What came of reading a reply.
enum class Reading {
  Record,
  /// Readable, yet no record at all.
  NoRecord,
  /// Bytes that do not decipher to JSON, as a reply damaged on its way would.
  Damaged,
  /// JSON whose values do not fit the reply's record: the server would send the same again.
  Unfit,
};

/// Makes `bytes` the request's RawDatas and their content its reply. Any reading but Record leaves
/// an empty record, whose status is 0.
StepOf<Reading> ReadReply(Ref<Api::Base> api, std::string bytes);

}  // namespace TAVRO::Network::Wire
