#include "engine/audio/ffmpeg_library.h"

#include <dlfcn.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine::ffmpeg {
namespace {

// In load order: each library needs only those before it.
enum Library { avutil, swresample, swscale, avcodec, avformat, kLibraries };

/// The names of the versions the program was compiled against, whose interface it expects.
constexpr std::array<const char*, kLibraries> kLibraryNames = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};

template <class Function>
void Find(void* library, Library from, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) {
    throw std::runtime_error(std::string(kLibraryNames[from]) + " has no " + name +
                             ": it is not the version the game was built with");
  }
}

Functions Load() {
  std::array<void*, kLibraries> libraries{};
  for (size_t library = 0; library < kLibraries; ++library) {
    libraries[library] = OpenLibrary(kLibraryNames[library]);
  }
  Functions functions;
#define TAVRO_FFMPEG_FIND(library, name) Find(libraries[library], library, #name, functions.name);
  TAVRO_FFMPEG_FUNCTIONS(TAVRO_FFMPEG_FIND)
#undef TAVRO_FFMPEG_FIND
  return functions;
}

}  // namespace

void* OpenLibrary(const char* name) {
  // Never closed: a decoder's thread may be inside the library until the process ends.
  void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    throw std::runtime_error(std::string("sound and movies need ") + name +
                             ", which cannot be loaded (" + dlerror() +
                             "); scripts/packages.txt lists what to install");
  }
  return library;
}

// Kept for the process's life rather than as a Global, which would be torn down at shut-down
// while a decoder's thread may still call through it. It only points into libraries that stay.
const Functions& Av() {
  static const Functions functions = Load();
  return functions;
}

}  // namespace engine::ffmpeg
