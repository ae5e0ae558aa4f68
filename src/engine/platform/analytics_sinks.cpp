/*
 * Each reported event takes two independent paths: one JSON line appended to the sink's file and
 * one record in the run trace, so a failed append still leaves it traced. Reporting, sending and
 * reading the count all start with SyncRun, which clears the per-run state when the engine's token
 * has changed.
 */
#include "engine/platform/analytics_sinks.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/core/trace_json.h"
#include "engine/object/system.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"

namespace engine {
namespace {

// Lives as long as the engine, so per-run state can tell one run from the next.
class AnalyticsRunSystem : public System {
 public:
  // Only the pointer's identity counts; the char is never read.
  std::shared_ptr<char> token = std::make_shared<char>(0);
};

std::shared_ptr<char> CurrentRun() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<AnalyticsRunSystem>().token : nullptr;
}


// Keys of the trace record itself; a parameter with such a name gets a prefix there.
bool IsTraceHeaderKey(const std::string& key) {
  return key == "frame" || key == "t" || key == "kind" || key == "service" || key == "name";
}

}  // namespace

AnalyticsSink::AnalyticsSink(std::string service, std::string fileName)
    : service_(std::move(service)), fileName_(std::move(fileName)) {}

void AnalyticsSink::SyncRun() const {
  std::shared_ptr<char> run = CurrentRun();
  // A destroyed engine's token locks to null and so matches no new one. With no engine the test
  // fails on every call, so sendCount gives 0.
  if (run && run_.lock() == run) return;
  run_ = run;
  failureLogged_ = false;
  sends_ = 0;
}

std::string AnalyticsSink::FilePath() const { return Paths::Join(Paths::persistentDataPath(), fileName_); }

int AnalyticsSink::sendCount() const {
  SyncRun();
  return sends_;
}

void AnalyticsSink::ReportEvent(std::string_view name, const Params& params) {
  SyncRun();
  nlohmann::ordered_json line;
  line["event"] = std::string(name);
  line["params"] = nlohmann::ordered_json::object();
  for (const auto& p : params) line["params"][p.key] = TraceValueToJson(p.value);
  // Indent -1 keeps the event on one line; `replace` substitutes invalid UTF-8, where the default
  // handler would throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  text += '\n';

  std::string path = FilePath();
  std::string why;
  if (!Files::Append(path, text, &why) && !failureLogged_) {
    failureLogged_ = true;
    Log::Error("Analytics '{}': cannot append to '{}': {}; its events of this run are lost", service_, path, why);
  }

  std::vector<Trace::Field> fields;
  fields.reserve(params.size() + 2);
  fields.push_back({"service", service_});
  fields.push_back({"name", std::string(name)});
  // A parameter "name" is traced as "param_name"; the file needs no prefix, as parameters sit
  // under "params".
  for (const auto& p : params) fields.push_back({IsTraceHeaderKey(p.key) ? "param_" + p.key : p.key, p.value});
  Trace::Write("analytics", fields);
}

void AnalyticsSink::SendBuffer() {
  SyncRun();
  sends_ += 1;
  Trace::Write("analytics_send", {{"service", service_}});
}

}  // namespace engine
