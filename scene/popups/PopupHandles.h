#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class PopupHandler;
class SendSuggestionPopupEvents;
class SendSuggestionPopupUIHandler;
}  // namespace game

namespace scene {

// What the popups' build gives back: the handler, and each layout for the screens and tests that reach
// them. The suggestion form is built but no handler opens it.
struct PopupHandles {
  game::PopupHandler* handler = nullptr;
  engine::SceneObject* canvas = nullptr;
  engine::SceneObject* yesNo = nullptr;
  engine::SceneObject* ok = nullptr;
  engine::SceneObject* loading = nullptr;
  engine::SceneObject* gameSeed = nullptr;
  engine::SceneObject* suggestion = nullptr;
  game::SendSuggestionPopupUIHandler* suggestionView = nullptr;
  game::SendSuggestionPopupEvents* suggestionEvents = nullptr;
};

}  // namespace scene
