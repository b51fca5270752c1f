/*
 * Drives a typewriter label and a counting number one frame at a time and checks what is on screen
 * after each step. Both fixtures attach the component under test to an object with a text, start a
 * run, step with Frames, then compare the label, the callback count and, for typing, the sound
 * count. The sound hook is static, so the typing fixture installs it before each test and clears
 * it afterwards.
 */
#include "game/presentation/text/RunTex.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "PresentationWorld.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Text.h"
#include "game/presentation/text/RunNumber.h"
#include "game/presentation/text/TexDefeat.h"
#include "game/presentation/text/TexInforViewMap.h"

using game::RunNumber;
using game::RunTex;

namespace {

int sounds = 0;
void CountSound(const engine::AudioClipPtr&) { ++sounds; }

class RunTexTest : public PresentationWorld {
 protected:
  void SetUp() override {
    PresentationWorld::SetUp();
    // The counter outlives the fixture, so without this reset the sounds of an earlier test would
    // be counted here.
    sounds = 0;
    RunTex::playSound = &CountSound;
    auto* obj = engine::GameObject::Create("Typer");
    mesh_ = obj->AddComponent<engine::Text>();
    run_ = obj->AddComponent<RunTex>();
    run_->tex = mesh_;
    run_->clipText = engine::AudioClip::Create("Type", 0.05f);
    run_->speedRun = 0.01f;  // shorter than a frame: one character a frame
  }
  void TearDown() override {
    RunTex::playSound = nullptr;
    PresentationWorld::TearDown();
  }
  // The label after each of n frames.
  std::vector<std::string> Shown(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      // One frame per entry, so a skipped or doubled step shows up in the list, which a check of
      // the final text alone would miss.
      Frames(1);
      out.push_back(mesh_->text);
    }
    return out;
  }

  engine::Text* mesh_ = nullptr;
  RunTex* run_ = nullptr;
  int calls_ = 0;
};

using Texts = std::vector<std::string>;

TEST_F(RunTexTest, TypesOneCodePointAFrameThenCallsBackOnce) {
  mesh_->text = "old";
  // Cyrillic letters take two bytes each in UTF-8, so stepping by byte would show half letters.
  // The old text is cleared inside the call, before a frame has passed.
  run_->RunNewText("ПоБ", false, [this] { ++calls_; });
  EXPECT_EQ(mesh_->text, "");
  EXPECT_TRUE(mesh_->bold);
  EXPECT_EQ(Shown(3), (Texts{"П", "По", "ПоБ"}));
  // The sound of a character comes one step after it: after three frames the first two have
  // sounded, and the third sound falls in the frames that follow.
  EXPECT_EQ(sounds, 2);
  EXPECT_EQ(calls_, 0);
  Frames(10);
  EXPECT_EQ(sounds, 3) << "one sound per character, the last one a step after it";
  EXPECT_EQ(calls_, 1);
  EXPECT_FALSE(run_->isCheckClick);
}

TEST_F(RunTexTest, TheCallbackWaitsForThePause) {
  run_->timeDelayCallBackWhenFinishRun = 0.5f;
  run_->RunNewText("AB", false, [this] { ++calls_; });
  Frames(4);
  EXPECT_EQ(mesh_->text, "AB");
  EXPECT_EQ(calls_, 0);
  Frames(20);  // 24 frames: just under 0.5 s since the text was complete
  EXPECT_EQ(calls_, 0);
  Frames(5);
  EXPECT_EQ(calls_, 1);
}

TEST_F(RunTexTest, ATapCompletesTheTextWhenAllowed) {
  for (bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    sounds = 0;
    calls_ = 0;
    run_->isClickFnishRun = allowed;
    run_->RunNewText("ABCDEF", false, [this] { ++calls_; });
    engine::InputScript in;
    EXPECT_EQ(Shown(1), (Texts{"A"}));
    // Press and release fall on separate frames. The press alone leaves the typing at its pace,
    // giving "AB"; the frame after the release shows the whole text if isClickFnishRun is set.
    in.PointerDown({10, 10});
    EXPECT_EQ(Shown(1), (Texts{"AB"}));
    in.PointerUp({10, 10});
    if (allowed) {
      EXPECT_EQ(Shown(1), (Texts{"ABCDEF"}));
      EXPECT_EQ(sounds, 2) << "the completing step plays its sound once";
    } else {
      EXPECT_EQ(Shown(4), (Texts{"ABC", "ABCD", "ABCDE", "ABCDEF"}));
    }
    Frames(5);
    EXPECT_EQ(calls_, 1);
    // The flag has to be false after both rounds, so that no tap carries over into the next text.
    EXPECT_FALSE(run_->isClickOk);
  }
}

TEST_F(RunTexTest, ANewTextAbandonsTheRunningOneWithoutItsCallback) {
  int first = 0;
  run_->RunNewText("ABCDEFGH", false, [&first] { ++first; });
  Frames(2);
  run_->RunNewText("XY", false, [this] { ++calls_; });
  // Ten frames cover the six characters left of the first text, so a first run still alive would
  // have written over "XY" by now.
  Frames(10);
  EXPECT_EQ(mesh_->text, "XY");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(calls_, 1);
}

TEST_F(RunTexTest, AnEmptyTextCallsBackAfterThePause) {
  run_->RunNewText("", false, [this] { ++calls_; });
  Frames(3);
  EXPECT_EQ(mesh_->text, "");
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(sounds, 0);
}

