/*
 * Plays one battle from a script of timed player actions and reports how it went. Load checks a
 * setup, writes it to the stored settings, enters the battle scene directly or through the map
 * screen and notes the starting balances. Accept then checks a script against the loaded map and
 * sorts it by time, Step or RunToEnd plays it frame by frame, and Result reads the outcome. Due
 * one-off steps go through Try to a handler that returns false while a player could not act yet,
 * and such a step is tried again some frames later. Build and UseItem record what stands on each
 * spot, so that later upgrades, taps and hints can find it.
 */
#include "game/battle/driver/BattleDriver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "game/battle/Btn_Pause.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/hud/DisplayInforWhenPlay.h"
#include "game/battle/loadout/BtnPlay.h"
#include "game/battle/loadout/ObjButtonOnToPlay.h"
#include "game/battlefield/entryarrows/DirectionEnemy.h"
#include "game/battlefield/entryarrows/DirectionEnemyControl.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/battlefield/spots/Control_LandPutCannon.h"
#include "game/campaign/buttons/MapToSelect.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/startup/CameraUI.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Item.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/board/Sub_BoardHerroChoosed.h"
#include "game/heroes/buttons/BtnHeroControl.h"
#include "game/heroes/buyitem/Sub_BoardBuyitem.h"
#include "game/heroes/buyitem/UIBoardBuyItem.h"
#include "game/heroes/data/Sub_DataHero.h"
#include "game/heroes/entry/HeroAppear.h"
#include "game/heroes/freeitems/BtnItemBoomFree.h"
#include "game/heroes/freeitems/BtnItemFlyFree.h"
#include "game/heroes/items/Item7.h"
#include "game/heroes/items/Item8.h"
#include "game/heroes/movement/ChooseHero.h"
#include "game/heroes/movement/HeroCheckChoosed.h"
#include "game/heroes/skills/HeroSkillDrop.h"
#include "game/online/home/UIHome.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/progression/quest/Quest.h"
#include "game/progression/shop/PlayerNeed.h"
#include "game/scenes/LoadoutArt.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/kinds/Sub_DataCannon.h"
#include "game/towers/unit/Cannon_Data_InObj.h"
#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

