// PlanFixture.cpp - shared helpers of the plan tests.
#include "tests/plan/PlanFixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include "platform/TextTools.h"

// Shared tail of both selectors in SettingsFor: 2 and 1 give the names of the two special entries,
// and every other number gives nullptr, so the reader treats it as having no name.
static const char* Special(int number) {
  return number == 2 ? "Wait until day" : number == 1 ? "Do NOT launch alarm" : nullptr;
}

// The groups and keys callbacks name only the numbers listed in the header, so a test can show
// both paths: groups(25) yields a name, while groups(26) yields nullptr, which the reader shows as
// "26  (No valid alarmgroup !)".
ReadSettings SettingsFor(int startMode, int currentYear) {
  ReadSettings settings;
  settings.startMode = startMode;
  settings.texts = &EnglishTexts();
  settings.currentYear = currentYear;
  settings.groups = [](int n) -> const char* {
    return n == 7 ? "Night desk" : n == 25 ? "Fire brigade" : Special(n);
  };
  settings.keys = [](int n) -> const char* {
    return n == 1234 ? "Boiler room" : n == 10 ? "Entrance" : Special(n);
  };
  return settings;
}

ScratchFolder::ScratchFolder() {
  static int serial = 0;
  // The old working directory is kept so the destructor can return to it before the folder is
  // removed.
  m_old = std::filesystem::current_path();
  // Tests of several builds may run at once: a random part keeps their folders apart.
  m_dir = std::filesystem::temp_directory_path() /
          ("ztplan-" + std::to_string(std::random_device{}() % 1000000) + "-" +
           std::to_string(++serial));
  // Removing first makes a folder left behind under the same name start empty.
  std::filesystem::remove_all(m_dir);
  std::filesystem::create_directories(m_dir);
  std::filesystem::current_path(m_dir);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  // The error_code overloads keep the destructor from throwing. Leaving the folder comes first,
  // because the current directory may not be removable.
  std::filesystem::current_path(m_old, ec);
  // Tests make files read-only, so owner rights are added back to each entry before remove_all.
  for (auto& entry : std::filesystem::recursive_directory_iterator(m_dir, ec))
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(m_dir, ec);
}

// Binary mode keeps CR LF and lone LF line ends exactly as the test gives them.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines)
    text += std::string(line) + "\r\n";
  return text;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int OpenPlan(PlanModel& model, const char* path, bool weekPlan, RecordingSink& sink,
             int currentYear) {
  CopyText(model.planPath, path);
  model.weekPlanActive = weekPlan ? 1 : 0;
  model.actionKind = kActionUnknown;
  ReadActionTag(model);
  // The default-action panel: alarm plans by name, start mode from the tag.
  model.alarmPlan = ContainsText(model.planPath, "zta_") ? 1 : 0;
  int startMode = -1;
  // Only alarm plans get a start mode: 0 for a group tag, 2 for an offset tag, 1 otherwise. Other
  // plans get -1; for example, zta_a.ztw tagged GRP returns 0.
  if (model.alarmPlan)
    startMode = model.actionKind == kActionGroup ? 0 : model.actionKind == kActionOffset ? 2 : 1;
  LoadPlanFile(model, weekPlan, SettingsFor(startMode, currentYear), sink);
  return startMode;
}
