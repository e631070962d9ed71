#include "engine/http/curl_library.h"

#include "engine/base/shared_library.h"

namespace engine::curl {
namespace {

/// The version whose interface the program was compiled against.
constexpr const char* kLibraryName = "libcurl.so.4";

Functions Load() {
  void* library = OpenLibrary(kLibraryName, "the game's requests to its server");
  Functions functions;
#define TAVRO_CURL_FIND(name) FindFunction(library, kLibraryName, #name, functions.name);
  TAVRO_CURL_FUNCTIONS(TAVRO_CURL_FIND)
#undef TAVRO_CURL_FIND
  // Before any other call, and once: it is not safe while another thread uses the library.
  functions.curl_global_init(CURL_GLOBAL_DEFAULT);
  return functions;
}

}  // namespace

// Kept for the process's life rather than as a Global, which would be torn down at shut-down
// while the network thread may still call through it. It only points into a library that stays.
const Functions& Curl() {
  static const Functions functions = Load();
  return functions;
}

}  // namespace engine::curl
