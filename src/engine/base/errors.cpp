/*
 * Keeps one process-wide list of listeners and passes reported errors to them in the order they
 * were made, all under one lock.
 */
#include "engine/base/errors.h"

#include <fmt/format.h>

#include <mutex>
#include <vector>

#include "engine/base/type_name.h"

namespace engine {
namespace {

// Not a Global: errors are still reported while those are torn down.
struct ErrorListeners {
  // Recursive, since a listener that itself reports an error takes the lock again on the same
  // thread.
  std::recursive_mutex mutex;
  std::vector<ErrorListener*> all;

  static ErrorListeners& Get() {
    // Allocated once and not deleted, so no destructor at exit takes it away.
    static auto* listeners = new ErrorListeners;
    return *listeners;
  }
};

}  // namespace

void ThrowNullReference(const std::type_info& pointerType) {
  throw NullReferenceError("used an empty " + TypeName(pointerType));
}

void ThrowIndexOutOfRange(std::ptrdiff_t index, size_t size) {
  throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, size));
}

void ReportError(std::string_view message) {
  ErrorListeners& listeners = ErrorListeners::Get();
  const std::lock_guard lock(listeners.mutex);
  if (listeners.all.empty()) fmt::print(stderr, "error: {}\n", message);
  for (ErrorListener* listener : listeners.all) listener->onError_(message);
}

void ReportCurrentException(std::string_view where) {
  const std::string prefix = where.empty() ? "" : fmt::format("[{}] ", where);
  try {
    // Rethrown to sort it by type. With no exception being handled, this would end the program.
    throw;
  } catch (const std::exception& error) {
    ReportError(prefix + error.what());
  } catch (...) {
    ReportError(prefix + "unknown exception");
  }
}

ErrorListener::ErrorListener(std::function<void(std::string_view)> onError)
    : onError_(std::move(onError)) {
  const std::lock_guard lock(ErrorListeners::Get().mutex);
  // Added last, as another thread may call onError_ once the lock is free.
  ErrorListeners::Get().all.push_back(this);
}

ErrorListener::~ErrorListener() {
  // Waits for a report under way on another thread, which may still be using onError_.
  const std::lock_guard lock(ErrorListeners::Get().mutex);
  std::erase(ErrorListeners::Get().all, this);
}

}  // namespace engine
