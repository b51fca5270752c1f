#include "game/heroes/data/Sub_DataHero.h"

#include "engine/storage/Settings.h"

namespace game {

int Sub_DataHero::GetIndexHeroChoosed() {
  const int stored = engine::Settings::GetInt(kKeyIndexHeroChoosed, -1);
  return stored == -1 ? 1 : stored;
}

void Sub_DataHero::SetIndexHeroChoosed(int indexHero) { engine::Settings::SetInt(kKeyIndexHeroChoosed, indexHero); }

int Sub_DataHero::GetIndexHeroUse() { return Data_Hero_Parent::GetIndexHeroUse(); }

Data_Hero_Parent Sub_DataHero::GetDataHero(int indexHero) {
  return Data_Hero_Parent(indexHero >= 1 && indexHero <= 6 ? indexHero : 1);
}

Data_Hero_Parent Sub_DataHero::GetDataHeroScript() { return GetDataHero(GetIndexHeroChoosed()); }

IntityHero Sub_DataHero::GetIntityHero() { return GetIntityHero(GetIndexHeroChoosed()); }

IntityHero Sub_DataHero::GetIntityHero(int indexHero) {
  const Data_Hero_Parent data = GetDataHero(indexHero);
  return IntityHero{data.indexHero, data.GetLevelHero()};
}

void Sub_DataHero::UplevelHero() { GetDataHeroScript().UplevelHero(); }

}  // namespace game
