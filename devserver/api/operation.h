// The three things that a feature registers with the server. See docs/server.md.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "devserver/api/call.h"
#include "engine/base/registry.h"
#include "net/request/request.h"

namespace devserver {

/// A call of the operation `Request`, with the client's own body and reply types.
template <class Request>
struct CallOf : Call {
  Request::PostData body;
  Request::ResponseData reply;
};

enum class Access {
  Player,  ///< Needs a session. A resend gets the stored reply.
  Anyone,  ///< Runs again for a resend, so it must be harmless to repeat.
};

/// REGISTER(Operation, Serve<SetAge>()), for `void SetAge(CallOf<Api::UserSetAge>&)`.
struct Operation {
  std::string_view path;
  Access access;
  std::string (*run)(const Call& call, std::string_view bodyJson);
};

/// REGISTER(RecordSource, Supply<FillItems>()), for `void FillItems(Call&, Response::Item&)`: after
/// any operation whose reply has that record, fills it from the player's state. The client takes an
/// empty record for the truth, so none may be forgotten. `Api::ApiResponseBase` is in every reply.
struct RecordSource {
  const std::type_info* type;
  void (*fill)(Call& call, void* record);
};

/// REGISTER(Seed, SeedJobs): gives a new account its part of `call.sample`.
struct Seed {
  static constexpr int kFoundation = -1;

  void (*plant)(Call& call);
  /// Lower ones run first.
  int order = 0;
};

void SeedAccount(Call& call);
/// After an operation's own work and before its reply is filled, whose record sources keep the
/// server's daily books: notes whether the player changed anything of theirs (player/freshness.h).
void NotePlayersChanges(Call& call);
void FillRecord(Call& call, const std::type_info& type, void* record);
/// The parts that every reply must have, even a refusal.
void StartEnvelope(const Call& call, AppStatus status, Api::ApiResponseBase& reply);

namespace detail {

template <class Request>
Request* RequestOf(void (*)(CallOf<Request>&));
template <class Record>
Record* RecordOf(void (*)(Call&, Record&));
template <class Request>
void DoNothing(CallOf<Request>&) {}

}  // namespace detail

/// For a body that is not the operation's.
struct BadBody : std::runtime_error {
  using runtime_error::runtime_error;
};
void ReadBody(std::string_view json, Value body);
/// Turns Success into MetaMismatch when the client holds older master data.
void CheckVersion(const Call& call, const Api::Base::PostBase& body, Api::ApiResponseBase& reply);

template <auto Handle>
constexpr Operation Serve(Access access = Access::Player) {
  using Request = std::remove_pointer_t<decltype(detail::RequestOf(Handle))>;
  return {Request::kPath, access, [](const Call& context, std::string_view bodyJson) {
            CallOf<Request> call{context};
            ReadBody(bodyJson, ValueOf(call.body));
            StartEnvelope(call, AppStatus::Success, call.reply);
            // Never without a session: the master data's own operations must not ask for a reload.
            if (call.player) CheckVersion(call, call.body, call.reply);
            Handle(call);
            if (call.player) NotePlayersChanges(call);
            call.reply.ForEachRecord([&]<class Record>(Shared<Record>& record) {
              FillRecord(call, typeid(Record), record.get());
            });
            Api::ApiResponseBase& envelope = call.reply;
            FillRecord(call, typeid(Api::ApiResponseBase), &envelope);
            return ToJson(call.reply);
          }};
}

/// For an operation that only reads: its whole reply comes from the record sources.
template <class Request>
constexpr Operation ServeRecords(Access access = Access::Player) {
  return Serve<detail::DoNothing<Request>>(access);
}

template <auto Fill>
constexpr RecordSource Supply() {
  using Record = std::remove_pointer_t<decltype(detail::RecordOf(Fill))>;
  return {&typeid(Record),
          [](Call& call, void* record) { Fill(call, *static_cast<Record*>(record)); }};
}

}  // namespace devserver
