// The developers' scenes exist in debug builds only: a release build registers none of their
// components, so their layouts cannot be loaded, and no shipped start-up path names them.
#pragma once

#if !defined(NDEBUG) || defined(TAVRO_DEBUG_LOG)
#define TAVRO_DEVELOPER_SCENES 1
#else
#define TAVRO_DEVELOPER_SCENES 0
#endif
