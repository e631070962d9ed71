/*
 * Declares the team reply, in which a team keeps its character slots and its memory slots in two
 * separate lists.
 */
#pragma once

#include "net/records/common_rows.h"
#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

struct Team : ResponseBase {
  /// The slots hold master card ids.
  struct List {
    using CharaIdList = IdRow;
    using MemoryIdList = IdRow;

    int no = 0;
    std::string name;
    int hp = 0;
    // Both aliases name IdRow, so the compiler does not notice when the two lists are swapped.
    Array<Shared<CharaIdList>> chara_id_list;
    Array<Shared<MemoryIdList>> memory_id_list;
    FIELDS(List, no, name, hp, chara_id_list, memory_id_list)
  };

  int max_no = 0;
  Array<Shared<List>> list;
  FIELDS(Team, max_no, list)

  void Cache() const;
};

}  // namespace TAVRO::Network::Response
