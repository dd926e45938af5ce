// DefaultActionPanelTest.cpp - the default-action panel's lay-out for every plan kind and start
// kind, read back from the real controls of the main window.
#include "app/SchedulerValues.h"
#include "plan/PlanModel.h"
#include "resources/resource.h"
#include "tests/app/PanelTestSupport.h"
#include "tests/testing/ScriptedPresenter.h"

#include <string>
#include <vector>

namespace {

class Panel : public PanelFixture {};

// Each case writes a plan file under its name and bytes, optionally with a remembered kind, and
// opens the main window on it. It then compares the panel's description, checks that no controls
// overlap, and checks the actionKind and actionTag globals.
TEST_F(Panel, LayOutFollowsPlanKindStartKindAndPlanType) {
  // Week plans offer the offset "at night", schedule plans "on holiday"; the cases build their
  // expected texts from these two strings.
  const std::string night = "offset radio=Add offset \"100\" at night";
  const std::string holiday = "offset radio=Add offset \"100\" on holiday";
  // These two strings differ only in which of the two radios carries the star.
  const std::string scheduleRadios =
      "Default Action radio*=Default Action:; Check weekplan radio=Check weekplan as default; ";
  const std::string handedOver =
      "Default Action radio=Default Action:; Check weekplan radio*=Check weekplan as default; ";
  const struct {
    const char* name;
    const char* file;
    const char* bytes;
    // Both ztalarm.ini keys get the same value, because a case's plan is either a week plan or a
    // schedule plan, never both.
    const char* remembered; // WeekTyp and ScheduleTyp; nullptr: not in ztalarm.ini
    std::string panel;
    // In the cases, -1 pairs with an empty tag, 1 with TXT, 2 with MBX, 3 with GRP, 4 with KEY and
    // 5 with OFS.
    int actionKind; // afterwards
    const char* actionTag;
  } cases[] = {
      {"plain week", "office.ztw", "0 , 00:00 - 00:00 , closed;\r\n1 , 08:00 - 12:00 , open;\r\n",
       nullptr, "label=Default Action:; text; Set", -1, ""},
      // The tag of a plain plan is not read.
      {"plain schedule with a mailbox tag", "office.zth",
       "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 100 (MBX);\r\n", nullptr,
       "label=Default Action:; text; Set", -1, ""},
      {"text week", "aa_desk.ztw", "0 , 00:00 - 00:00 , hello (TXT);\r\n", nullptr,
       "label=Default Action:; text; Set; Text*; Mailbox", 1, "TXT"},
      {"untagged text-or-mailbox week", "aa_desk.ztw", "0 , 00:00 - 00:00 , hello;\r\n", nullptr,
       "label=Default Action:; text; Set; Text*; Mailbox", -1, ""},
      {"mailbox week", "aa_desk.ztw", "0 , 00:00 - 00:00 , 100 (MBX);\r\n", nullptr,
       "label=Default Mailbox:; mailbox; spin; Set; Text; Mailbox*", 2, "MBX"},
      {"mailbox schedule", "aa_desk.zth",
       "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 100 (MBX);\r\n", nullptr,
       "label=Default Mailbox:; mailbox; spin; Set; Text; Mailbox*", 2, "MBX"},
      {"alarm week by group", "zta_a.ztw", "0 , 00:00 - 00:00 , 25 (GRP);\r\n", nullptr,
       "label=Default alarmgroup:; groups; group radio*; key radio; " + night +
           "; Edit offset (disabled)",
       3, "GRP"},
      {"alarm week by key", "zta_a.ztw", "0 , 00:00 - 00:00 , 20 (KEY);\r\n", nullptr,
       "label=Default alarmkey:; keys; group radio; key radio*; " + night +
           "; Edit offset (disabled)",
       4, "KEY"},
      {"alarm week by offset", "zta_a.ztw",
       "0 , 00:00 - 00:00 , NIGHT (OFS);\r\n1 , 08:00 - 12:00 , DAY (OFS);\r\n", nullptr,
       "offset label=Default Action: NIGHT; group radio; key radio; offset radio*=Add offset "
       "\"100\" at night; Edit offset",
       5, "OFS"},
      {"alarm schedule by group", "zta_a.zth",
       "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 25 (GRP);\r\n", nullptr,
       scheduleRadios + "groups; group radio*; key radio; " + holiday + "; Edit offset (disabled)",
       3, "GRP"},
      {"alarm schedule handing over to the week plan", "zta_a.zth",
       "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0 (KEY);\r\n", nullptr,
       handedOver + "keys (disabled); group radio; key radio*; " + holiday +
           "; Edit offset (disabled)",
       4, "KEY"},
      {"alarm schedule by offset", "zta_a.zth",
       "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0 (OFS);\r\n", nullptr,
       "offset label=Default Action: Check Weekplan; group radio; key radio; offset "
       "radio*=Add offset \"100\" on holiday; Edit offset",
       5, "OFS"},
      {"alarm plan tagged as text", "zta_a.ztw", "0 , 00:00 - 00:00 , 20 (TXT);\r\n", nullptr,
       "label=Default alarmkey:; keys; group radio; key radio*; " + night +
           "; Edit offset (disabled)",
       1, "TXT"},
      // Untagged plans take the remembered kind, and its tag.
      {"untagged alarm week, nothing remembered", "zta_a.ztw", "0 , 00:00 - 00:00 , 20;\r\n",
       nullptr,
       "label=Default alarmkey:; keys; group radio; key radio*; " + night +
           "; Edit offset (disabled)",
       4, "KEY"},
      {"untagged alarm week, groups remembered", "zta_a.ztw", "0 , 00:00 - 00:00 , 25;\r\n",
       "ALARMGROUP",
       "label=Default alarmgroup:; groups; group radio*; key radio; " + night +
           "; Edit offset (disabled)",
       3, "GRP"},
      {"untagged alarm week of day periods, offset remembered", "zta_a.ztw",
       "0 , 00:00 - 00:00 , NIGHT;\r\n1 , 08:00 - 12:00 , DAY;\r\n", "offset",
       "offset label=Default Action: NIGHT; group radio; key radio; offset radio*=Add offset "
       "\"100\" at night; Edit offset",
       5, "OFS"},
      {"untagged alarm schedule, offset remembered", "zta_a.zth",
       "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0;\r\n", "offset",
       "offset label=Default Action: Check Weekplan; group radio; key radio; offset "
       "radio*=Add offset \"100\" on holiday; Edit offset",
       5, "OFS"},
      // Its entries would all turn into "DAY": the plan opens by key.
      {"untagged alarm week with actions, offset remembered", "zta_a.ztw",
       "0 , 00:00 - 00:00 , 20;\r\n1 , 08:00 - 12:00 , 7;\r\n", "offset",
       "label=Default alarmkey:; keys; group radio; key radio*; " + night +
           "; Edit offset (disabled)",
       4, "KEY"},
  };
  // The globals and the plan model are reset, and ztalarm.ini is deleted, so a kind remembered by
  // one case cannot reach the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchedulerValues();
    ResetPlanModel();
    DeleteFileA(profiles.File("ztalarm.ini").c_str());
    if (c.remembered) {
      WriteProfile("ztalarm.ini", "ztasched", "WeekTyp", c.remembered);
      WriteProfile("ztalarm.ini", "ztasched", "ScheduleTyp", c.remembered);
    }
    ScriptedPresenter boxes;
    // The single step returns true, so its checks run once, while the window is open on the plan.
    OpenOn(c.file, c.bytes, {[&](HWND w) {
             EXPECT_EQ(c.panel, DescribePanel(w));
             EXPECT_EQ(std::vector<std::string>{}, OverlappingPanelControls(w));
             EXPECT_EQ(c.actionKind, actionKind);
             EXPECT_STREQ(c.actionTag, actionTag);
             return true;
           }});
    // No case may raise a message box, including those with an untagged or unusually tagged plan.
    EXPECT_TRUE(boxes.Boxes().empty());
    // Removes the plan file by its bare name as given in the case.
    DeleteFileA(c.file);
  }
}

// With no plan named, planPath stays empty, the entry list has no rows, and the panel takes the
// plain layout.
TEST_F(Panel, WithoutAPlanThePanelIsThatOfAPlainPlan) {
  ScriptedPresenter boxes;
  CSchedulerDlg window;
  RunWindow(window, {}, {[&](HWND w) {
              EXPECT_STREQ("", planPath);
              EXPECT_EQ("label=Default Action:; text; Set", DescribePanel(w));
              EXPECT_EQ(0, window.m_entryList.GetItemCount());
              return true;
            }});
  EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace
