/*
 * Gives static access to the heroes' definitions and stored progress. Two hero ids are in play:
 * the one shown on the hero board, stored here in the settings, and the one in use, kept by
 * Data_Hero_Parent. Most calls resolve the shown id, fetch its definition through GetDataHero and
 * forward to it, so selecting another hero redirects them all. SetSpriteHero works from the hero
 * in use instead.
 */
#include "game/heroes/data/Sub_DataHero.h"

#include "engine/storage/Settings.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/data/Data_Heroes.h"
#include "game/progression/VipManager.h"

namespace game {

std::vector<std::shared_ptr<const engine::Sprite>> Sub_DataHero::lisSprHero;

int Sub_DataHero::indexHeroChoosed() { return engine::Settings::GetInt(kKeyIndexHeroChoosed, -1); }
void Sub_DataHero::indexHeroChoosed(int indexHero) { engine::Settings::SetInt(kKeyIndexHeroChoosed, indexHero); }

int Sub_DataHero::GetIndexHeroChoosed() {
  const int stored = indexHeroChoosed();
  // Only the missing-key value is replaced here. Another id outside the range is returned as
  // stored, and GetDataHero turns it into hero 1.
  return stored == -1 ? 1 : stored;
}

void Sub_DataHero::SetIndexHeroChoosed(int indexHero) { indexHeroChoosed(indexHero); }
// Compares with the shown hero after the default is applied, so with no stored choice hero 1 does
// not count as new.
bool Sub_DataHero::IsHeroChoosedNew(int indexHero) { return indexHero != GetIndexHeroChoosed(); }
int Sub_DataHero::GetIndexHeroUse() { return Data_Hero_Parent::GetIndexHeroUse(); }
void Sub_DataHero::SetIndexHeroUsing(int indexHero) { Data_Hero_Parent::SetIndexHeroUse(indexHero); }

// The objects are created on the first call and live until the program ends, so callers may keep
// the returned reference.
const Data_Hero_Parent& Sub_DataHero::GetDataHero(int indexHero) {
  // Definitions hold no state, so one of each serves every caller.
  static const Data_Hero1 hero1;
  static const Data_Hero2 hero2;
  static const Data_Hero3 hero3;
  static const Data_Hero4 hero4;
  static const Data_Hero5 hero5;
  static const Data_Hero6 hero6;
  switch (indexHero) {
    case 2:
      return hero2;
    case 3:
      return hero3;
    case 4:
      return hero4;
    case 5:
      return hero5;
    case 6:
      return hero6;
    default:
      return hero1;
  }
}

const Data_Hero_Parent& Sub_DataHero::GetDataHeroScript() { return GetDataHero(GetIndexHeroChoosed()); }
IntityHero Sub_DataHero::GetIntityHero() { return GetIntityHero(GetIndexHeroChoosed()); }
IntityHero Sub_DataHero::GetIntityHero(int indexHero) { return GetDataHero(indexHero).GetIntityHero(-1); }

// Fetches the whole hero record to return one skill; a caller that needs both skills can take them
// from one GetIntityHero call.
IntitySkillHero Sub_DataHero::GetIntitySkill(int idSkill) {
  const IntityHero hero = GetIntityHero();
  return idSkill == 1 ? hero.skill1 : hero.skill2;
}

int Sub_DataHero::GetLevelHero() { return GetDataHeroScript().GetLevelHero(); }
int Sub_DataHero::GetLevelDamageHero() { return GetDataHeroScript().GetLevelDamageHero(); }
int Sub_DataHero::GetLevelDamageSkill1() { return GetDataHeroScript().GetLevelDamageSkill1(); }
int Sub_DataHero::GetLevelDamageSkill2() { return GetDataHeroScript().GetLevelDamageSkill2(); }
int Sub_DataHero::GetNumberToUpDate() { return GetDataHeroScript().GetNumberToUpDate(); }
int Sub_DataHero::GetMoneyToBuyHero() { return GetDataHeroScript().GetMoneyToBuy(); }
// Reads the hero in use, unlike the level getters above, which follow the shown hero.
int Sub_DataHero::GetLevelHeroUse() { return GetDataHero(GetIndexHeroUse()).GetLevelHero(); }

bool Sub_DataHero::IsCanBuyHero() {
  // The discount comes off before the comparison, and having exactly the price is enough. This is
  // only a test and takes no money.
  const int price = VipManager::PriceAfterDiscount(GetMoneyToBuyHero(),
                                                   VipManager::GetValueBenefitStatic(TypeBenefit::DecreaseBuyHero));
  return Data_MoneyGame::GetZulon() >= price;
}

bool Sub_DataHero::IsCanUpLevelNumberDamage() { return GetNumberToUpDate() > 0; }
bool Sub_DataHero::IsCanUpLevelExp(int expToUp) { return Data_MapExpStar::GetExp() >= expToUp; }

// Ownership is tested first, so a hero not yet bought gives buy whatever hero is in use. For an
// owned hero, with hero 2 in use and hero 3 shown, the answer is selectToUse.
TypeStateBtnHero Sub_DataHero::GetTypeStateHero(int indexHero) {
  if (!GetDataHero(indexHero).GetIsBuyThisHero()) return TypeStateBtnHero::buy;
  return GetIndexHeroUse() != GetIndexHeroChoosed() ? TypeStateBtnHero::selectToUse : TypeStateBtnHero::thisUsing;
}

// Passing the shown hero makes the ownership test and the in-use test speak of the same hero.
TypeStateBtnHero Sub_DataHero::GetTypeStateHero() { return GetTypeStateHero(GetIndexHeroChoosed()); }

// This and the changes below look up the shown hero at the moment of the call. The shown id must
// therefore stay the same between a test such as IsCanBuyHero and the change that follows it.
void Sub_DataHero::SetHeroIsBuyed() { GetDataHeroScript().SetHeroIsBuyed(); }
void Sub_DataHero::ResetNumberToUpDate() { GetDataHeroScript().ResetNumberToUpDate(); }
void Sub_DataHero::AddNumberToUpDate(int n) { GetDataHeroScript().AddNumberToUpDate(n); }
void Sub_DataHero::UplevelHero() { GetDataHeroScript().UplevelHero(); }
void Sub_DataHero::UplevelDamageHero() { GetDataHeroScript().UplevelDamageHero(); }
void Sub_DataHero::UplevelDamageSkill1() { GetDataHeroScript().UplevelDamageSkill1(); }
void Sub_DataHero::UplevelDamageSkill2() { GetDataHeroScript().UplevelDamageSkill2(); }

void SetSpriteHero::Start() {
  const auto& list = Sub_DataHero::lisSprHero;
  const int stored = Sub_DataHero::GetIndexHeroUse();
  // The stored id is checked against the list before it becomes an index. With four portraits, id
  // 6 leaves the picture as it was.
  if (list.empty() || stored < 1 || static_cast<size_t>(stored) > list.size()) return;
  // Portraits are stored by id - 1, so hero 3 uses element 2.
  const int i = stored - 1;
  if (engine::SpriteRenderer* sr = srHero.Get()) sr->SetSprite(list[static_cast<size_t>(i)]);
}

}  // namespace game
