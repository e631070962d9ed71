/*
 * Prepares one built-in movie, plays it on the raw image and then sets it to loop; the player is
 * created in Run and disposed of with the component.
 */
#include "debug/scenes/movie_test_scene.h"

#if TAVRO_DEVELOPER_SCENES

#include "content/movie/movie_player.h"
#include "engine/assets/resources.h"
#include "engine/video/video_player.h"

COMPONENT(MovieTestScene)

void MovieTestScene::Start() { StartCoroutine(Run()); }

void MovieTestScene::OnDestroy() {
  if (moviePlayer) moviePlayer->Dispose();
}

Step MovieTestScene::Run() {
  moviePlayer = New<OrbisUtil::MoviePlayer>();
  moviePlayer->Init(transform());
  const std::optional<Path> file = Resources::FindFile(kMoviePath, ".mp4");
  // When no file is found, Prepare receives the bare resource path.
  co_await moviePlayer->Prepare(file ? file->string() : std::string(kMoviePath));
  co_await moviePlayer->Play(nullptr, displayUGUI, false);
  if (moviePlayer && moviePlayer->MediaPlayer()) moviePlayer->MediaPlayer()->isLooping = true;
}

#endif  // TAVRO_DEVELOPER_SCENES
