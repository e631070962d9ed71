// What an operation's class is made of:
//
//     struct CardGetTree : Request<CardGetTree> {
//       struct PostData : PostBase {             // Left out when the common head is all.
//         int card_id = 0;
//         FIELDS(PostData, card_id)
//       };
//       struct ResponseData : ApiResponseBase {  // Left out when the envelope is all.
//         Shared<Response::CardTree> card_tree;
//         RECORDS(card_tree)
//       };
//       OPERATION("card/getTree")
//     };
#pragma once

#include "engine/reflect/json.h"
#include "net/request/base.h"

/// FIELDS for a reply's records, which are cached in this order. Each starts as an empty record,
/// so it is there even when the reply omits it.
#define RECORDS(...)                                                             \
  FIELDS(ResponseData, __VA_ARGS__)                                              \
  ResponseData() {                                                               \
    ForEachRecord([]<class T>(Shared<T>& record) { record = MakeShared<T>(); }); \
  }                                                                              \
  template <class Visitor>                                                       \
  void ForEachRecord(Visitor&& visit) {                                          \
    [&](auto&... records) { (visit(records), ...); }(__VA_ARGS__);               \
  }

#define OPERATION(path)                           \
  static constexpr std::string_view kPath = path; \
  PostData post_data;                             \
  Shared<ResponseData> response_data = MakeShared<ResponseData>();

namespace TAVRO::Network::Api {

template <class Self>
class Request : public Base {
 public:
  using PostData = PostBase;
  using ResponseData = ApiResponseBase;

  std::string_view ApiPath() const override { return Self::kPath; }
  PostBase& Post() override { return self().post_data; }
  Shared<ApiResponseBase> Response() const override { return self().response_data; }
  std::string PostToJson() const override { return ToJson(self().post_data); }
  // A copy: a reset may stop the step that waits for the writer while the writer is still at work.
  std::function<std::string()> PostWriter() const override {
    return [post = self().post_data] { return ToJson(post); };
  }
  void PostFromJson(std::string_view json) override {
    self().post_data = *FromJson<typename Self::PostData>(json);
  }

  void CacheResponse() override {
    self().response_data->ForEachRecord([](auto& record) {
      if constexpr (requires { record->Cache(); }) record->Cache();
    });
  }

  ReplyReader Reader() const override {
    return [](std::string_view json) -> Shared<ApiResponseBase> {
      return FromJson<typename Self::ResponseData>(json);
    };
  }
  void SetResponse(Shared<ApiResponseBase> reply) override {
    using Reply = Self::ResponseData;
    self().response_data = reply ? reply.As<Reply>() : MakeShared<Reply>();
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  const Self& self() const { return static_cast<const Self&>(*this); }
};

/// A request for a list. Only the newest matters, so sending one cancels those still queued.
template <class Self>
class ListRequest : public Request<Self> {
 public:
  bool SupersedesEarlier() const override { return true; }
};

}  // namespace TAVRO::Network::Api
