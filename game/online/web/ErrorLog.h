#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

// Posts every error and exception line of the log to the report form, once per line and
// run, from 2 s after start. A report carries no secret: the header has no device id, and
// anything in the line shaped like a token or a password is masked.
class ErrorLog : public engine::Behaviour {
 public:
  static engine::Handle<ErrorLog> Ins;

  // The form's address and its field ids (header, text); settings, defaulting to the game
  // server's own form.
  std::string url;
  std::vector<std::string> idForm;
  // The last report's text.
  std::string message;
  int reportsSent = 0;

  static constexpr const char* kKeyUrl = "ErrorLogUrl";
  // More distinct lines than this in one run are not reported (a flood would only repeat).
  static constexpr size_t kMaxReportsPerRun = 200;
  // Even escaped three times over, a report stays inside the form's 8 KiB.
  static constexpr size_t kMaxTextBytes = 2000;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The header of a report from here: version, scene, level.
  static std::string Header();
  // "" unless a battle is on: the gift map's translated name, a branch map's shown name, or
  // the map number.
  static std::string Level();
  // The report text of a line.
  static std::string ReportText(const std::string& condition, const std::string& stackTrace, engine::LogKind kind);
  // Masks the device id, this run's session and anything shaped like a token or a password.
  static std::string MaskSecrets(const std::string& text);

 private:
  engine::Routine ListenLater();
  void Listen();
  void StopListening();
  void OnLog(const std::string& condition, const std::string& stackTrace, engine::LogKind kind);

  int listener_ = 0;
  bool started_ = false;
  std::set<std::string> reported_;
};

}  // namespace game
