/*
 * Gives the rest of the game one way to the gift builder and the victory board. Stars come from
 * the hearts left, and the per-star amounts are multiplied by the difficulty factor on their way
 * into the builder. Stars, items and amounts have to be set before the gift is fetched, as the
 * builder just assembles what it holds.
 */
#include "game/battle/rewards/Sub_Victory.h"

#include "game/battle/rewards/DataGiftVictory.h"
#include "game/battle/rewards/UIVictory.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

using EndGameVictory::DataGiftVictory;

int Sub_Victory::StarOf(int life, int lifeMax) {
  if (life >= lifeMax) return 5;
  const float l = static_cast<float>(life);
  const float m = static_cast<float>(lifeMax);
  // With a maximum of 20 the limit is 16.67, so 17 hearts earn 4 stars and 16 earn 3. The lower
  // limits are inclusive: 10 hearts still give 3 stars, 5 give 2, and 4 or fewer give 1.
  if (m / 1.2f <= l) return 4;
  if (m * 0.5f <= l) return 3;
  if (m * 0.25f <= l) return 2;
  return 1;
}

void Sub_Victory::SetUpStar(int life, int lifeMax, const TypeGift& typeGift) {
  DataGiftVictory::star = StarOf(life, lifeMax);
  DataGiftVictory::typeGift = typeGift;
}

int Sub_Victory::GetStar() { return DataGiftVictory::star; }

void Sub_Victory::SetUpItem(int levelItem, const std::vector<int>& arrIndexItem) {
  DataGiftVictory::SetUpItem(levelItem, arrIndexItem);
}

void Sub_Victory::SetUpCard(int numberCard, int levelItem, const std::vector<int>& arrIndexCard) {
  DataGiftVictory::SetUpCard(numberCard, levelItem, arrIndexCard);
}

float Sub_Victory::DifficultyFactor() {
  const int d = Data_MapExpStar::typeLevelPlay();
  // Difficulties 1, 2 and 3 give 1, 1.6 and 2.4.
  return d == 1 ? 1.0f : static_cast<float>(d) * 4.0f / 5.0f;
}

namespace {
std::vector<int> Scaled(const std::vector<int>& values) {
  const float x = Sub_Victory::DifficultyFactor();
  std::vector<int> out;
  out.reserve(values.size());
  // The fraction is dropped, not rounded: 9 on difficulty 2 is 14.4 and becomes 14.
  for (int v : values) out.push_back(static_cast<int>(x * static_cast<float>(v)));
  return out;
}
}  // namespace

void Sub_Victory::SetUpLisZulon(const std::vector<int>& zulon) { DataGiftVictory::SetUpLisZulon(Scaled(zulon)); }
void Sub_Victory::SetUpLisExp(const std::vector<int>& exp) { DataGiftVictory::SetUpLisExp(Scaled(exp)); }
// The betting Zulon, like the hero experience below, is passed on without the difficulty factor.
void Sub_Victory::SetUpZulonBetting(int zulonBetting) { DataGiftVictory::zulonBetting = zulonBetting; }
void Sub_Victory::SetUpExpHerro(int expHerro) { DataGiftVictory::expHerro = expHerro; }
IntityGiftVictory Sub_Victory::GetIntityGift() { return DataGiftVictory::GetDataGift(); }

void Sub_Victory::SetUpRunStarUI(const IntityGiftVictory& gift, std::function<void()> callBack,
                                 const std::vector<int>& arrIndexShowInfo) {
  if (EndGameVictory::UIVictory* board = EndGameVictory::UIVictory::instan.Get())
    board->SetUpRunStar(gift, std::move(callBack), arrIndexShowInfo);
}

bool Sub_Victory::GetIsFinishRunStar() {
  const EndGameVictory::UIVictory* board = EndGameVictory::UIVictory::instan.Get();
  return !board || board->isFinishRunStar;
}

}  // namespace game
