// An error ends the one step or callback it arose in; the frame loop goes on.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class NullReferenceError : public std::logic_error {
  using logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);
[[noreturn]] void ThrowIndexOutOfRange(std::ptrdiff_t index, size_t size);

/// Hands the message to every ErrorListener, or prints it when there is none. Any thread may call.
void ReportError(std::string_view message);
/// Reports the exception being handled. Only for use inside a catch block.
void ReportCurrentException(std::string_view where = {});

/// Runs `work`, reporting an exception instead of passing it on. False when there was one.
template <class Work>
bool Guarded(Work&& work) {
  try {
    work();
    return true;
  } catch (...) {
    ReportCurrentException();
    return false;
  }
}

/// Receives every reported error for as long as it lives, on the reporting thread.
class ErrorListener {
 public:
  explicit ErrorListener(std::function<void(std::string_view)> onError);
  ~ErrorListener();
  ErrorListener(const ErrorListener&) = delete;
  ErrorListener& operator=(const ErrorListener&) = delete;

 private:
  friend void ReportError(std::string_view message);
  std::function<void(std::string_view)> onError_;
};

}  // namespace engine
