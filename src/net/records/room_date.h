/*
 * Groups room dates by kind in separate arrays, next to rows for those already seen. The three
 * kinds share one row type, so the compiler does not stop a row of one kind from going into
 * another's array.
 */
#pragma once

#include "net/records/common_rows.h"
#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// The room dates on offer, by kind, and those already seen.
struct RoomDate : ResponseBase {
  using Accident = RoomDateRow;
  using Daily = RoomDateRow;
  using VideoChat = RoomDateRow;

  struct MemoryBox {
    int room_date_id = 0;
    int is_clear = 0;
    int get_no = 0;
    FIELDS(MemoryBox, room_date_id, is_clear, get_no)
  };

  struct FootMark {
    int room_date_foot_mark_id = 0;
    FIELDS(FootMark, room_date_foot_mark_id)
  };

  Array<Shared<Accident>> accident;
  Array<Shared<Daily>> daily;
  Array<Shared<VideoChat>> video_chat;
  Array<Shared<MemoryBox>> memory_box;
  Array<Shared<FootMark>> foot_mark;
  FIELDS(RoomDate, accident, daily, video_chat, memory_box, foot_mark)
};

}  // namespace TAVRO::Network::Response
