#include "title/scene/title_pictures.h"

#include "engine/layout/theme.h"
#include "engine/render/texture.h"

namespace TAVRO::SceneTitle {

// The sky and logo of Scenes/SceneTitle and the figure that every Title_NN_Anim draws. A title test
// checks that the title loads each of them, so none stays decoded for nothing.
void PrefetchTitlePictures() {
  for (const char* path : {"Title/Sky", "Title/Logo", "Title/Character", "Title/Outfit"}) {
    engine::Texture::Prefetch(path);
  }
}

engine::Color TitleSkyColor() { return engine::Theme::GetColor("night"); }

}  // namespace TAVRO::SceneTitle