namespace game::BattleDriver {

namespace {

// Null while no battle map is placed. Load takes a non-null result as proof that the map is there,
// and the handlers that place things read null as "not yet".
LandToPutCannon* SpotsInUse() {
  Control_LandPutCannon* spots = Control_LandPutCannon::instan.Get();
  return spots ? spots->landUse.Get() : nullptr;
}

}  // namespace

// Template path an item is created from, e.g. id 3 gives "Item/Item3". Accept tests this path and
// UseItem creates from it, so both must go through here to agree on item 6.
std::string Battle::ItemPath(int id) {
  // Item 6 puts its own tower on a spot.
  if (id == 6) return TowerTemplates::PathOf(Sub_DataCannon::kIndexItem6);
  return "Item/Item" + std::to_string(id);
}

namespace {

// A hero of -1 (keep the stored one) or 0 (none) writes nothing, so hero levels given with either
// are ignored.
void StoreHero(const BattleSetup& setup) {
  if (setup.hero < 1) return;
  Sub_DataHero::SetIndexHeroUsing(setup.hero);
  using H = Data_Hero_Parent;
  // The order must match heroLevels: hero level, hero damage, skill 1 damage, skill 2 damage. A
  // level of -1 keeps the stored one, so {10, -1, 3, -1} writes hero level 10 and skill 1 damage 3
  // and leaves the other two.
  const char* keys[4] = {H::kKeyLevelHero, H::kKeyLevelDamageHero, H::kKeyLevelDamageSkill1, H::kKeyLevelDamageSkill2};
  for (size_t i = 0; i < 4; ++i)
    if (setup.heroLevels[i] != -1) H::SetStored(keys[i], setup.hero, setup.heroLevels[i]);
}

}  // namespace

// Returns false with a reason in fault, which may be null, when the setup can't be played. The
// setup's own numbers are checked before this function writes any stored level, item or money, so
// a refusal by those checks leaves them as they were.
bool Battle::Load(const BattleSetup& setup, std::string* fault) {
  auto refuse = [fault](const std::string& why) {
    if (fault) *fault = why;
    return false;
  };
  if (setup.difficulty < 1 || setup.difficulty > 3) return refuse("difficulty is 1, 2 or 3");
  if (setup.itemSlots.size() > 3) return refuse("the battle bar has three item slots");
  for (int id : setup.itemSlots)
    if (id != -1 && (id < 1 || id > 8)) return refuse("an item slot holds item 1 to 8 or -1");
  // Registered only if PlayGame is not known yet, so loading a second battle in the same run does
  // not register the scenes again.
  if (!engine::Engine::HasScene("PlayGame")) RegisterScenes();
  if (!engine::Engine::HasTemplate("map/mapnormal/Map" + std::to_string(setup.map)))
    return refuse("no map " + std::to_string(setup.map) + " is shipped");
  // A side map has to pass the test above as well, so its number needs both a normal and a branch
  // template.
  if (setup.mapBranch && !engine::Engine::HasTemplate("map/mapnormalbranch/Map" + std::to_string(setup.map)))
    return refuse("no side map " + std::to_string(setup.map) + " is shipped");
  const std::vector<int>& kinds = TowerTemplates::Kinds();
  for (const auto& [kind, level] : setup.towerLevels) {
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
      return refuse("no tower kind " + std::to_string(kind));
    if (level < -1 || level > 4) return refuse("a tower level is -1 (not owned) to 4");
  }
  if (setup.quest < 0 || setup.quest > 3) return refuse("a quest is 1 to 3, or 0 for none");
  if (setup.quest > 0 && (!setup.fromMapScreen || setup.tournament || setup.mapBranch))
    return refuse("a quest's battle starts from the map screen's quest board");
  // The quest number doubles as the difficulty, so quest 2 is accepted only with difficulty 2.
  if (setup.quest > 0 && setup.difficulty != setup.quest)
    return refuse("quest " + std::to_string(setup.quest) + " plays at difficulty " + std::to_string(setup.quest));
  if (setup.hero < -1 || setup.hero > 6) return refuse("the hero is 1 to 6, -1 (the stored one) or 0 (none)");
  if (setup.heroLevels[0] != -1 && (setup.heroLevels[0] < 1 || setup.heroLevels[0] > 30))
    return refuse("a hero level is 1 to 30");
  // Entries 1 to 3 are the upgrades and may be 0, unlike the hero level in entry 0, which starts
  // at 1. In both cases -1 means leave the stored value.
  for (size_t i = 1; i < setup.heroLevels.size(); ++i)
    if (setup.heroLevels[i] < -1 || setup.heroLevels[i] > 10) return refuse("a hero upgrade level is 0 to 10");
  setup_ = setup;
  // The play mode lives on the run's persistent holder, made here when the run has none.
  if (!DataController::Ins && setup.tournament)
    engine::GameObject::Create("DataController")->AddComponent<DataController>();
  // Tower kinds missing from towerLevels keep the level already stored, so a setup that must not
  // depend on earlier runs has to name each kind it uses.
  for (const auto& [kind, level] : setup.towerLevels) Sub_DataCannon::SetLevelCannon(kind, level);
  StoreItemSlots();
  if (setup.zulon >= 0) Data_MoneyGame::SetZulon(setup.zulon);
  StoreHero(setup);
  // Taken after the setup's own zulon is stored and before the battle starts. Result subtracts
  // these figures, so taken any earlier they would count the setup's money as a gain.
  zulonBefore_ = Data_MoneyGame::GetZulon();
  expBefore_ = Data_MapExpStar::GetExp();
  // Indexed by item id, so entry 0 stays unused.
  for (int id = 1; id <= 8; ++id) itemsBefore_[static_cast<size_t>(id)] = Data_Item::GetNumberItem(id);

  if (setup.fromMapScreen) {
    if (!PlayFromMapScreen(fault)) return false;
  } else {
    // Straight into the battle, as the first start of an install goes: no map screen, so no
    // board and no five-star preview.
    engine::Random::Seed(setup.seed);
    // Without the persistent holder there is no mode to write. A tournament has one by now, since
    // it was created above when missing.
    if (DataController* mode = DataController::Ins.Get())
      mode->modePlay = setup.tournament ? ModePlay::TOURNAMENT : ModePlay::CAMPAIGN;
    Data_MapExpStar::SetTypeLevelPlay(setup.difficulty);
    Data_MapExpStar::SetMapCurrent(setup.map);
    Data_MapExpStar::SetMapBranch(setup.mapBranch);
    Data_MapExpStar::SetPlayMapGift(false);
    Sub_DataMapPlay::SetDataMapPlay(setup.map);
    // Loaded after the mode, difficulty, map and seed are written, so whatever the scene reads of
    // them as it starts is already this battle's.
    engine_.LoadSceneImmediately("PlayGame");
  }
  // The zero point of GameSeconds, and so of each script step's time. It is taken before the first
  // frame, so that frame counts as battle time.
  startGame_ = engine::Time::GameTimeAsDouble();
  startReal_ = engine::Time::RealtimeAsDouble();
  // These hold handles, prices and progress of the battle before. A spot number left in
  // towerOnSpot_ or itemOnSpot_ would point at an object of another battle.
  steps_.clear();
  creators_.clear();
  towers_.clear();
  itemsUsed_.clear();
  towerOnSpot_.clear();
  itemOnSpot_.clear();
  prices_.clear();
  pausedByScript_ = false;
  // The scene's first frame: the controller sets the money, hearts and time scale up.
  engine_.Step(engine::Engine::kFrameSeconds);
  // Counts the frame just run. SkipStory adds its own, so frames_ covers the frames stepped in the
  // battle, but not those spent on the map screen.
  frames_ = 1;
  if (setup.skipStory) SkipStory();
  // A battle without a hero for comparison: the one the scene brought in goes.
  if (setup.hero == 0)
    if (Sub_Hero* hero = Sub_Hero::instan.Get()) engine::Engine::Destroy(hero->gameObject);
  // Accept reads the spot list on the strength of this flag, so it may be true only when the spots
  // are there.
  loaded_ = SpotsInUse() != nullptr;
  if (!loaded_) return refuse("map " + std::to_string(setup.map) + " was not placed in the battle");
  return true;
}

// Writes the battle bar to the stored slots and to the door's sprite list. It runs twice on the
// way through the map screen, in Load and again after the play button, and so rebuilds everything
// from setup_ each time.
void Battle::StoreItemSlots() {
  // No slots at all means keep the stored bar. To ask for an empty bar, pass slots holding -1.
  // Slots not given are stored as -1, so {3, 7} is written as 3, 7, -1.
  if (setup_.itemSlots.empty()) return;
  // What the pre-battle board's play leaves: the chosen items per slot.
  for (size_t i = 0; i < 3; ++i)
    engine::Settings::SetInt(SeleceObjBeginGame::ObjButtonOnToPlayItem::kKeyItem + std::to_string(i),
                             i < setup_.itemSlots.size() ? setup_.itemSlots[i] : -1);
  BtnPlay::SetIsPlayGame(true);
  // The sprites of the chosen items, which the board's slots carry into the battle.
  Sub_DoorLoading::lisSprItemToPlay.clear();
  // Empty slots are left out, so this list can be shorter than the bar. Each entry carries its
  // item id because its position no longer tells the slot.
  for (int id : setup_.itemSlots)
    if (id != -1)
      Sub_DoorLoading::lisSprItemToPlay.push_back(
          {GameArt::Backdrop(GameArt::Item(id), SceneKit::ColourSprite(LoadoutArt::ItemColour(id))), id});
}

// Gets into the battle as a player does: open the loadout board from the map screen, wait for it,
// press play, wait for the battle scene. Each kind of battle opens the board by its own route, and
// the rest is shared. Load must have set setup_ and stored the levels before.
bool Battle::PlayFromMapScreen(std::string* fault) {
  auto refuse = [fault](const std::string& why) {
    if (fault) *fault = why;
    return false;
  };
  engine_.LoadSceneImmediately("ChooseMap");
  // The screen's first frame: its buttons start.
  engine_.Step(engine::Engine::kFrameSeconds);
  if (setup_.tournament) {
    // What the tournament start does: its mode and flag, then the board for its map.
    if (DataController* mode = DataController::Ins.Get()) mode->modePlay = ModePlay::TOURNAMENT;
    // The tournament's window may be absent. The flag is then skipped and the board is still
    // opened below.
    if (UIHome* home = UIHome::Ins.Get())
      if (UITournament* tournament = home->UiTournament.Get()) tournament->isClickStart = true;
    Data_MapExpStar::SetTypeLevelPlay(setup_.difficulty);
    Data_MapExpStar::SetMapBranch(false);
    Data_MapExpStar::SetPlayMapGift(false);
    Data_MapExpStar::SetMapCurrent(setup_.map);
    Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(setup_.map, SeleceMap::MapToSelect::kDelayOpenBoard);
  } else if (setup_.quest > 0) {
    // What the quest's Go does; the quest names its own map.
    Quest_Manager* quests = Quest_Manager::instan.Get();
    if (!quests) return refuse("the map screen has no quest board");
    // ChooseBtnQuest gets only the quest number, so the map comes from the quest's data. A setup
    // naming another map is refused here, as the battle would otherwise run on a map the caller
    // did not ask for.
    const int map = Data_Quest::GetIntityQuest(setup_.quest).indexMap;
    if (map != setup_.map)
      return refuse("quest " + std::to_string(setup_.quest) + " plays map " + std::to_string(map) + ", not map " +
                    std::to_string(setup_.map));
    if (Data_Quest::IsCompletedQuest(setup_.quest))
      return refuse("quest " + std::to_string(setup_.quest) + " is already done: its button claims, not plays");
    quests->ChooseBtnQuest(setup_.quest);
  } else if (setup_.mapBranch) {
    // A side map plays at the difficulty stored by the last box tap.
    Data_MapExpStar::SetTypeLevelPlay(setup_.difficulty);
    SeleceMap::MapToSelect::PlayMapBranch(setup_.map);
  } else {
    SeleceMap::MapToSelect::PlayMapInMode(setup_.map, setup_.difficulty);
  }
  // The board's play button starts once the board is shown; a player taps it once the
  // scene door has opened.
  auto ready = [] {
    // True once the board is shown, its play button exists and the door has finished opening.
    // Having no door at all counts as open.
    return !Sub_UISelectBeginPlay::isOffUISelect && BtnPlay::instan &&
           (!Sub_DoorLoading::instan || Sub_DoorLoading::IsOpenFinish());
  };
  // Stops as soon as the board is ready and gives up after kBoardFrames. Giving up is not reported
  // here, which is why ready is asked again after the settling frames.
  for (int i = 0; i < kBoardFrames && !ready(); ++i) engine_.Step(engine::Engine::kFrameSeconds);
  // The board's restored towers and items fly into their slots before the player taps.
  for (int i = 0; i < kBoardSettleFrames; ++i) engine_.Step(engine::Engine::kFrameSeconds);
  BtnPlay* play = BtnPlay::instan.Get();
  if (!ready() || !play) return refuse("the loadout board did not open for map " + std::to_string(setup_.map));
  // The seed is the battle's own, taken as the map screen goes: what the screen and its
  // door drew before does not shift the battle.
  const uint32_t seed = setup_.seed;
  // The seed is copied into the callback, and the callback reacts only to ChooseMap being
  // unloaded. It has to be added before play is pressed, since the scene change follows from that.
  const int seeding = engine_.sceneUnloaded.Add([seed](const std::string& scene) {
    if (scene == "ChooseMap") engine::Random::Seed(seed);
  });
  play->ChooseThis(false);
  // The bar's items are the setup's, out of stock or not: the play's own write of the bar
  // is replaced before the battle loads.
  StoreItemSlots();
  // The frames run the door and the scene change. The loop ends at the first frame on which
  // PlayGame is the active scene, so the battle itself is not played on here.
  for (int i = 0; i < kDoorFrames && engine::Engine::ActiveSceneName() != "PlayGame"; ++i)
    engine_.Step(engine::Engine::kFrameSeconds);
  // Removed whether or not the battle was reached. Left in place, it would reseed with this
  // battle's seed the next time the map screen is unloaded.
  engine_.sceneUnloaded.Remove(seeding);
  if (engine::Engine::ActiveSceneName() != "PlayGame") return refuse("the play button did not start the battle");
  return true;
}

// Presses the story's skip button through real pointer events. With no story, a hidden button or
// no interface camera it returns without running a frame, so it can be called for a battle that
// shows no story.
void Battle::SkipStory() {
  engine::GameObject* story = engine::Engine::Find("LoadSceenWhenFirstPlay");
  engine::Transform* skip = story ? story->transform->Find("BtnSkip") : nullptr;
  const engine::Camera* ui = CameraUI::CamUI();
  if (!skip || !skip->gameObject->ActiveInHierarchy() || !ui) return;
  const engine::Vector3 at = ui->WorldToScreenPoint(skip->Position());
  // Events are written for coming frames: at frame count 5 the press belongs to frame 6 and the
  // release to frame 7. The three steps below then cover both and leave one frame for the button's
  // effect.
  int64_t frame = engine::Time::FrameCount() + 1;
  input_.At(frame).PointerDown({at.x, at.y});
  input_.At(frame + 1).PointerUp({at.x, at.y});
  input_.At(0);
  for (int i = 0; i < 3; ++i) {
    engine_.Step(engine::Engine::kFrameSeconds);
    ++frames_;
  }
}

// Checks the whole script before taking any of it: steps_ is replaced only after each step has
// passed, so a refused script leaves the earlier one in place. The fault names the script line.
bool Battle::Accept(const PlayerScript& script, std::string* fault) {
  auto refuse = [fault](const PlayerStep& s, const std::string& why) {
    if (fault) *fault = "line " + std::to_string(s.line) + ": " + why;
    return false;
  };
  if (!loaded_) {
    if (fault) *fault = "no battle is loaded";
    return false;
  }
  const LandToPutCannon* spots = SpotsInUse();
  const int spotCount = static_cast<int>(spots->lisLand.size());
  std::map<int, int> builtOn;
  for (const PlayerStep& s : script.steps) {
    if (s.kind == PlayerStep::Kind::build) {
      // The range test comes first, so PathOf is asked only about kinds 1 to 10. Any other number
      // gives an empty path and is refused.
      const std::string path = s.tower >= 1 && s.tower <= 10 ? TowerTemplates::PathOf(s.tower) : "";
      if (path.empty() || !engine::Engine::HasTemplate(path))
        return refuse(s, "no tower kind " + std::to_string(s.tower) + " in this battle");
      if (s.spot < 0 || s.spot >= spotCount)
        return refuse(s, "no spot " + std::to_string(s.spot) + " on map " + std::to_string(setup_.map) + " (it has " +
                             std::to_string(spotCount) + ")");
      if (auto [it, fresh] = builtOn.emplace(s.spot, s.line); !fresh)
        return refuse(
            s, "spot " + std::to_string(s.spot) + " is built on already (line " + std::to_string(it->second) + ")");
    } else if (s.kind == PlayerStep::Kind::upgrade) {
      // Looks through the whole script and ignores times. An upgrade timed before its build is
      // therefore accepted and waits in Upgrade until the tower stands. A tower placed as item 6
      // does not count as a build here.
      const auto built = std::find_if(script.steps.begin(), script.steps.end(), [&s](const PlayerStep& b) {
        return b.kind == PlayerStep::Kind::build && b.spot == s.spot;
      });
      if (built == script.steps.end())
        return refuse(s, "no tower is built on spot " + std::to_string(s.spot) + " to upgrade");
    } else if (s.kind == PlayerStep::Kind::item) {
      if (!engine::Engine::HasTemplate(ItemPath(s.item)))
        return refuse(s, "no item " + std::to_string(s.item) + " in this battle");
      // A negative spot means the item goes to a point on the map. It passes this test and takes
      // no entry in builtOn, so several items may be dropped that way.
      if (s.spot >= spotCount)
        return refuse(s, "no spot " + std::to_string(s.spot) + " on map " + std::to_string(setup_.map) + " (it has " +
                             std::to_string(spotCount) + ")");
      if (s.spot >= 0)
        if (auto [it, fresh] = builtOn.emplace(s.spot, s.line); !fresh)
          return refuse(
              s, "spot " + std::to_string(s.spot) + " is built on already (line " + std::to_string(it->second) + ")");
    } else if (s.kind == PlayerStep::Kind::fire) {
      const auto put = std::find_if(script.steps.begin(), script.steps.end(), [&s](const PlayerStep& b) {
        return b.kind == PlayerStep::Kind::item && (b.item == 7 || b.item == 8) && b.spot == s.spot;
      });
      if (put == script.steps.end()) return refuse(s, "no item 7 or 8 is put on spot " + std::to_string(s.spot));
    } else if (s.kind == PlayerStep::Kind::buy) {
      const std::vector<int>& slots = DataItemChoosedPlayInObj::lisIndexItemPlay;
      if (!Sub_BoardBuyitem::instan || std::find(slots.begin(), slots.end(), s.item) == slots.end())
        return refuse(s, "item " + std::to_string(s.item) + " is not in this battle's bar to buy");
    }
  }
  steps_.clear();
  for (const PlayerStep& s : script.steps) steps_.push_back({s, false});
  // Step stops at the first step that is not due, so the list must be in time order. The stable
  // sort keeps script order for equal times: a build and a pause both at 10 run as they were
  // written.
  std::stable_sort(steps_.begin(), steps_.end(),
                   [](const Pending& a, const Pending& b) { return a.step.at < b.step.at; });
  return true;
}

// Battle time since Load, from the game clock. Script times and the limit of RunToEnd are measured
// in it.
double Battle::GameSeconds() const { return engine::Time::GameTimeAsDouble() - startGame_; }

// Plays one frame: end a pause that is due, follow hints, try the due steps, then run the engine.
// The steps come before the engine so that their effects are part of this same frame.
void Battle::Step() {
  // Measured on the real clock, because game time stands still during the pause and would never
  // reach the end of it. PauseThis both pauses and resumes, so it must be called just once here.
  if (pausedByScript_ && engine::Time::RealtimeAsDouble() >= resumeAtReal_) {
    pausedByScript_ = false;
    if (Btn_Pause* pause = Btn_Pause::instan.Get()) pause->PauseThis();
  }
  FollowHints();
  const double now = GameSeconds();
  for (Pending& p : steps_) {
    if (p.step.at > now) break;
    // A waiting step is passed over and does not hold up the steps after it. Once a pause step
    // sets pausedByScript_, the rest of this loop is skipped too, so steps due at the same time
    // wait until the battle resumes.
    if (p.done || pausedByScript_ || frames_ < p.retryFrame) continue;
    if (p.step.every <= 0.0) {
      p.done = Try(p.step);
      // A failed step rests for kRetryFrames frames before the next try, so a tower that can't be
      // paid for yet is not attempted on each frame.
      if (!p.done) p.retryFrame = frames_ + kRetryFrames;
    } else if (now >= p.nextAt && CallWave()) {
      // A repeated call keeps going for the rest of the battle.
      p.nextAt = now + p.step.every;
      ++p.taps;
    }
  }
  engine_.Step(engine::Engine::kFrameSeconds);
  ++frames_;
}

// Returns true if the battle ended and false if a limit was hit first. Both limits count from Load
// and not from this call, so a second call with the same maximum goes on with what is left.
bool Battle::RunToEnd(double maxGameSeconds) {
  // Real time spent paused adds frames but no game time; the cap keeps a script that never
  // resumes from running for ever.
  double pauses = 0.0;
  for (const Pending& p : steps_)
    if (p.step.kind == PlayerStep::Kind::pause) pauses += p.step.seconds;
  // Game seconds, scripted pauses and 10 spare seconds turned into frames: a limit of 600 with
  // pauses of 20 allows 630 seconds' worth of frames.
  const auto frameCap = static_cast<int64_t>((maxGameSeconds + pauses + 10.0) / engine::Engine::kFrameSeconds);
  while (GameSeconds() < maxGameSeconds && frames_ < frameCap) {
    if (Ended()) return true;
    Step();
  }
  // Asked once more because the last step may have ended the battle just as a limit was reached.
  return Ended();
}

// Schedules a tap or drag for the coming frames and returns at once. True means the events are
// written, not that the game has handled them. The two ends can lie in different views, such as a
// drag from the interface onto the map.
bool Battle::Gesture(const PlayerStep& step) {
  const engine::Camera* ui = CameraUI::CamUI();
  const engine::Camera* map = engine::Camera::Main();
  const engine::Camera* camFrom = step.onInterface ? ui : map;
  const engine::Camera* camTo = step.toInterface ? ui : map;
  // Only the cameras this gesture uses have to exist. If one is missing, the step is tried again
  // later.
  if (!camFrom || !camTo) return false;
  auto screen = [](const engine::Camera* cam, engine::Vector2 p) {
    const engine::Vector3 s = cam->WorldToScreenPoint({p.x, p.y, 0.0f});
    return engine::Vector2{s.x, s.y};
  };
  const engine::Vector2 from = screen(camFrom, step.point);
  // Both ends are turned into screen points now, so a camera that moves during the drag does not
  // shift them. A tap is released at this point as well, so its pointTo must name the same place
  // as point.
  const engine::Vector2 to = screen(camTo, step.pointTo);
  // The frames this gesture's events belong to, from the next one on.
  int64_t frame = engine::Time::FrameCount() + 1;
  input_.At(frame++).PointerDown(from);
  if (step.kind == PlayerStep::Kind::drag) {
    for (int i = 1; i <= kDragFrames; ++i) {
      // Runs from 1 / kDragFrames to exactly 1, one move per frame. With 4 frames that is 0.25,
      // 0.5, 0.75 and 1, so the pointer is already at the end point when it is released.
      const float t = static_cast<float>(i) / static_cast<float>(kDragFrames);
      input_.At(frame++).PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
  }
  input_.At(frame).PointerUp(to);
  input_.At(0);
  return true;
}

// Carries out one step. True marks it done for good, and false has Step try it again later, so a
// handler must return false only when waiting can help.
bool Battle::Try(const PlayerStep& step) {
  switch (step.kind) {
    case PlayerStep::Kind::build:
      return Build(step);
    case PlayerStep::Kind::wave:
      return CallWave();
    case PlayerStep::Kind::speed: {
      ControlGamePlay* control = ControlGamePlay::instan.Get();
      Btn_X2Speed* speed = control ? control->btnX2SpeedScript.Get() : nullptr;
      if (!speed) return false;
      // Pressed only when the current speed, cut to a whole number, differs from the wanted one.
      // Asking for 2 while the battle runs at 2 is done without a press.
      if (static_cast<int>(Sub_GamePlay::timeScaleOld()) != step.speed) speed->X2Speed();
      return true;
    }
    case PlayerStep::Kind::pause: {
      Btn_Pause* pause = Btn_Pause::instan.Get();
      if (!pause) return false;
      pause->PauseThis();
      pausedByScript_ = true;
      // Step reads this to end the pause. It is real time, so the length is the same at any battle
      // speed.
      resumeAtReal_ = engine::Time::RealtimeAsDouble() + step.seconds;
      return true;
    }
    case PlayerStep::Kind::item:
      return UseItem(step);
    case PlayerStep::Kind::upgrade:
      return Upgrade(step);
    case PlayerStep::Kind::fire:
      return Fire(step);
    case PlayerStep::Kind::buy:
      return Buy(step);
    case PlayerStep::Kind::hero:
      return step.heroOrder == PlayerStep::HeroOrder::move ? MoveHero(step) : HeroBoard(step);
    case PlayerStep::Kind::tap:
    case PlayerStep::Kind::drag:
      return Gesture(step);
    case PlayerStep::Kind::skill:
      return UseSkill(step);
  }
  return false;
}

// Keeps one creator per tower kind and reuses it for later builds of that kind. A creator whose
// object is gone gives a null handle and is replaced by a new one.
CreatObjBase* Battle::CreatorOf(int tower) {
  for (const engine::Handle<CreatObjBase>& h : creators_)
    if (CreatObjBase* c = h.Get(); c && c->indexPrefab == tower) return c;
  // What a ghost of the battle bar carries for the kind.
  engine::GameObject* ghost = engine::GameObject::Create("DriverGhostCannon" + std::to_string(tower));
  auto* creator = ghost->AddComponent<CreatObjBase>();
  creator->objPrefab = TowerTemplates::PathOf(tower);
  creator->indexPrefab = tower;
  creators_.emplace_back(creator);
  return creator;
}

// Waits, by returning false, until the money is enough and the spot can be built on. On success
// the tower is remembered by its spot, which is how Upgrade finds it.
bool Battle::Build(const PlayerStep& step) {
  // The player waits until the price can be paid, as the battle bar would make them.
  auto price = prices_.find(step.tower);
  // The price is asked once per kind and then kept until the next Load, so repeated tries of a
  // waiting build do not work it out again.
  if (price == prices_.end()) price = prices_.emplace(step.tower, CreatObjBase::BuildPrice(step.tower)).first;
  if (!Sub_GamePlay::IsCompareMoneyBigger(price->second)) return false;
  LandToPutCannon* spots = SpotsInUse();
  engine::GameObject* spot = spots ? spots->GetObjLandCanPut(step.spot) : nullptr;
  if (!spot) return false;
  CreatObjBase* creator = CreatorOf(step.tower);
  // The creator is shared by all builds of its kind and still stands where it last built, so it
  // has to be moved before it creates.
  creator->transform->SetPosition(spot->transform->Position());
  engine::GameObject* tower = creator->CreatObjPrefabInThisPos(TypeObjToSetData::cannon, spot->transform);
  if (!tower) return false;
  towers_.emplace_back(tower);
  towerOnSpot_[step.spot] = tower;
  return true;
}

// Starts one upgrade of the tower on the spot. It waits while the tower is missing or inactive, or
// while an earlier upgrade is running, so two upgrades of one spot due together run one after the
// other.
bool Battle::Upgrade(const PlayerStep& step) {
  auto it = towerOnSpot_.find(step.spot);
  engine::GameObject* tower = it == towerOnSpot_.end() ? nullptr : it->second.Get();
  auto* data = tower ? tower->GetComponent<Cannon::Cannon_Data_InObj>() : nullptr;
  auto* levelUp = tower ? tower->GetComponent<Cannon::Cannon_LevelUP_Base>() : nullptr;
  if (!data || !levelUp || !tower->ActiveInHierarchy() || data->GetIsUpLeveling()) return false;
  levelUp->UpLevelCannon();
  // The press itself gives no answer, so success is read from the tower: if no upgrade is running
  // now, the press did nothing and the step waits.
  return data->GetIsUpLeveling();
}

// Orders the hero to a point. In a battle set up without a hero the step counts as done, so the
// same script can be played with and without one. Otherwise it waits until the hero has finished
// its entry and is active.
bool Battle::MoveHero(const PlayerStep& step) {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  if (setup_.hero == 0) return true;
  const HeroAppear* entry = hero ? hero->heroAppearScript.Get() : nullptr;
  const HeroCheckPosMouse* pointer = HeroCheckPosMouse::instan.Get();
  if (!hero || !entry || !entry->IsEntryDone() || !hero->gameObject->ActiveInHierarchy()) return false;
  const engine::Vector3 point(step.point.x, step.point.y, 0.0f);
  // The placing's own path: the button picks the hero, the release orders it, and a
  // release next to the hero is no move.
  hero->ChooseThis();
  // A point the hero can't be sent to ends the step instead of being tried again, and the hero is
  // deselected so that it does not stay picked. Without a pointer check the move is simply
  // ordered.
  if (pointer && !pointer->IsPosCanMove(point)) {
    hero->ResetChoose();
    return true;
  }
  hero->ChoosePosInMap(point);
  return true;
}

// Presses a button of the hero's board for each order except a move, which Try sends to MoveHero.
// It waits until both the board and the hero exist.
bool Battle::HeroBoard(const PlayerStep& step) {
  if (setup_.hero == 0) return true;
  const Sub_BoardHerroChoosed* access = Sub_BoardHerroChoosed::instan.Get();
  const DisplayInfoBoardHeroChoosed* display = access ? access->displayInfoScript.Get() : nullptr;
  BtnBoardHerroChoosed* board = display ? display->gameObject->GetComponent<BtnBoardHerroChoosed>() : nullptr;
  if (!board || !Sub_Hero::instan) return false;
  // The buttons the player presses on the hero's board.
  if (step.heroOrder == PlayerStep::HeroOrder::repair) {
    board->FixHeart();
  } else if (step.heroOrder == PlayerStep::HeroOrder::target) {
    // At most one of these matches, and an unknown word presses nothing yet still counts as done.
    if (step.word == "nearest") board->ChooseNeargestTarget();
    if (step.word == "weakest") board->ChooseWeakestTarget();
    if (step.word == "farthest") board->ChooseFarestTarget();
    if (step.word == "strongest") board->ChooseStrongestTarget();
    if (step.word == "exit") board->ChooseNearExitMostTarget();
  } else if (step.word == "land") {
    step.on ? board->OnLandTarget() : board->OffLandTarget();
  } else if (step.word == "sea") {
    step.on ? board->OnSeaTarget() : board->OffSeaTarget();
  } else {
    step.on ? board->OnFlyTarget() : board->OffFlyTarget();
  }
  return true;
}

// Uses hero skill 1 or 2 through its button, and for skills that aim first also makes the tap that
// drops them. It waits while the hero is still entering or the button can't be used.
bool Battle::UseSkill(const PlayerStep& step) {
  if (setup_.hero == 0) return true;
  Sub_Hero* hero = Sub_Hero::instan.Get();
  const HeroAppear* entry = hero ? hero->heroAppearScript.Get() : nullptr;
  BtnHeroControl* control = BtnHeroControl::instan.Get();
  if (!hero || !entry || !entry->IsEntryDone() || !hero->gameObject->ActiveInHierarchy() || !control) return false;
  const auto& buttons = step.skill == 1 ? control->arrBtnSkill1 : control->arrBtnSkill2;
  BtnHeroOnToPlay* button = nullptr;
  bool drag = false;
  // Picks the active button; if several are active the last one wins. Position 1 in the array is
  // the button that is dragged onto the map, the others are tapped.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (engine::GameObject* b = buttons[i].Get(); b && b->ActiveInHierarchy()) {
      button = b->GetComponent<BtnHeroOnToPlay>();
      drag = i == 1;
    }
  if (!button) return false;
  const engine::Vector3 point(step.point.x, step.point.y, 0.0f);
  const HeroCheckChoosed* choose = hero->heroCheckChooseScript.Get();
  // Null for skills that are not dropped by a second tap. For those the button press below is the
  // whole action.
  auto* drop = choose ? dynamic_cast<HeroSkillDropExplose*>(
                            (step.skill == 1 ? choose->heroSkill1 : choose->heroSkill2).Get())
                      : nullptr;
  // Aiming already: the tap drops where the step points.
  const bool aiming = drop && drop->IsAttacking();
  if (!aiming) {
    // The player waits until the button takes a touch and, for a skill with charges, holds one.
    const engine::Collider2D* box = button->gameObject->GetComponent<engine::BoxCollider2D>();
    const LoadToBtnCanUse* load = button->loadScript.Get();
    const TypeSkillHero slot = step.skill == 1 ? TypeSkillHero::skill1 : TypeSkillHero::skill2;
    const int limit = step.skill == 1 ? control->numberMaxSkill1 : control->numberMaxSkill2;
    if (!box || !box->Enabled()) return false;
    // A skill with a charge limit needs at least one charge. One without a limit is ready when its
    // loading cover is hidden, or when the button has no cover.
    if (limit > 0 ? control->GetIndexAttackSkill(slot) <= 0 : (load && load->gameObject->ActiveSelf())) return false;
    if (drag) {
      // A drag needs a point away from the button; without one it goes just ahead of the hero.
      const engine::Vector3 h = hero->transform->Position();
      // Example: with no point given and the hero at (2, 1), the skill goes to (3.5, 1).
      const engine::Vector3 to = step.hasPoint ? point : engine::Vector3(h.x + 1.5f, h.y, 0.0f);
      // The drag's last frame over the map, then its release, as the placing runs them.
      ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Invoke(
          step.skill == 1 ? TypeObjMoving::skill1 : TypeObjMoving::skill2, to);
      button->ControlHeroInMap(to);
    } else {
      button->ControlHeroInMap();
    }
  }
  // Asked again because the button press above may have just started the aiming. A skill that was
  // aiming on entry arrives here directly, without a second press.
  if (drop && drop->IsAttacking()) {
    if (const engine::Camera* cam = engine::Camera::Main()) {
      // The tap is given in screen coordinates while the step's point is on the map, so it goes
      // through the main camera.
      const engine::Vector3 screen = cam->WorldToScreenPoint(point);
      engine::InputScript in;
      in.PointerDown({screen.x, screen.y}).PointerUp({screen.x, screen.y});
    }
  }
  return true;
}

// Calls the next wave early by way of the entry arrows. Returns false while no arrow is shown,
// which makes both single and repeating wave steps wait for the gap between waves.
bool Battle::CallWave() {
  // A player can tap the entry arrows only while one is shown.
  DirectionEnemyControl* arrows = DirectionEnemyControl::instan.Get();
  if (!arrows || !arrows->gameObject->ActiveInHierarchy()) return false;
  const bool shown = std::any_of(arrows->lisDirectionEnemy.begin(), arrows->lisDirectionEnemy.end(),
                                 [](const engine::Handle<DirectionEnemy>& d) {
                                   const DirectionEnemy* a = d.Get();
                                   return a && a->gameObject->ActiveInHierarchy();
                                 });
  if (!shown) return false;
  arrows->OffAllDirec();
  return true;
}

// Places an item on a spot or at a point on the map, past the same conditions a player faces.
// False means its charge, stock or spot is not there yet.
bool Battle::UseItem(const PlayerStep& step) {
  const int id = step.item;
  // A free item waits for its button's charge; any other for its stock.
  WhenPutItemFreeOk* freeButton = nullptr;
  if (id == Data_Item::kIdBoomFree) {
    engine::GameObject* obj = engine::Engine::Find(kNameBtnItemBoomFree);
    auto* boom = obj ? obj->GetComponent<BtnItemBoomFree>() : nullptr;
    if (!boom || boom->GetNumberItem() <= 0) return false;
    freeButton = boom;
  } else if (id == Data_Item::kIdFlyFree) {
    BtnItemFlyFree* fly = BtnItemFlyFree::instan.Get();
    if (!fly || !fly->IsReady()) return false;
    freeButton = fly;
  } else if (Data_Item::GetNumberItem(id) <= 0) {
    return false;
  }
  engine::Vector3 at{step.point.x, step.point.y, 0.0f};
  engine::Transform* parent = nullptr;
  // A spot takes precedence over the step's point and also becomes the parent of the item. For an
  // item dropped on the map the parent stays null.
  if (step.spot >= 0) {
    LandToPutCannon* spots = SpotsInUse();
    engine::GameObject* spot = spots ? spots->GetObjLandCanPut(step.spot) : nullptr;
    if (!spot) return false;
    at = spot->transform->Position();
    parent = spot->transform;
  }
  engine::GameObject* ghost = engine::GameObject::Create("DriverGhostItem" + std::to_string(id));
  ghost->transform->SetPosition({at.x, at.y, 0.0f});
  auto* creator = ghost->AddComponent<CreatObjItem>();
  creator->objPrefab = ItemPath(id);
  // Item 6 is a tower, so its prefab index is the tower kind, while indexItem keeps 6 for the
  // stock.
  creator->indexPrefab = id == 6 ? Sub_DataCannon::kIndexItem6 : id;
  creator->indexItem = id;
  engine::GameObject* placed = creator->CreatObjPrefabInThisPos(TypeObjToSetData::item, parent);
  // Destroyed before the result is looked at, so a failed try leaves no ghost behind and the
  // retries don't pile them up.
  engine::Engine::Destroy(ghost);
  if (!placed) return false;
  // Told only after the item is really placed, so a failed try does not use up the free button's
  // charge.
  if (freeButton) freeButton->PutOk();
  // The slot of the item shows its new count, as after a drop from the bar.
  if (!Data_Item::IsItemFree(id))
    for (size_t i = 0; i < DataItemChoosedPlayInObj::lisIndexItemPlay.size(); ++i)
      if (DataItemChoosedPlayInObj::lisIndexItemPlay[i] == id &&
          i < DataItemChoosedPlayInObj::lisActionDisplayNumberItem.size())
        if (const auto& refresh = DataItemChoosedPlayInObj::lisActionDisplayNumberItem[i]) refresh();
  // Fire and FollowHints look the item up here. Items dropped at a point are not entered, so
  // neither of them reaches those.
  if (step.spot >= 0) itemOnSpot_[step.spot] = placed;
  // The item tower stands with the built ones from then on.
  if (id == 6) towers_.emplace_back(placed);
  itemsUsed_.push_back(id);
  return true;
}

// Sets off item 7 or 8 on its spot. It waits while the item is not placed yet, is inactive or is
// not ready for a tap.
bool Battle::Fire(const PlayerStep& step) {
  auto it = itemOnSpot_.find(step.spot);
  engine::GameObject* item = it == itemOnSpot_.end() ? nullptr : it->second.Get();
  if (!item || !item->ActiveInHierarchy()) return false;
  return TapIfReady(*item);
}

// Shared by Fire and FollowHints. Returns whether an attack was started; an item that is neither 7
// nor 8, or not ready, gives false and is left untouched.
bool Battle::TapIfReady(engine::GameObject& item) {
  // The player taps what the item's touch box shows as ready.
  const engine::Collider2D* box = item.GetComponent<engine::BoxCollider2D>();
  // A switched-off touch box would ignore a player's tap, so it counts as not ready even if the
  // item's own flag is set.
  if (!box || !box->Enabled()) return false;
  if (Item7* wheel = item.GetComponent<Item7>(); wheel && wheel->isCanAttackFromAnimation) {
    wheel->Item7Attack();
    return true;
  }
  if (Item8* strike = item.GetComponent<Item8>(); strike && strike->isCanGun) {
    strike->Item8Attack();
    return true;
  }
  return false;
}

// Runs on each Step, before the test for a scripted pause, because a hint holds the battle until
// it is followed. If the tap does not work yet, the next frame tries again, so the result is not
// needed.
void Battle::FollowHints() {
  // A hint pauses the battle with a hand over its item; the player does what it shows.
  for (auto& [spot, h] : itemOnSpot_) {
    engine::GameObject* item = h.Get();
    if (!item || !item->ActiveInHierarchy()) continue;
    const Item7* wheel = item->GetComponent<Item7>();
    const Item8* strike = item->GetComponent<Item8>();
    // Without a hand object there is no hint, which also covers towers placed as item 6.
    const engine::GameObject* hand = wheel ? wheel->objHand.Get() : strike ? strike->objHand.Get() : nullptr;
    if (hand && hand->ActiveInHierarchy()) TapIfReady(*item);
  }
}

// Opens the buy board if needed, buys one entry and closes the board. True means the board was
// worked through; whether an item came in shows in itemsGained of Result.
bool Battle::Buy(const PlayerStep& step) {
  UIBoardBuyItem* board = UIBoardBuyItem::instan.Get();
  if (!board) return false;
  if (!board->IsOpen()) {
    // A slot out of stock opens the board when pressed; otherwise the buy-item row does.
    SeleceObjBeginGame::ObjButtonOnToPlayItem* slot = nullptr;
    for (const auto& h : DataItemChoosedPlayInObj::lisTranItem)
      if (engine::Transform* t = h.Get())
        if (auto* s = t->gameObject->GetComponent<SeleceObjBeginGame::ObjButtonOnToPlayItem>();
            s && s->indexItem() == step.item)
          slot = s;
    ChooseObjOnToPlayPutMap* placing = ChooseObjOnToPlayPutMap::instan.Get();
    // The slot is pressed only when its item is out of stock, since with stock left a press would
    // pick the item up for placing.
    if (slot && placing && slot->GetNumberItemThis() <= 0)
      placing->ObjBtnChoosed(slot->gameObject);
    else
      PlayerNeed::PNeed(TypePlayerNeed::item);
    // Still closed after the press, so nothing can be bought yet and the step waits.
    if (!board->IsOpen()) return false;
  }
  for (const auto& h : board->lisDisplayInfoItemScript) {
    DisplayInForItem* entry = h.Get();
    if (!entry || !entry->gameObject->ActiveInHierarchy() || entry->indexItem != step.item) continue;
    if (BtnBuyItem* buy = entry->btnBuyItemScript.Get()) {
      // The first tap turns the button to confirm, the second buys.
      if (buy->indexClick == 0) buy->BuyThis();
      buy->BuyThis();
    }
    break;
  }
  if (Sub_BoardBuyitem* access = Sub_BoardBuyitem::instan.Get()) access->OffBoard();
  return true;
}

// True once the battle is over and its outcome shows: either the defeat is running or the victory
// board is active. isEndGame alone is not enough, so RunToEnd keeps stepping until one of the two
// is there.
bool Battle::Ended() const {
  const EndGame* end = EndGame::instan.Get();
  if (!end || !EndGame::isEndGame) return false;
  return end->isRunGameOfer || (end->objVictory && end->objVictory->ActiveInHierarchy());
}

// Reads the state as it is now, so it also works in the middle of a battle: won, lost and ended
// are then false, and the other figures are those so far.
BattleResult Battle::Result() const {
  BattleResult r;
  const EndGame* end = EndGame::instan.Get();
  r.won = end && end->objVictory && end->objVictory->ActiveInHierarchy() && EndGame::isEndGame;
  r.lost = end && end->isRunGameOfer;
  // The defeat can be running before isEndGame is set, so lost may be true while ended is still
  // false.
  r.ended = r.won || (r.lost && EndGame::isEndGame);
  r.hearts = ControlGamePlay::heart;
  if (const ControlGamePlay* c = ControlGamePlay::instan.Get()) {
    if (c->dataMapPLay) r.heartMax = c->dataMapPLay->heartMax;
    r.wave = c->waveCurrent;
    r.waveMax = c->waveMax;
  }
  r.money = Data_MoneyGame::moneyGame;
  if (setup_.tournament) r.score = DisplayInforWhenPlay::scoreTournament;
  // won is true only if the end-of-game object exists, so end can be used here without another
  // test.
  if (r.won) r.stars = end->giftVictory.numberStarWin;
  r.storedStars = Data_MapExpStar::GetStarMap(setup_.map, setup_.difficulty);
  r.mapMax = Data_MapExpStar::GetMapMax(setup_.difficulty);
  // Change against the balance noted in Load, so spending shows as negative: from 500 down to 460
  // gives -40. Experience and item counts work the same way.
  r.zulonGained = Data_MoneyGame::GetZulon() - zulonBefore_;
  r.expGained = Data_MapExpStar::GetExp() - expBefore_;
  for (int id = 1; id <= 8; ++id)
    r.itemsGained[static_cast<size_t>(id)] = Data_Item::GetNumberItem(id) - itemsBefore_[static_cast<size_t>(id)];
  r.frames = frames_;
  r.gameSeconds = GameSeconds();
  r.realSeconds = engine::Time::RealtimeAsDouble() - startReal_;
  // A repeating step is never marked done, so one successful call is enough to list it as done.
  // Lines come out in time order, which can differ from their order in the script.
  for (const Pending& p : steps_) (p.done || p.taps > 0 ? r.linesDone : r.linesWaiting).push_back(p.step.line);
  return r;
}

}  // namespace game::BattleDriver
