// Bodies and replies are enciphered JSON. Writing, enciphering, deciphering and parsing run off the
// frame thread, on data that no one else holds, so a step that is stopped meanwhile leaves nothing
// dangling. The workers are not stopped when the game ends, which waits for them instead: each has
// one body or one reply to do.
#pragma once

#include <string>

#include "net/request/base.h"

namespace TAVRO::Network::Wire {

struct Body {
  std::string postJson;
  /// What is sent: empty when the body could not be made.
  std::string data;
};

StepOf<Body> CreatePostData(Ref<Api::Base> api);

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

/// Makes the bytes' content the request's reply, and but for NoRecord the bytes its RawDatas.
/// NoRecord leaves an empty reply; Damaged and Unfit leave the reply as it was, which the send
/// loop empties before each attempt: its status is then 0.
StepOf<Reading> ReadReply(Ref<Api::Base> api, std::string bytes);

}  // namespace TAVRO::Network::Wire
