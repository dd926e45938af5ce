// PanelDecisionsTest.cpp - where the panel does more than keep quiet: the length of a default
// text, commands without a current plan, plan and settings files that refuse a write, and the
// tag an untagged alarm plan gets.
#include "app/SchedulerValues.h"
#include "plan/PlanModel.h"
#include "resources/resource.h"
#include "tests/app/PanelTestSupport.h"
#include "tests/testing/DialogScript.h"
#include "tests/testing/ScriptedPresenter.h"
#include "toolkit/Profile.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Both entries carry the (KEY) tag, with 20 on the default line and 10 on the entry.
const char kKeyWeek[] = "0 , 00:00 - 00:00 , 20 (KEY);\r\n1 , 08:00 - 12:00 , 10 (KEY);\r\n";

class PanelDecisions : public PanelFixture {};

TEST_F(PanelDecisions, DefaultTextTakesAtMost51TypedCharacters) {
  ScriptedPresenter boxes;
  OpenOn("office.ztw", "0 , 00:00 - 00:00 , closed;\r\n",
         {[&](HWND w) {
            HWND field = GetDlgItem(w, IDC_DEFAULT_TEXT_EDIT);
            SetWindowTextA(field, "");
            // Sixty characters cycle through a to z. The field keeps 51: the full alphabet, then a
            // to y, which is what the default line of the file receives.
            for (int i = 0; i < 60; ++i)
              SendMessageA(field, WM_CHAR, static_cast<WPARAM>('a' + i % 26), 0);
            EXPECT_EQ(51u, WindowText(field).size());
            Click(w, IDC_SET_BUTTON);
            return true;
          },
          [&](HWND) {
            EXPECT_EQ("0 , 00:00 - 00:00 , " + std::string("abcdefghijklmnopqrstuvwxyz") +
                          "abcdefghijklmnopqrstuvwxy;\r\n",
                      work.Read("office.ztw"));
            return true;
          }});
}

