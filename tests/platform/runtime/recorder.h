/*
 * Turns lifecycle calls into text entries in a vector owned by the test, so that components
 * sharing one log show their order relative to each other.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/runtime.h"

namespace testing_runtime {

// A component that writes "<label>.<Callback>" into a shared log for each lifecycle call.
class Recorder : public engine::Component {
 public:
  // The log is held by pointer, so it must outlive the component, up to and including its
  // OnDestroy.
  Recorder(std::vector<std::string>& log, std::string label)
      : log_(&log), label_(std::move(label)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { log_->push_back(label_ + "." + what); }
  std::vector<std::string>* log_;
  std::string label_;
};

// The log without per-frame noise, for lifecycle-order checks.
inline std::vector<std::string> WithoutFrames(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const auto& e : log) {
    // The suffixes include the dot, so "a.FixedUpdate" does not match ".Update" and each per-frame
    // callback needs its own check.
    if (e.ends_with(".Update") || e.ends_with(".FixedUpdate") || e.ends_with(".LateUpdate"))
      continue;
    out.push_back(e);
  }
  return out;
}

}  // namespace testing_runtime
