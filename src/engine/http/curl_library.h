// libcurl, loaded when the game first names an address or starts a transfer, after its window is
// up. Linked with the program, it and the two dozen libraries it pulls in were loaded before main
// and delayed the window's first frame by about five milliseconds.
#pragma once

#include <curl/curl.h>

#include "engine/base/shared_library.h"

namespace engine::curl {

/// Each function that the engine calls.
#define TAVRO_CURL_FUNCTIONS(X) \
  X(curl_easy_cleanup)          \
  X(curl_easy_getinfo)          \
  X(curl_easy_init)             \
  X(curl_easy_nextheader)       \
  X(curl_easy_setopt)           \
  X(curl_easy_strerror)         \
  X(curl_free)                  \
  X(curl_global_init)           \
  X(curl_multi_add_handle)      \
  X(curl_multi_cleanup)         \
  X(curl_multi_info_read)       \
  X(curl_multi_init)            \
  X(curl_multi_perform)         \
  X(curl_multi_poll)            \
  X(curl_multi_remove_handle)   \
  X(curl_multi_wakeup)          \
  X(curl_slist_append)          \
  X(curl_slist_free_all)        \
  X(curl_url)                   \
  X(curl_url_cleanup)           \
  X(curl_url_get)               \
  X(curl_url_set)

/// Curl() also sets the library up for the process.
TAVRO_LIBRARY_FUNCTIONS(TAVRO_CURL_FUNCTIONS, Curl);

}  // namespace engine::curl
