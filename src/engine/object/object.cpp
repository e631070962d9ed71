/*
 * Links each Object into a list of live ones while it exists, and frees objects and the cells
 * through which weak pointers see them. A cell goes with its last holder, be that the object or a
 * WeakBase. The mutex guards the list and its count only; the reference and holder counts are
 * plain integers.
 */
#include "engine/object/object.h"

#include <mutex>

#include "engine/base/type_name.h"
#include "engine/object/weak.h"

namespace engine {
namespace {

// Locked because a worker may build an asset before it hands it to the main thread.
constinit std::mutex liveObjectsMutex;
constinit Object* newestLiveObject = nullptr;
constinit size_t liveObjectCount = 0;

void ReleaseCell(detail::WeakCell* cell) {
  if (cell && --cell->holders == 0) delete cell;
}

}  // namespace

Object::Object() {
  const std::lock_guard lock(liveObjectsMutex);
  nextLive_ = std::exchange(newestLiveObject, this);
  if (nextLive_) nextLive_->previousLive_ = this;
  ++liveObjectCount;
}

Object::~Object() {
  // Needed when a derived constructor throws, since this destructor then runs without Free.
  if (weakCell_) weakCell_->target = nullptr;
  ReleaseCell(weakCell_);
  const std::lock_guard lock(liveObjectsMutex);
  (previousLive_ ? previousLive_->nextLive_ : newestLiveObject) = nextLive_;
  if (nextLive_) nextLive_->previousLive_ = previousLive_;
  --liveObjectCount;
}

std::vector<std::string> Object::LiveObjects() {
  const std::lock_guard lock(liveObjectsMutex);
  std::vector<std::string> names;
  for (const Object* object = newestLiveObject; object; object = object->nextLive_) {
    names.push_back(TypeName(typeid(*object)));
  }
  return names;
}

size_t Object::LiveCount() {
  const std::lock_guard lock(liveObjectsMutex);
  return liveObjectCount;
}

void RefBase::Free(Object* object) {
  // Cut off first, so that nothing its members do while they go can reach the object again.
  if (object->weakCell_) object->weakCell_->target = nullptr;
  object->destroyed_ = true;
  // A Ref made and dropped during destruction now goes from 2 back to 1; reaching zero would free
  // the object twice.
  object->references_ = 1;
  delete object;
}

WeakBase::WeakBase(const Object* object) {
  if (!object) return;
  auto* target = const_cast<Object*>(object);
  // The initial 1 is the object's own hold, released in its destructor.
  if (!target->weakCell_) target->weakCell_ = new detail::WeakCell{target, 1};
  cell_ = target->weakCell_;
  ++cell_->holders;
}

WeakBase::~WeakBase() { ReleaseCell(cell_); }

void Destroy(const RefBase& object) {
  // The copy keeps the object's memory until the call returns, even if `object` itself is cleared
  // by it.
  if (const RefBase kept = object) kept.object()->RequestDestroy();
}

void DestroyImmediate(const RefBase& object) {
  if (const RefBase kept = object) kept.object()->DestroyNow();
}

}  // namespace engine