TEST_F(RunTexTest, GameTimeTypingStopsWhilePausedAndRealTimeDoesNot) {
  for (bool realTime : {false, true}) {
    SCOPED_TRACE(realTime);
    engine::Time::SetTimeScale(1.0f);
    // A null callback is allowed: the run simply ends with its text complete.
    run_->RunNewText("ABC", realTime, nullptr);
    Frames(1);
    // At scale 0 game time stands still, so the first round stays at "A" for five frames while the
    // real-time round types on to "ABC". Back at scale 1 the halted run resumes where it stopped.
    engine::Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_EQ(mesh_->text, realTime ? "ABC" : "A");
    engine::Time::SetTimeScale(1.0f);
    Frames(5);
    EXPECT_EQ(mesh_->text, "ABC");
  }
}

TEST_F(RunTexTest, EraseThenType) {
  mesh_->text = "WXYZ";
  run_->RunTextNormal("AB", false, [this] { ++calls_; });
  // The first erasing step happens inside the call, before a frame has passed.
  EXPECT_EQ(mesh_->text, "WX");
  Frames(12);
  EXPECT_EQ(mesh_->text, "AB");
  // Erasing is silent: the two sounds belong to "A" and "B".
  EXPECT_EQ(sounds, 2);
  EXPECT_EQ(calls_, 1);
}

TEST_F(RunTexTest, RandomTipsAreTyped) {
  auto* obj = engine::GameObject::Create("Tips");
  // Kept inactive until texRun and runTex are set, because both components start typing on
  // activation and need their target by then.
  obj->SetActive(false);
  auto* defeat = obj->AddComponent<game::TexDefeat>();
  defeat->texRun = run_;
  auto* info = obj->AddComponent<game::TexInforViewMap>();
  info->runTex = run_;
  obj->SetActive(true);
  EXPECT_EQ(game::TexInforViewMap::instan.Get(), info);
  auto* second = engine::GameObject::Create("More")->AddComponent<game::TexInforViewMap>();
  EXPECT_NE(game::TexInforViewMap::instan.Get(), second) << "the first one stays registered";

  const auto tips = game::Tex::lisT();
  Frames(200);
  EXPECT_NE(std::find(tips.begin(), tips.end(), mesh_->text), tips.end()) << mesh_->text;
  info->ShowTex();
  Frames(200);
  EXPECT_NE(std::find(tips.begin(), tips.end(), mesh_->text), tips.end()) << mesh_->text;
}

class RunNumberTest : public PresentationWorld {
 protected:
  void SetUp() override {
    PresentationWorld::SetUp();
    label_ = MakeLabel(0.2f, 40, [](game::TextInObj& l) { l.typeFixSizeTex = game::TextInObj::TypeFixSize::none; });
    run_ = label_->gameObject->AddComponent<RunNumber>();
  }
  game::TextInObj* label_ = nullptr;
  RunNumber* run_ = nullptr;
  int calls_ = 0;
};

TEST_F(RunNumberTest, CountsOneValueAFrameAndCallsBackOnce) {
  struct Case {
    int from, to;
    Texts shown;
  };
  Texts thousand;
  for (int v = 50; v <= 1000; v += 50) thousand.push_back(std::to_string(v));
  // A long span is covered in bigger steps: 0 to 1000 takes 20 frames of 50, while 5 to 15 takes
  // ten frames of 1.
  const Case cases[] = {
      {5, 15, {"6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
      {0, 1000, thousand},
      {-3, 2, {"-2", "-1", "0", "1", "2"}},
  };
  for (const Case& c : cases) {
    calls_ = 0;
    run_->Run(c.from, c.to, [this] { ++calls_; });
    EXPECT_EQ(label_->GetTex(), std::to_string(c.from));
    Texts got;
    for (size_t i = 0; i < c.shown.size(); ++i) {
      // Checked before each frame, so the callback must come in the very frame that shows the last
      // value, not earlier.
      EXPECT_EQ(calls_, 0);
      Frames(1);
      got.push_back(label_->GetTex());
    }
    EXPECT_EQ(got, c.shown);
    EXPECT_EQ(calls_, 1);
    Frames(3);
    EXPECT_EQ(calls_, 1);
  }
}

TEST_F(RunNumberTest, NothingHappensWithoutARise) {
  label_->SetTex("keep");
  // The last pair does rise but is refused too. A negative start is not the reason, since -3 to 2
  // counts normally in the test above; here the target is negative as well.
  for (auto [from, to] : {std::pair{10, 10}, std::pair{0, 0}, std::pair{20, 10}, std::pair{-9, -1}}) {
    run_->Run(from, to, [this] { ++calls_; });
  }
  Frames(5);
  EXPECT_EQ(label_->GetTex(), "keep");
  EXPECT_EQ(calls_, 0);
}

TEST_F(RunNumberTest, AWholeRangeSpanAndNoStepsStillEnd) {
  // Zero steps must not lead to a division by zero, and the span of 4294967295 does not fit in an
  // int, so the distance needs a wider type.
  run_->stepRun = 0;
  run_->Run(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), [this] { ++calls_; });
  Frames(3);
  EXPECT_EQ(label_->GetTex(), std::to_string(std::numeric_limits<int>::max()));
  EXPECT_EQ(calls_, 1);
}

}  // namespace
