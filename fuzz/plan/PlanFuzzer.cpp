// PlanFuzzer.cpp - libFuzzer target over plan files and single plan lines: reading never
// overruns the model or a buffer, and a plan that loads writable settles on its first write:
// it reads back the same, its second write repeats the first byte for byte, and every line
// ends in CR LF. A broken property aborts, which libFuzzer reports as a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plan/PlanClosure.h"
#include "plan/PlanReader.h"
#include "plan/PlanWriter.h"
#include "platform/TextTools.h"
#include "tests/plan/EnglishTexts.h"

namespace {

struct NullSink : PlanReadSink {
  void OnDefaultAction(const DefaultActionView&) override {}
  void OnEntry(int) override {}
};

const char* Lookup(int n) {
  return n == 25 ? "Fire brigade" : n == 1234 ? "Boiler room" : nullptr;
}

// The plan the first byte chooses: week or schedule, family, start mode, and kind.
struct Choice {
  bool week;
  const char* name;
  int startMode;
  bool kindOverride;
};

Choice Choose(std::uint8_t choice) {
  static const char* const kNames[] = {"plain.ztw", "aa_t.ztw", "zta_a.ztw", "zta_b.zth"};
  Choice c;
  c.week = choice & 1;
  c.name = kNames[(choice >> 1) & 3];
  c.startMode = (choice >> 3) % 3;
  c.kindOverride = (choice & 0x20) != 0;
  return c;
}

// The chain that makes a plan current, over the bytes of its file.
void Load(PlanModel& model, const Choice& c, const std::string& text, ReadSettings& settings) {
  ResetPlanModel(model);
  CopyText(model.planPath, c.name);
  model.weekPlanActive = c.week ? 1 : 0;
  model.actionKind = kActionUnknown;
  if (ContainsText(model.planPath, "aa_"))
    model.planFamily = kFamilyTextOrMailbox;
  else if (ContainsText(model.planPath, "zta_"))
    model.planFamily = kFamilyAlarm;
  if (model.planFamily > 0)
    ReadActionTagText(model, text);
  model.alarmPlan = model.planFamily == kFamilyAlarm ? 1 : 0;
  settings.texts = &EnglishTexts();
  settings.groups = Lookup;
  settings.keys = Lookup;
  settings.currentYear = 2031;
  settings.startMode = model.alarmPlan ? c.startMode : -1;
  if (c.kindOverride)
    model.actionKind = model.alarmPlan ? kActionOffset : kActionMailbox;
  NullSink sink;
  LoadPlanText(model, c.week, text, settings, sink);
}

[[noreturn]] void Finding(const char* property, const std::string& written) {
  std::fprintf(stderr, "plan property broken: %s\nwritten:\n%s\n", property, written.c_str());
  std::abort();
}

PlanModel loaded;
PlanModel again;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1)
    return 0;
  Choice c = Choose(data[0]);
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  ReadSettings settings;
  Load(loaded, c, text, settings);
  if (!loaded.excess.Any()) {
    std::string first = FormatPlan(loaded, EnglishTexts());
    for (std::size_t i = first.find('\n'); i != std::string::npos; i = first.find('\n', i + 1))
      if (i == 0 || first[i - 1] != '\r')
        Finding("a line break without CR", first);
    if (!first.empty() && first.back() != '\n')
      Finding("a last line without its line end", first);

    ReadSettings settingsAgain;
    Load(again, c, first, settingsAgain);
    if (again.excess.Any())
      Finding("the written plan is read-only", first);
    if (ComparePlans(loaded, again, c.week))
      Finding("the written plan reads back differently", first);
    if (FormatPlan(again, EnglishTexts()) != first)
      Finding("the second write differs from the first", first);
  }

  // A line on its own, split in place as the reader does.
  char line[kLineLimit + 1];
  CopyText(line, text.c_str());
  NullSink sink;
  ParsePlanLine(loaded, c.week, line, settings, sink);
  FormatPlan(loaded, EnglishTexts());
  return 0;
}
