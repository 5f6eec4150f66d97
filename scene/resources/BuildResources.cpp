/*
 * Creates the repositories for animations, effects, sounds and songs as children of one root and
 * returns pointers to them. The first three are handed their templates ready-made as they are
 * constructed. The songs differ: their repository is created first and given its two clips
 * afterwards.
 */
#include "scene/resources/BuildResources.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/resources/AnimationRepository.h"
#include "game/resources/FXRepository.h"
#include "game/resources/SfxPools.h"
#include "game/resources/SongRepository.h"
#include "scene/resources/CardGlintLayerTemplate.h"
#include "scene/resources/CardSelectionLayerTemplate.h"
#include "scene/resources/CardShineLayerTemplate.h"
#include "scene/resources/EffectArt.h"
#include "scene/resources/EmberTemplate.h"
#include "scene/resources/ScoreBalloonTemplate.h"
#include "scene/resources/SoundEffectTemplates.h"

namespace scene {

namespace {
game::SongRepository& BuildSongs(engine::Scene& scene, engine::Transform& parent) {
  engine::SceneObject& object = scene.CreateObject("SongRepository", &parent);
  // The source is set up before the repository joins it on the same object; it loops, so a song
  // starts again when it reaches its end.
  auto& source = object.AddComponent<engine::AudioSource>();
  source.SetLoop(true);
  source.SetUsesMusicChannel(true);
  auto& songs = object.AddComponent<game::SongRepository>();
  songs.song1 = engine::AudioClip::Load(EffectArt::SONG_1);
  songs.song2 = engine::AudioClip::Load(EffectArt::SONG_2);
  return songs;
}
}  // namespace

ResourceHandles BuildResources(engine::Scene& scene) {
  engine::SceneObject& root = scene.CreateObject("Resources");
  scene.KeepAcrossScenes(root);
  engine::Transform& parent = root.GetTransform();

  ResourceHandles handles;
  // The templates are matched by position. The glint, shine and selection functions all return
  // game::PoolTemplate, so swapping two of them would still compile and show the wrong effect.
  handles.animationRepository = &scene.CreateObject("AnimationRepository", &parent)
                                     .AddComponent<game::AnimationRepository>(game::AnimationTemplates{
                                         ScoreBalloonTemplate(), CardGlintLayerTemplate(),
                                         CardShineLayerTemplate(), CardSelectionLayerTemplate()});
  handles.fxRepository =
      &scene.CreateObject("FXRepository", &parent).AddComponent<game::FXRepository>(EmberTemplate());
  handles.sfxPools =
      &scene.CreateObject("SFXRepository", &parent).AddComponent<game::SfxPools>(LoadSoundEffectTemplates());
  handles.songRepository = &BuildSongs(scene, parent);
  return handles;
}

}  // namespace scene
