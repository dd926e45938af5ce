// PlanFixture.h - what the plan tests share: English texts, a small directory, a sink that
// records what the reader reports, and a scratch folder that is the working directory.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "plan/PlanModel.h"
#include "plan/PlanReader.h"
#include "plan/PlanTexts.h"
#include "tests/plan/EnglishTexts.h"

// Groups 7 "Night desk" and 25 "Fire brigade"; keys 1234 "Boiler room" and 10 "Entrance";
// both closed by the special entries 2 and 1, as the main window's selectors are.
ReadSettings SettingsFor(int startMode, int currentYear = 2031);

struct RecordingSink : PlanReadSink {
  std::vector<DefaultActionView> defaults;
  std::vector<int> slots;
  void OnDefaultAction(const DefaultActionView& view) override { defaults.push_back(view); }
  void OnEntry(int slot) override { slots.push_back(slot); }
};

// A fresh folder made the working directory for one test, removed afterwards.
class ScratchFolder {
public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
  std::filesystem::path m_old;
  std::filesystem::path m_dir;
};

void WriteBytes(const std::string& path, const std::string& bytes);
// The lines of a plan file, each ended by CR LF.
std::string Lines(std::initializer_list<const char*> lines);
std::string ReadBytes(const std::string& path);

// The chain that makes a plan current, as the main window runs it: read the tag, lay out the
// start mode from it, and load. Returns the start mode chosen.
int OpenPlan(PlanModel& model, const char* path, bool weekPlan, RecordingSink& sink,
             int currentYear = 2031);
