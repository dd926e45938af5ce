// PlanFuzzer.cpp - libFuzzer target over plan files and single plan lines: reading never
// overruns the model or a buffer, and the writer always writes whole lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plan/PlanReader.h"
#include "plan/PlanWriter.h"
#include "platform/TextTools.h"

namespace {

struct NullSink : PlanReadSink {
  void OnDefaultAction(const DefaultActionView&) override {}
  void OnEntry(int) override {}
};

const PlanTexts kTexts{"Do NOT launch alarm",
                       "Wait until day",
                       "DAY",
                       "NIGHT",
                       "Holiday",
                       "No valid group defined",
                       "No valid alarmkey defined",
                       "(No valid alarmgroup !)",
                       "(No valid alarmkey !)"};

const char* Lookup(int n) {
  return n == 25 ? "Fire brigade" : n == 1234 ? "Boiler room" : nullptr;
}

PlanModel model;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1)
    return 0;
  // The first byte chooses the plan: week or schedule, family, and start mode.
  std::uint8_t choice = data[0];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  bool week = choice & 1;
  static const char* const kNames[] = {"plain.ztw", "aa_t.ztw", "zta_a.ztw", "zta_b.zth"};

  ResetPlanModel(model);
  CopyText(model.planPath, kNames[(choice >> 1) & 3]);
  model.weekPlanActive = week ? 1 : 0;
  model.actionKind = kActionUnknown;
  if (ContainsText(model.planPath, "aa_"))
    model.planFamily = kFamilyTextOrMailbox;
  else if (ContainsText(model.planPath, "zta_"))
    model.planFamily = kFamilyAlarm;
  if (model.planFamily > 0)
    ReadActionTagText(model, text);
  model.alarmPlan = model.planFamily == kFamilyAlarm ? 1 : 0;
  ReadSettings settings;
  settings.texts = &kTexts;
  settings.groups = Lookup;
  settings.keys = Lookup;
  settings.currentYear = 2031;
  settings.startMode = model.alarmPlan ? (choice >> 3) % 3 : -1;
  if (choice & 0x20)
    model.actionKind = model.alarmPlan ? kActionOffset : kActionMailbox;

  NullSink sink;
  LoadPlanText(model, week, text, settings, sink);
  std::string first = FormatPlan(model, kTexts);

  // A line on its own, split in place as the reader does.
  char line[256];
  CopyText(line, text.c_str());
  ParsePlanLine(model, week, line, settings, sink);
  FormatPlan(model, kTexts);

  // Every written line ends in CR LF; no field breaks a line.
  for (std::size_t i = first.find('\n'); i != std::string::npos; i = first.find('\n', i + 1))
    if (i == 0 || first[i - 1] != '\r')
      std::abort();
  if (!first.empty() && first.back() != '\n')
    std::abort();
  return 0;
}
