#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// The player's bond with each character.
struct Character : ResponseBase {
  struct List {
    int id = 0;
    int lp = 0;  ///< Bond points.
    int ll = 0;  ///< Bond level.
    FIELDS(List, id, lp, ll)

    void OnBeforeDeserialize() { lp = ll = kUntoldCount; }
  };

  Array<Shared<List>> list;
  FIELDS(Character, list)

  void Cache() const;
  /// No bond below zero, and none left out.
  bool IsSound() const;
};

}  // namespace TAVRO::Network::Response
