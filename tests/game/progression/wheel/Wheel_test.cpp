/*
 * Tests the prize wheel at three levels: the bare rules for slots, angles and gifts, a wheel
 * assembled by hand from plain objects, and the whole board on the map screen driven by taps. A
 * test chooses the result of a spin by loading CircleWhell::dice with the draws DrawsFor lists for
 * a slot, then presses, holds, releases and steps frames until the wheel rests. The dice are
 * static and so outlive a wheel; both fixtures clear them before and after each test. The board
 * tests also install a manual clock, so waiting times pass only when a test moves it.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "MapScreenWorld.h"
#include "KitWorld.h"
#include "ScriptedDice.h"
#include "HouseVideo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Payments.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/storage/Settings.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_CircleWhell.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Item.h"
#include "game/online/Advertisements.h"
#include "game/progression/Sub_ShowRewarItem.h"
#include "game/progression/VipManager.h"
#include "game/progression/offers/DataProducts.h"
#include "game/progression/offers/InAppPurchase.h"
#include "game/progression/shop/Sub_Shop.h"
#include "game/progression/wheel/CircleWhell.h"
#include "game/progression/wheel/ControlWhell.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;
using game::CircleWhell;
using game::ControlClickPobup;
using game::ControlWhell;
using game::Data_CircleWhell;
using game::Data_MapExpStar;
using game::Data_MoneyGame;
using game::DirecRotate;
using game::TypePobup;
using game::TypeRotate;

// Draws that bring the skewed rule to the slot: 0 through its second chance, 1 to 5 at
// once, 6 to 9 after one more draw, 10 and 11 after two.
std::vector<int> DrawsFor(int slot) {
  if (slot == 0) return {0, 1, 0};
  if (slot <= 5) return {slot};
  // The repeats matter because the rule draws again before it settles on a high slot: slot 7 is
  // scripted as 7, 7 and slot 11 as 11, 11, 11.
  if (slot <= 9) return {slot, slot};
  return {slot, slot, slot};
}

// Brings an angle into -180 to 180 so that it can be compared with zero as a signed error. fmod
// keeps the sign of its input, hence a correction on both sides: 350 becomes -10 and -350 becomes
// 10.
float Wrap(float a) {
  a = std::fmod(a, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a < -180.0f) a += 360.0f;
  return a;
}

// Computes the exact chance of each slot by walking the whole tree of possible draws instead of
// sampling, so the result has no random error and needs no tolerance.
TEST(WheelSlots, EveryDrawEnumeratedGivesTheSkewedChances) {
  // Each branch of the draws is followed; a leaf weighs 1 / (product of the ranges).
  std::map<int, std::pair<int64_t, int64_t>> chance;  // slot -> numerator / denominator
  // Adds 1/den to the slot's fraction, which starts at 0/1. Adding 1/12 and then 1/144 gives 1/12,
  // then 156/1728, reduced to 13/144.
  auto add = [&](int slot, int64_t den) {
    auto& [n, d] = chance.emplace(slot, std::make_pair(int64_t{0}, int64_t{1})).first->second;
    // The numerator is updated first because it needs the old denominator.
    n = n * den + d;
    d = d * den;
    // Reducing after each addition keeps the numbers small; otherwise the denominator would be
    // multiplied by den at each leaf and soon overflow 64 bits.
    const int64_t g = std::gcd(n, d);
    n /= g;
    d /= g;
  };
  // Replays ChooseSlot with the draws in prefix. If the rule asks for more, the range of the first
  // extra draw is noted and the slot of that run is thrown away; the walk then goes one level
  // deeper for each value in that range.
  std::function<void(std::vector<int>, int64_t)> explore = [&](std::vector<int> prefix, int64_t den) {
    size_t used = 0;
    int branch = 0;
    const int slot = CircleWhell::ChooseSlot(12, [&](int k) {
      if (used < prefix.size()) return prefix[used++];
      // Only the first draw beyond the prefix sets the branch. Later ones in the same run are
      // answered with 0 just to let the call finish, and are explored by deeper calls.
      if (branch == 0) branch = k;
      ++used;
      return 0;
    });
    // No extra draw was asked for, so the prefix is a complete path and its slot counts.
    if (branch == 0) {
      add(slot, den);
      return;
    }
    for (int v = 0; v < branch; ++v) {
      std::vector<int> next = prefix;
      next.push_back(v);
      // A draw from k equally likely values divides the weight by k: two draws from 12 make a leaf
      // of 1/144.
      explore(next, den * branch);
    }
  };
  explore({}, 1);
  // A common denominator for all twelve chances, so the expected values can be written as whole
  // numerators. Slot 11, for example, is 332640 / 47900160 = 1/144.
  const int64_t d = 47900160;
  const std::vector<int64_t> expected = {2117189, 7383989, 7120649, 6945089, 6813419, 6708083,
                                         2628623, 2553383, 2487548, 2429028, 380520,  332640};
  int64_t total = 0;
  for (int s = 0; s < 12; ++s) {
    const auto [n, den] = chance[s];
    // The fractions are compared by cross-multiplying, which stays in integers and works although
    // n/den is reduced and the expected fraction is not.
    EXPECT_EQ(n * d, expected[static_cast<size_t>(s)] * den) << "slot " << s;
    total += expected[static_cast<size_t>(s)];
  }
  EXPECT_EQ(total, d);
  EXPECT_EQ(chance[11], std::make_pair(int64_t{1}, int64_t{144}));
  // A larger size would mean that the rule had returned a slot outside 0 to 11.
  EXPECT_EQ(chance.size(), 12u);
}

// Whole turns are taken off until the angle is at least 180 and below 540, so 540 gives 180 and
// 1369 gives 1369 - 1080 = 289. A whole number of turns gives 360, not 0, and angles of 180 or
// less, negative ones included, stay as they are.
TEST(WheelSlots, NormalisingBringsAnglesAbove180Into180To540) {
  const struct {
    float in, out;
  } cases[] = {{180, 180}, {-700, -700}, {181, 181}, {540, 180}, {541, 181}, {900, 180}, {1369, 289}, {360360, 360}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(CircleWhell::NormaliseAngle(c.in), c.out) << c.in;
}

TEST(WheelSlots, EachSlotGivesItsGift) {
  EXPECT_EQ(ControlWhell::GiftOfSlot(0).exp, 100);
  EXPECT_EQ(ControlWhell::GiftOfSlot(1).zulon, 50);
  EXPECT_EQ(ControlWhell::GiftOfSlot(2).item, 1);
  EXPECT_EQ(ControlWhell::GiftOfSlot(3).item, 2);
  EXPECT_EQ(ControlWhell::GiftOfSlot(4).exp, 500);
  EXPECT_EQ(ControlWhell::GiftOfSlot(5).zulon, 200);
  // Slots 6 to 11 hold items 3 to 8 in order.
  for (int s = 6; s <= 11; ++s) EXPECT_EQ(ControlWhell::GiftOfSlot(s).item, s - 3);
  // The video field is the index of the offer to double the gift, with -1 for none. Slot 4's value
  // 2 is the GiftVideo2 button that the board test taps later.
  EXPECT_EQ(ControlWhell::GiftOfSlot(2).video, -1);
  EXPECT_EQ(ControlWhell::GiftOfSlot(4).video, 2);
  // A slot past the last one yields an empty gift.
  const game::WheelGift none = ControlWhell::GiftOfSlot(12);
  EXPECT_EQ(none.exp + none.zulon + none.item, 0);
}

// A wheel on its own: twelve fixed markers round the centre, the pointer at three o'clock.
class WheelTurnTest : public KitWorld {
 protected:
  void SetUp() override {
    KitWorld::SetUp();
    CircleWhell::dice = nullptr;
  }
  void TearDown() override {
    CircleWhell::dice = nullptr;
    KitWorld::TearDown();
  }
  // Builds the wheel with the markers under the root and not under the disc, so they stay in place
  // while the disc turns. The tests rely on this when they compare the disc's angle with a
  // marker's fixed angle. The root stands off the origin, so mixing up local and world positions
  // would show as a wrong resting angle.
  CircleWhell* Make(TypeRotate kind, DirecRotate direction) {
    GameObject* root = GameObject::Create("CircleWhell");
    root->transform->SetPosition({1, -0.5f, 0});
    wheel = root->AddComponent<CircleWhell>();
    wheel->typeRotate = kind;
    wheel->directionRotate = direction;
    wheel->speedMax = 12;
    GameObject* disc = GameObject::Create("Whell");
    disc->transform->SetParent(root->transform, false);
    wheel->traWhell = disc->transform;
    GameObject* stop = GameObject::Create("PosStop");
    stop->transform->SetParent(root->transform, false);
    stop->transform->SetLocalPosition({3.35f, 0, 0});
    wheel->posStop = stop->transform;
    for (int k = 0; k < 12; ++k) {
      GameObject* m = GameObject::Create("Slot" + std::to_string(k));
      m->transform->SetParent(root->transform, false);
      // Slot 0 is at the top and the numbers run clockwise: slot 1 at 60 degrees, slot 3 at 0,
      // right under the pointer. The divisor turns degrees into radians.
      const float a = (90.0f - 30.0f * static_cast<float>(k)) / 57.29578f;
      m->transform->SetLocalPosition({2.2f * std::cos(a), 2.2f * std::sin(a), 0});
      wheel->lisTraPosTarget.emplace_back(m->transform);
    }
    // The callback is the only place that sets won to a slot, so a won of -1 means that no spin
    // has finished. The resting angle is kept for measuring the slow-down.
    wheel->callBackWhenFinishRotate = [this](int slot) {
      won = slot;
      restAngle = wheel->angleZCurrent;
    };
    Frame();
    return wheel;
  }
  // Press, hold for the frames, release, and turn until the wheel rests.
  void Spin(int slot, int hold) {
    CircleWhell::dice = ScriptedDice(DrawsFor(slot));
    won = -1;
    wheel->PointerDown(true);
    Frames(hold);
    wheel->PointerUp(true);
    // The frame limit makes a wheel that never rests fail the caller's check on won instead of
    // hanging the test.
    for (int f = 0; f < 6000 && won < 0; ++f) Frame();
  }
  // The turned angle of the disc, counter-clockwise positive.
  float DiscAngle() const { return wheel->traWhell->LocalEulerAngles().z; }

  CircleWhell* wheel = nullptr;
  int won = -1;
  float restAngle = 0;
};

TEST_F(WheelTurnTest, TheWonSlotComesToRestUnderThePointerForEveryHoldDirectionAndKind) {
  const struct {
    TypeRotate kind;
    DirecRotate direction;
  } setups[] = {{TypeRotate::Circle, DirecRotate::Clockwise},
                {TypeRotate::Circle, DirecRotate::CounterClockwise},
                {TypeRotate::Arrow, DirecRotate::Clockwise},
                {TypeRotate::Arrow, DirecRotate::CounterClockwise}};
  for (const auto& s : setups) {
    Make(s.kind, s.direction);
    for (int slot = 0; slot < 12; ++slot) {
      // The holds range from a single frame to 520 frames, so the stop has to be right from very
      // different speeds and starting angles. Each spin also starts from where the previous one
      // left the disc.
      for (int hold : {1, 37, 180, 520}) {
        Spin(slot, hold);
        ASSERT_EQ(won, slot) << "hold " << hold;
        // For slot 1 the marker is at 60 degrees. A turning disc must rest at -60 or 300, as 60 +
        // 300 wraps to 0, while an arrow must rest at 60 itself.
        const float markerAngle = 90.0f - 30.0f * static_cast<float>(slot);
        // A turning wheel brings the slot to the pointer (angle 0); a turning arrow points at the slot.
        const float error =
            s.kind == TypeRotate::Circle ? Wrap(markerAngle + DiscAngle()) : Wrap(DiscAngle() - markerAngle);
        EXPECT_NEAR(error, 0.0f, 0.5f) << "slot " << slot << " hold " << hold << " kind " << static_cast<int>(s.kind)
                                       << " direction " << static_cast<int>(s.direction);
        // The wheel must be ready for the next press, since the same wheel is spun 48 times per
        // setup.
        EXPECT_FALSE(wheel->IsSpinning());
        EXPECT_EQ(wheel->indexClick, 0);
      }
    }
    Engine::Destroy(wheel->gameObject);
    Frame();
  }
}

TEST_F(WheelTurnTest, ALongHoldEndsWithTheLongestSlowDown) {
  Make(TypeRotate::Circle, DirecRotate::Clockwise);
  CircleWhell::dice = ScriptedDice(DrawsFor(4));
  wheel->PointerDown(true);
  Frames(600);
  // The hold time stops growing at its maximum, however long the button stays down.
  EXPECT_EQ(wheel->timeHold, CircleWhell::kTimeHoldMax);
  wheel->PointerUp(true);
  float slowFrom = 0;
  for (int f = 0; f < 6000 && won < 0; ++f) {
    const bool before = wheel->isDegreeAngle;
    Frame();
    // Catches the angle at the frame in which the slow-down begins, seen as isDegreeAngle changing
    // from false to true.
    if (!before && wheel->isDegreeAngle) slowFrom = wheel->angleZCurrent;
  }
  ASSERT_EQ(won, 4);
  // The slow-down covers 0.1 x (1 + 2 + ... + 500) = 12525 degrees, nearly 35 turns. The
  // difference only works because angleZCurrent keeps counting past full turns.
  EXPECT_NEAR(restAngle - slowFrom, 0.1f * 500 * 501 / 2, 1.0f);
}

TEST_F(WheelTurnTest, AReleaseWithoutAPressStartsNothingAndAStopEndsTheSpinWithoutAGift) {
  Make(TypeRotate::Circle, DirecRotate::Clockwise);
  wheel->PointerUp(true);
  Frames(200);
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_EQ(wheel->indexClick, 0);
  wheel->PointerDown(false);
  wheel->PointerUp(true);
  Frames(50);
  EXPECT_FALSE(wheel->IsSpinning()) << "a press beside the button does not arm the release";

  CircleWhell::dice = ScriptedDice(DrawsFor(1));
  wheel->PointerDown(true);
  Frames(100);
  wheel->PointerUp(true);
  Frames(20);
  // The stop comes 20 frames after the release, while the wheel still turns. The 3000 frames that
  // follow leave time for a gift that should not come.
  wheel->StopWhell();
  Frames(3000);
  EXPECT_EQ(won, -1) << "a stopped spin gives nothing";
  EXPECT_FALSE(wheel->IsSpinning());
}

// The board on the map screen, with the test store and the test ad layer.
class WheelBoardTest : public MapScreenWorld {
 protected:
  void SetUp() override {
    MapScreenWorld::SetUp();
    game::InAppPurchase::SetUp();
    // The clock starts half an hour before midnight, so an hour's wait ends on the next day.
    clock_ = std::make_shared<engine::ManualClock>(engine::DateTime{2026, 3, 1, 23, 30, 0});
    engine::Clock::Set(clock_);
    CircleWhell::dice = nullptr;
  }
  void TearDown() override {
    CircleWhell::dice = nullptr;
    engine::Clock::Set(nullptr);
    MapScreenWorld::TearDown();
  }
  void OpenWheel() {
    Tap(Engine::Find("BtnCircleWhell"));
    Frames(50);
    ASSERT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardCircleWell);
  }
  void AnswerVideo(bool watched) { AnswerHouseVideo(World(), watched); }
  static GameObject* Board(const std::string& path) { return Find("Sub_CircleWhell", "BoardCircleWhell/" + path); }
  static ControlWhell* Control() { return Find("Sub_CircleWhell", "BoardCircleWhell")->GetComponent<ControlWhell>(); }
  static CircleWhell* Wheel() { return Board("CircleWhell")->GetComponent<CircleWhell>(); }
  static std::string Label(const std::string& path) {
    GameObject* o = Board(path);
    auto* t = o ? o->GetComponentInChildren<game::TextInObj>(true) : nullptr;
    // A missing object or text gives a readable marker that matches no expected label, so the
    // comparison fails with a clear message instead of a crash.
    return t ? t->GetTex() : "<none>";
  }
  // A press on the spin button held for the frames, then its release; turns until the rest.
  void SpinByTaps(int slot, int hold) {
    CircleWhell::dice = ScriptedDice(DrawsFor(slot));
    const engine::Vector2 p = Pixel(Board("CircleWhell/BtnWhell")->transform->Position());
    in.PointerDown(p);
    Frames(hold);
    in.PointerUp(p);
    Frames(2);
    for (int f = 0; f < 3000 && Wheel()->IsSpinning(); ++f) Frame();
    Frames(2);
  }
  // A button counts as off when its collider is disabled. The path must name an existing object
  // with a collider, as nothing here checks for null.
  bool Enabled(const std::string& path) { return Board(path)->GetComponent<engine::BoxCollider2D>()->Enabled(); }
  // Draws a fresh frame and saves it under the working directory. Only the writing is checked, not
  // what the picture shows.
  void Shoot(const std::string& name) {
    Frame();
    const auto dir = std::filesystem::current_path() / "wheel_screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), engine::Screen::Width(),
                                                engine::Screen::Height(), (dir / name).string()));
  }

  std::shared_ptr<engine::ManualClock> clock_;
};

TEST_F(WheelBoardTest, AFreshPlayerHasThreeTicketsAndAFreeOneAtOnce) {
  OpenMapScreen();
  OpenWheel();
  EXPECT_EQ(Label("Tickets"), "Ticket 3");
  EXPECT_EQ(Label("CircleWhell/BtnWhell/Text"), "Spin");
  EXPECT_EQ(Label("BtnTimeAddTicket/Text"), "Free");
  EXPECT_TRUE(Board("BtnTimeAddTicket/Notice")->ActiveSelf());
  EXPECT_EQ(Label("BtnZulonAddTicket/Text"), "500");
  EXPECT_EQ(Label("BtnMoneyAddTicket/Text"), "$0.99");
  Shoot("wheel_at_rest.png");
}

TEST_F(WheelBoardTest, TicketsForZulonNeedMoreThanThePrice) {
  EXPECT_EQ(ControlWhell::PriceTicket(), 500);
  OpenMapScreen();
  OpenWheel();
  // Exactly the price is not enough: the tap spends nothing and opens the shop. With 501 the
  // ticket is sold and 1 is left.
  Data_MoneyGame::SetZulon(500);
  Tap(Board("BtnZulonAddTicket"));
  Frames(30);
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 3);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 500);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Shop);
  // The shop is closed and given time to go before the next tap on the wheel board.
  game::Sub_Shop::OffShop();
  Frames(40);
  Data_MoneyGame::SetZulon(501);
  Tap(Board("BtnZulonAddTicket"));
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 4);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 1);
  EXPECT_EQ(Label("Tickets"), "Ticket 4");
  // VIP 5 takes 10 % off.
  game::VipManager::SetVipPoint(300);
  EXPECT_EQ(ControlWhell::PriceTicket(), 450);
}

TEST_F(WheelBoardTest, TheFreeTicketWaitsAnHourOnTheDeviceClockThroughADayEndASetBackAndARestart) {
  OpenMapScreen();
  OpenWheel();
  Tap(Board("BtnTimeAddTicket"));
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 4);
  EXPECT_FALSE(Enabled("BtnTimeAddTicket"));
  Frames(60);
  EXPECT_EQ(Label("BtnTimeAddTicket/Text"), "1:0:0") << "the device clock stands still";
  // The button is off, and the grant itself asks the timer.
  Control()->btn_TimeAddTicket->AddTicketFree();
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 4) << "no ticket twice";
  // The clock goes back an hour from the moment the ticket was taken, which must not shorten the
  // wait.
  clock_->SetUtc({2026, 3, 1, 22, 30, 0});
  Frames(60);
  Control()->btn_TimeAddTicket->AddTicketFree();
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 4) << "a clock set back gives nothing early";
  // A restart keeps the wait.
  clock_->SetUtc({2026, 3, 2, 0, 29, 50});
  OpenMapScreen();
  OpenWheel();
  EXPECT_FALSE(Enabled("BtnTimeAddTicket"));
  clock_->SetUtc({2026, 3, 2, 0, 30, 0});
  Frames(100);
  EXPECT_TRUE(Enabled("BtnTimeAddTicket"));
  EXPECT_EQ(Label("BtnTimeAddTicket/Text"), "Free");
  Tap(Board("BtnTimeAddTicket"));
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 5) << "none lost";
  // VIP 5 gives one every 30 minutes.
  game::VipManager::SetVipPoint(300);
  EXPECT_EQ(game::Btn_TimeAddTicketFree::MinutesToWait(), 30);
  // An hour after the last ticket, so one is due under either waiting time. The tap starts a new
  // wait, and the clock then moves just 30 minutes to test the shorter one.
  clock_->SetUtc({2026, 3, 2, 1, 30, 0});
  Frames(100);
  Tap(Board("BtnTimeAddTicket"));
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 6);
  clock_->SetUtc({2026, 3, 2, 2, 0, 0});
  Frames(100);
  EXPECT_TRUE(Enabled("BtnTimeAddTicket")) << "30 minutes later";
}

TEST_F(WheelBoardTest, TheVideoTicketWaitsForAVideoAndTheOfferGivesTwentyOnApproval) {
  OpenMapScreen();
  game::Advertisements::Ins->isVideoReady = false;
  OpenWheel();
  EXPECT_FALSE(Enabled("BtnVideoAddTicket"));
  game::Advertisements::Ins->isVideoReady = true;
  // The button follows the ad state while the board is open, so the frames give it time to notice
  // the change.
  Frames(60);
  EXPECT_TRUE(Enabled("BtnVideoAddTicket"));
  EXPECT_TRUE(Board("BtnVideoAddTicket/Notice")->ActiveSelf());
  Tap(Board("BtnVideoAddTicket"));
  AnswerVideo(false);
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 3) << "a video closed early gives nothing";
  Frames(60);
  Tap(Board("BtnVideoAddTicket"));
  AnswerVideo(true);
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 4);

  Tap(Board("BtnMoneyAddTicket"));
  Tap(Find("BoardTestPurchase", "Board/BtnRefuse"));
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 4);
  Tap(Board("BtnMoneyAddTicket"));
  Tap(Find("BoardTestPurchase", "Board/BtnApprove"));
  // The refused purchase left the count at 4; the approved one adds 20.
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 24);
  EXPECT_EQ(Label("Tickets"), "Ticket 24");
}

TEST_F(WheelBoardTest, ASpinByTapsToAnExpSlotIsDoubledByVideo) {
  OpenMapScreen();
  game::Advertisements::Ins->isVideoReady = true;
  OpenWheel();
  const int exp = Data_MapExpStar::GetExp();
  // The spin is done by hand here and not through SpinByTaps, because the ticket and the other
  // buttons are checked while the button is still held.
  const engine::Vector2 p = Pixel(Board("CircleWhell/BtnWhell")->transform->Position());
  CircleWhell::dice = ScriptedDice(DrawsFor(4));
  in.PointerDown(p);
  Frames(60);
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 2) << "the press takes the ticket";
  EXPECT_FALSE(Enabled("BtnZulonAddTicket")) << "the other buttons wait";
  in.PointerUp(p);
  Frames(60);
  Shoot("wheel_mid_spin.png");
  for (int f = 0; f < 3000 && Wheel()->IsSpinning(); ++f) Frame();
  Frames(2);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 500);
  EXPECT_TRUE(Enabled("BtnZulonAddTicket"));
  GameObject* offer = Board("GiftVideo2");
  ASSERT_TRUE(offer->ActiveSelf());
  Tap(offer);
  AnswerVideo(true);
  // The video pays the slot's 500 a second time, and the offer then goes away so it cannot be
  // taken twice.
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 1000);
  EXPECT_FALSE(offer->ActiveSelf());
  Shoot("wheel_won.png");

  // An item slot: one item and its pop-up; no video offer.
  const int stock = game::Data_Item::GetNumberItem(1);
  SpinByTaps(2, 30);
  EXPECT_EQ(game::Data_Item::GetNumberItem(1), stock + 1);
  EXPECT_TRUE(game::Sub_ShowRewarItem::instan->traShowItem->ActiveSelf());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Board("GiftVideo" + std::to_string(i))->ActiveSelf());
}

TEST_F(WheelBoardTest, TheLastTicketLeavesTheSpinButtonOffAndClosingMidSpinKeepsItSpent) {
  Data_CircleWhell::SetNumberTickit(1);
  OpenMapScreen();
  OpenWheel();
  EXPECT_TRUE(Enabled("CircleWhell/BtnWhell"));
  const int exp = Data_MapExpStar::GetExp();
  const int zulon = Data_MoneyGame::GetZulon();
  const engine::Vector2 p = Pixel(Board("CircleWhell/BtnWhell")->transform->Position());
  CircleWhell::dice = ScriptedDice(DrawsFor(1));
  in.PointerDown(p);
  Frames(30);
  // The press spent the last ticket and switched the button off under the finger. The release must
  // still start the spin that was paid for.
  EXPECT_FALSE(Enabled("CircleWhell/BtnWhell"));
  in.PointerUp(p);
  Frames(40);
  ASSERT_TRUE(Wheel()->IsSpinning());
  game::BackAndroid::instan->ActOnTop(ControlClickPobup::GetPobupDisplaying());
  // Long enough for the spin to have ended had it gone on. Slot 1 would have paid 50 Zulon, so the
  // unchanged balance shows that closing dropped the gift.
  Frames(3000);
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 0);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  // With no ticket the button stays off, so neither a press nor a lone release spins.
  OpenWheel();
  EXPECT_FALSE(Enabled("CircleWhell/BtnWhell"));
  in.PointerDown(p);
  Frames(5);
  in.PointerUp(p);
  Frames(200);
  EXPECT_FALSE(Wheel()->IsSpinning());
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 0);
}

}  // namespace
