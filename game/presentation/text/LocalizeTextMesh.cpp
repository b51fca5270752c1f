#include "game/presentation/text/LocalizeTextMesh.h"

#include "engine/localization/Localization.h"

namespace game {

void LocalizeTextMesh::Start() {
  TextInObj* label = txt.Get();
  if (!label) return;
  const std::string own = label->GetTex();
  content = engine::Localization::GetTranslation(own).value_or("");
  // Without a translation the label's own text is written again, so it is still cut and fitted.
  label->SetTex(content.empty() ? own : content);
}

}  // namespace game
