/*
 * Types text through one coroutine, Typing, which both public run methods start with a different
 * eraseFirst. Update runs beside it and turns a mouse release into isClickOk, but only while
 * Typing holds isCheckClick true and isClickFnishRun allows it. Typing reads that flag after each
 * step and then adds the remaining characters at once. Every text change goes through Show, which
 * writes to whichever of the two labels is set.
 */
#include "game/presentation/text/RunTex.h"

#include "engine/codecs/Utf8.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/presentation/text/FontControl.h"

namespace game {

RunTex::SoundPlayer RunTex::playSound = nullptr;

void RunTex::Update() {
  if (isClickFnishRun && isCheckClick && engine::Input::GetMouseButtonUp(0) && !isClickOk) isClickOk = true;
}

void RunTex::RunNewText(const std::string& text, bool isRealTime, std::function<void()> callback) {
  StopRoutine(corRunNewTex);
  corRunNewTex = StartRoutine(Typing(text, isRealTime, std::move(callback), false));
}

void RunTex::RunTextNormal(const std::string& text, bool isRealTime, std::function<void()> callback) {
  isClickOk = false;
  StopRoutine(corRunTex);
  corRunTex = StartRoutine(Typing(text, isRealTime, std::move(callback), true));
}

void RunTex::Show(const std::string& s) {
  if (engine::Text* label = tex.Get()) label->text = s;
  if (engine::TextMesh* mesh = texMesh.Get()) mesh->SetText(s);
}

void RunTex::PrepareLabel() {
  engine::Text* label = tex.Get();
  if (!label) return;
  label->bold = true;
  if (FontControl* fonts = FontControl::instan.Get()) {
    const std::string font = fonts->GetFontTMest().font;
    if (!font.empty()) label->SetFontPath(font);
  }
}

void RunTex::PlayClip() {
  if (playSound && clipText) playSound(clipText);
}

// The text and callback are taken by value, because the coroutine is suspended between steps and
// outlives the caller's arguments.
engine::Routine RunTex::Typing(std::string text, bool isRealTime, std::function<void()> callback, bool eraseFirst) {
  // A typing stopped midway leaves its flags as they were, so both are reset before anything is
  // shown.
  isClickOk = false;
  isCheckClick = false;
  PrepareLabel();
  if (eraseFirst) {
    const std::string old = tex ? tex->text : std::string();
    const size_t m = engine::Utf8::CountCodePoints(old);
    // The old text "abcd" gives j = 3, 2, 1 and shows "ab", "a" and then nothing; the guard keeps
    // m - 1 from wrapping on an empty text.
    for (size_t j = m > 0 ? m - 1 : 0; j >= 1; --j) {
      Show(engine::Utf8::Cut(old, j - 1));
      if (isRealTime) {
        co_await engine::WaitForSecondsRealtime(speedRun * 0.5f);
      } else {
        co_await engine::WaitForSeconds(speedRun * 0.5f);
      }
    }
    if (isRealTime) {
      co_await engine::WaitForSecondsRealtime(speedRun);
    } else {
      co_await engine::WaitForSeconds(speedRun);
    }
  }
  std::string shown;
  Show(shown);
  // One frame's step in real time, so the cleared label is seen before typing starts.
  co_await engine::WaitForSecondsRealtime(engine::Time::DeltaTime());

  // Taps count only from here, so one made during the erasing cannot complete the new text.
  isCheckClick = true;
  const std::u32string chars = engine::Utf8::Decode(text);
  const size_t n = chars.size();
  for (size_t i = 0; i < n; ++i) {
    engine::Utf8::Append(shown, chars[i]);
    Show(shown);
    if (isRealTime) {
      co_await engine::WaitForSecondsRealtime(speedRun);
    } else {
      co_await engine::WaitForSeconds(speedRun);
    }
    if (eraseFirst) PlayClip();
    // On the last character nothing is left to add, so a tap then changes nothing.
    if (isClickFnishRun && isClickOk && i + 1 < n) {
      while (i + 1 < n) {
        isClickOk = false;
        ++i;
        engine::Utf8::Append(shown, chars[i]);
      }
    }
    if (!eraseFirst) PlayClip();
  }
  // The loop above adds the rest without drawing it, so this call puts the completed text on the
  // label.
  Show(shown);
  isCheckClick = false;
  if (isRealTime) {
    co_await engine::WaitForSecondsRealtime(timeDelayCallBackWhenFinishRun);
  } else {
    co_await engine::WaitForSeconds(timeDelayCallBackWhenFinishRun);
  }
  isClickOk = false;
  if (callback) callback();
}

}  // namespace game
