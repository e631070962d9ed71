// The store review that the quest map asks for once.
#include "devserver/api/operation.h"
#include "devserver/player/profile.h"
#include "net/api/notice.h"

namespace devserver {
namespace {

/// The player answered the review prompt; the next login says so.
void ViewReview(CallOf<Api::InfoViewReview>& call) { call.Get<Profile>().user.is_review = 1; }
REGISTER(Operation, Serve<ViewReview>())

}  // namespace
}  // namespace devserver