TEST_F(PanelDecisions, WithoutACurrentPlanNothingIsWrittenAndTheUserIsTold) {
  // Every control that would write; the start radios and selectors are hidden without a
  // plan, but their commands may still arrive.
  const struct {
    int id;
    WORD code;
  } commands[] = {{IDC_SET_BUTTON, BN_CLICKED},           {IDC_START_GROUP_RADIO, BN_CLICKED},
                  {IDC_START_KEY_RADIO, BN_CLICKED},      {IDC_START_OFFSET_RADIO, BN_CLICKED},
                  {IDC_DEFAULT_KEY_COMBO, CBN_SELCHANGE}, {IDC_DEFAULT_GROUP_COMBO, CBN_SELCHANGE},
                  {IDC_USE_DEFAULT_RADIO, BN_CLICKED},    {IDC_CHECK_WEEKPLAN_RADIO, BN_CLICKED}};
  for (const auto& command : commands) {
    SCOPED_TRACE(command.id);
    ResetPlanModel();
    ScriptedPresenter boxes;
    CSchedulerDlg window;
    // The command is sent directly, because the hidden controls cannot be clicked.
    RunWindow(window, {}, {[&](HWND w) {
                SendMessageA(w, WM_COMMAND, MAKEWPARAM(command.id, command.code),
                             reinterpret_cast<LPARAM>(GetDlgItem(w, command.id)));
                return true;
              }});
    // Exactly one box, the error, for each command.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("No plan is chosen. Please create or choose a plan first.", boxes.Boxes()[0].text);
    EXPECT_EQ("Error !", boxes.Boxes()[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONEXCLAMATION), ScriptedPresenter::Icon(boxes.Boxes()[0]));
    // Counts the plain files in the working directory; any write would leave at least one.
    WIN32_FIND_DATAA found;
    HANDLE any = FindFirstFileA("*", &found);
    int files = 0;
    if (any != INVALID_HANDLE_VALUE) {
      do
        files += (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : 1;
      while (FindNextFileA(any, &found));
      FindClose(any);
    }
    EXPECT_EQ(0, files);
    // "(none)" is returned only when the key is missing, so neither kind was remembered.
    EXPECT_EQ("(none)", ReadProfileText("ztalarm.ini", "ztasched", "WeekTyp", "(none)", 40));
    EXPECT_EQ("(none)", ReadProfileText("ztalarm.ini", "ztasched", "ScheduleTyp", "(none)", 40));
  }
}

TEST_F(PanelDecisions, RefusedPlanWriteShowsThePlanAsItsFileHoldsIt) {
  ScriptedPresenter boxes;
  ASSERT_TRUE(work.Write("zta_a.ztw", kKeyWeek));
  // The read-only attribute makes the plan write fail.
  ASSERT_TRUE(SetFileAttributesA(work.File("zta_a.ztw").c_str(), FILE_ATTRIBUTE_READONLY));
  OpenOn("zta_a.ztw", nullptr,
         {[&](HWND w) {
            Click(w, IDC_START_GROUP_RADIO);
            return true;
          },
          [&](HWND w) {
            EXPECT_EQ(1u, boxes.Boxes().size());
            if (!boxes.Boxes().empty()) {
              EXPECT_EQ(0u, boxes.Boxes()[0].text.find("The plan zta_a.ztw could not be written"))
                  << boxes.Boxes()[0].text;
            }
            // The file stays as it was, and the panel goes back to the key kind the file holds.
            EXPECT_EQ(kKeyWeek, work.Read("zta_a.ztw"));
            EXPECT_EQ(kActionKey, actionKind);
            EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(w, IDC_START_KEY_RADIO));
            EXPECT_EQ(0u, DescribePanel(w).find("label=Default alarmkey:; keys; group radio; "
                                                "key radio*"))
                << DescribePanel(w);
            EXPECT_EQ((Strings{"Day of week", "Begin", "End", "Alarmkey:"}), ListHeadings(w));
            EXPECT_EQ("(none)",
                      ReadProfileText("ztalarm.ini", "ztasched", "WeekTyp", "(none)", 40));
            // The default from the key selector is refused as well, and the selector shows the
            // file's default again.
            ChooseComboRow(w, IDC_DEFAULT_KEY_COMBO, 1);
            EXPECT_EQ(kKeyWeek, work.Read("zta_a.ztw"));
            // The selector shows the file's default, 20, again.
            EXPECT_EQ("20  Door", WindowText(GetDlgItem(w, IDC_DEFAULT_KEY_COMBO)));
            return true;
          }});
  // The attribute is cleared so the file can be removed afterwards.
  SetFileAttributesA(work.File("zta_a.ztw").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(PanelDecisions, SettingsFileThatRefusesAWriteIsReportedAndNothingChanges) {
  // A folder where the settings file should be: the platform cannot write it.
  ASSERT_TRUE(CreateDirectoryA(profiles.File("ztalarm.ini").c_str(), nullptr));
  // The expected opening of the report, including the full settings path.
  const std::string reported = "The settings file " + profiles.File("ztalarm.ini") +
                               " could not be written; the setting keeps its previous value.";
  ScriptedPresenter boxes;
  OpenOn("zta_a.ztw", kKeyWeek,
         {[&](HWND w) {
            Click(w, IDC_START_GROUP_RADIO);
            return true;
          },
          [&](HWND w) {
            // The plan is written first; only the remembered kind is lost.
            EXPECT_EQ("0 , 00:00 - 00:00 , 20 (GRP);\r\n1 , 08:00 - 12:00 , 10 (GRP);\r\n",
                      work.Read("zta_a.ztw"));
            // The remembered kind stays at its default because the settings write failed.
            EXPECT_STREQ("alarmkey", weekTyp);
            EXPECT_EQ(1u, boxes.Boxes().size());
            if (!boxes.Boxes().empty()) {
              EXPECT_EQ(0u, boxes.Boxes()[0].text.find(reported)) << boxes.Boxes()[0].text;
              // The report also carries the platform's error text.
              EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("System error"));
            }
            Click(w, IDC_START_OFFSET_RADIO);
            return true;
          },
          [&](HWND w) {
            Click(w, IDC_EDIT_OFFSET_BUTTON);
            return true;
          },
          TypeOffset("250", IDOK),
          [&](HWND) {
            // The dialog stays open with the report; Cancel keeps the offset the file has.
            HWND dialog = FindDialog("Define Offset");
            EXPECT_NE(nullptr, dialog);
            // Boxes: the start kind's report, the offset question and its report, this one.
            EXPECT_EQ(4u, boxes.Boxes().size());
            EXPECT_EQ(0u, boxes.Boxes().back().text.find(reported));
            Click(dialog, IDCANCEL);
            return true;
          },
          OffsetShown(100)});
}

TEST_F(PanelDecisions, UntaggedAlarmPlanIsWrittenWithTheTagOfTheKindItShows) {
  const struct {
    const char* name;
    const char* remembered;
    const char* bytes;
    int combo;
    int row;
    const char* written;
  } cases[] = {
      {"groups remembered", "alarmgroup", "0 , 00:00 - 00:00 , 25;\r\n1 , 08:00 - 12:00 , 10;\r\n",
       IDC_DEFAULT_GROUP_COMBO, 0,
       "0 , 00:00 - 00:00 , 10 (GRP);\r\n1 , 08:00 - 12:00 , 10 (GRP);\r\n"},
      // The offset kind would turn the entry's 7 into "DAY": the plan is taken by key.
      {"offset remembered", "offset", "0 , 00:00 - 00:00 , 20;\r\n1 , 08:00 - 12:00 , 7;\r\n",
       IDC_DEFAULT_KEY_COMBO, 1,
       "0 , 00:00 - 00:00 , 21 (KEY);\r\n1 , 08:00 - 12:00 , 7 (KEY);\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchedulerValues();
    ResetPlanModel();
    // The kind is remembered before the opening; the plan itself has no tags.
    WriteProfile("ztalarm.ini", "ztasched", "WeekTyp", c.remembered);
    ScriptedPresenter boxes;
    OpenOn("zta_u.ztw", c.bytes, {[&](HWND w) {
             // Choosing a row writes the plan with tags. Group row 0 sets the default line to "10
             // (GRP)". Key row 1 sets it to "21 (KEY)" and keeps the entry's 7 as a key.
             ChooseComboRow(w, c.combo, c.row);
             EXPECT_EQ(c.written, work.Read("zta_u.ztw"));
             return true;
           }});
    // Tagging an untagged plan shows no message box.
    EXPECT_TRUE(boxes.Boxes().empty());
  }
}

} // namespace
