/*
 * Sets the renderer's sorting order at start; SortLayer 3 gives 5.
 */
#include "game/presentation/text/LayerTextMesh.h"

#include "engine/render/Renderer.h"

namespace game {

void LayerTextMesh::Start() {
  if (auto* r = GetComponent<engine::Renderer>()) r->SetSortingOrder(SortLayer + 2);
}

}  // namespace game
