/*
 * Compares callbacks by target and owner, and records whether a callback dies with its owner or
 * keeps it.
 */
#include "engine/object/action.h"

namespace engine::detail {

bool CallbackBase::operator==(const CallbackBase& other) const {
  if (body_ == other.body_) return true;
  // Without an identity, as with a lambda, only copies sharing one body are equal.
  if (!body_ || !other.body_ || body_->identity == decltype(body_->identity){}) return false;
  return body_->identity == other.body_->identity &&
         body_->owner.object() == other.body_->owner.object();
}

void CallbackBase::Own(CallbackBody* body, const Object* owner, bool diesWithOwner) {
  body_.reset(body);
  body->diesWithOwner = diesWithOwner;
  body->owner = WeakBase(owner);
  if (!diesWithOwner) body->keptOwner = owner;
}

}  // namespace engine::detail
