#pragma once
// Local stand-ins for the outside analytics services. Each service appends one JSON line per
// reported event to its own file in the persistent-data folder and writes the same event to the
// run trace, so a headless run shows exactly what a phone build would have sent.
//
//   engine::AnalyticsSink sink("appmetrica", "analytics_appmetrica.jsonl");
//   sink.ReportEvent("rate_us", {{"show_reason", "new_player"}, {"rate_result", 5}});
//
// A line reads {"event":"rate_us","params":{"show_reason":"new_player","rate_result":5}} with the
// parameters in the order given. Writes only ever append, and only to a regular file: a symlink,
// a FIFO or a device in the file's place is refused, never followed or waited on. A failed or
// refused write logs one error per sink and run, and the game goes on.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/trace.h"

namespace engine {

class AnalyticsSink {
 public:
  using Params = std::vector<Trace::Field>;

  AnalyticsSink(std::string service, std::string fileName);

  void ReportEvent(std::string_view name, const Params& params);
  // Services gather events and send them in batches; this asks for the batch to go now. Lines
  // are written as events come, so here it is only counted (and traced).
  void SendBuffer();

  const std::string& service() const { return service_; }
  const std::string& fileName() const { return fileName_; }
  // The file in the current persistent-data folder.
  std::string FilePath() const;
  // Batches asked for in this run.
  int sendCount() const;

 private:
  void SyncRun() const;

  std::string service_;
  std::string fileName_;
  // State of one run (one engine): a new engine starts with a clean slate.
  mutable std::weak_ptr<char> run_;
  mutable bool failureLogged_ = false;
  mutable int sends_ = 0;
};

}  // namespace engine
