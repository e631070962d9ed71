#include "engine/render/texture.h"

#include <algorithm>

#include "engine/assets/resources.h"

namespace engine {
namespace {

Ref<Texture> LoadTextureFile(const Path& file) {
  Ref<Texture> texture = Texture::Decode(ReadFile(file).value_or(""));
  if (!texture) throw FileError(file.string() + " is not a PNG or JPEG picture");
  return texture;
}

}  // namespace

RESOURCE_LOADER(Texture, ".png .jpg", LoadTextureFile)

Texture::Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

Texture::Texture(int width, int height) {
  bitmap_.width = std::max(width, 1);
  bitmap_.height = std::max(height, 1);
}

Ref<Texture> Texture::Decode(std::string_view bytes) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  return bitmap ? New<Texture>(std::move(*bitmap)) : nullptr;
}

Bitmap& Texture::Edit() {
  if (std::exchange(onDeviceOnly_, false)) {
    bitmap_.pixels.assign(size_t(bitmap_.width) * bitmap_.height * bitmap_.bytesPerPixel(), 0);
  }
  edited_ = true;
  uploaded_ = false;
  changedRows_.reset();
  return bitmap_;
}

Bitmap& Texture::EditRows(int first, int count) {
  // A whole upload is already due, or the pixels must first come back.
  if (!uploaded_ && !changedRows_) return Edit();
  if (onDeviceOnly_) return Edit();
  const RowSpan rows{std::clamp(first, 0, height()), std::clamp(first + count, 0, height())};
  changedRows_ = uploaded_ ? rows
                           : RowSpan{std::min(changedRows_->begin, rows.begin),
                                     std::max(changedRows_->end, rows.end)};
  edited_ = true;
  uploaded_ = false;
  return bitmap_;
}

}  // namespace engine
