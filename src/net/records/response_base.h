#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/array.h"
#include "engine/base/shared.h"
#include "engine/reflect/fields.h"

namespace TAVRO::Network::Response {

using engine::Array;
using engine::MakeShared;
using engine::Shared;

/// The base of every record in a server reply.
///
/// A field's name is its JSON key, spelled as the server spells it. Flags and enumerations travel
/// as `int`, dates as text. An array the reply left out is null, and reads as empty. Rows are
/// shared: the reply, the response cache and the stores all hold the same ones.
struct ResponseBase {
  /// Hands the record to the store that keeps it. Records that have a store hide this one.
  void Cache() const {}

  /// Whether a reply carried the record. Every reply starts with each of its records made empty,
  /// so a record the reply left out is there too; only this tells the two apart.
  bool IsSent() const { return isSent; }
  /// The JSON reader calls this once it has filled the record.
  void OnAfterDeserialize() { isSent = true; }

 private:
  bool isSent = false;
};

}  // namespace TAVRO::Network::Response
