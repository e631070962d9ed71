#include "engine/http/curl_library.h"

namespace engine::curl {
namespace {

/// The version whose interface the program was compiled against.
constexpr const char* kLibraryName = "libcurl.so.4";

Functions Load() {
  Functions functions = TAVRO_LOAD_LIBRARY_FUNCTIONS(TAVRO_CURL_FUNCTIONS, kLibraryName,
                                                     "the game's requests to its server");
  // Before any other call, and once: it is not safe while another thread uses the library.
  functions.curl_global_init(CURL_GLOBAL_DEFAULT);
  return functions;
}

}  // namespace

const Functions& Curl() {
  static const Functions functions = Load();
  return functions;
}

}  // namespace engine::curl

// libcurl's RTMP and LDAP libraries bring in GnuTLS, though libcurl's own TLS is OpenSSL's and the
// game speaks neither protocol. As it loads, GnuTLS sets itself up unless the program says not to
// through this hook, which it looks up in the program first: that read its configuration and kept
// about a megabyte of its pages resident for good. Its two users call gnutls_global_init
// themselves before they use it. A GnuTLS without the hook sets itself up as before.
extern "C" int _gnutls_global_init_skip() { return 1; }
