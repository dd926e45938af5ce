// PanelHandlersTest.cpp - what each control of the default-action panel does to the plan file,
// to ztalarm.ini and to the entry list, on the real main window.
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

// Week plan whose lines all carry the KEY tag; its first line, day 0 from 00:00 to 00:00, is the
// default line that the panel's combos rewrite. The list shows only the lines after it, so list
// row 0 is the Monday line.
const char kKeyWeek[] = "0 , 00:00 - 00:00 , 20 (KEY);\r\n1 , 08:00 - 12:00 , 10 (KEY);\r\n";
// The same week with GRP tags; 10 and 25 are the fixture's groups "Sales" and "Fire brigade", so
// the rows name them while the plan stays a group plan.
const char kGroupWeek[] = "0 , 00:00 - 00:00 , 25 (GRP);\r\n1 , 08:00 - 12:00 , 10 (GRP);\r\n";
// Offset plan: its actions are the DAY and NIGHT texts, not numbers.
const char kOffsetWeek[] = "0 , 00:00 - 00:00 , NIGHT (OFS);\r\n1 , 08:00 - 12:00 , DAY (OFS);\r\n";
// Schedule plan: the line with zero dates is the default line and is not listed, so list row 0 is
// the dated entry.
const char kKeySchedule[] = "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 21 (KEY);\r\n"
                            "24.12.2026 , 12:00 - 26.12.2026 , 23:59 , 20 (KEY);\r\n";
// Schedule plan holding only its default line, naming group 10.
const char kGroupSchedule[] = "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 10 (GRP);\r\n";

class PanelHandlers : public PanelFixture {
protected:
  // Reads one key of the ztasched section of ztalarm.ini; "(none)" comes back when the key is
  // absent, which the cases use to show that nothing was remembered.
  std::string Setting(const char* key) {
    return ReadProfileText("ztalarm.ini", "ztasched", key, "(none)", 40);
  }
  // The file of the current plan.
  std::string Bytes(const char* file) { return work.Read(file); }
};

TEST_F(PanelHandlers, StartKindIsWrittenToThePlanThenRememberedThenListed) {
  const struct {
    const char* name;
    const char* file;
    const char* bytes;
    int radio;
    int answer; // to the offset question; 0 when none is asked
    const char* written;
    const char* key;     // the remembered kind's key
    const char* setting; // its value afterwards
    const char* panel;   // the start radios afterwards
    // A number that the plan's kind does not find in its table shows with the "(No valid ...)"
    // text instead of a name, as 10 under KEY does.
    Strings firstRow;
  } cases[] = {
      {"key to group",
       "zta_a.ztw",
       kKeyWeek,
       IDC_START_GROUP_RADIO,
       0,
       "0 , 00:00 - 00:00 , 20 (GRP);\r\n1 , 08:00 - 12:00 , 10 (GRP);\r\n",
       "WeekTyp",
       "alarmgroup",
       "group radio*; key radio",
       {"Monday", "08:00", "12:00", "10  Sales"}},
      {"group to key",
       "zta_a.ztw",
       kGroupWeek,
       IDC_START_KEY_RADIO,
       0,
       "0 , 00:00 - 00:00 , 25 (KEY);\r\n1 , 08:00 - 12:00 , 10 (KEY);\r\n",
       "WeekTyp",
       "alarmkey",
       "group radio; key radio*",
       {"Monday", "08:00", "12:00", "10  (No valid alarmkey !)"}},
      {"group to offset, Yes",
       "zta_a.ztw",
       kGroupWeek,
       IDC_START_OFFSET_RADIO,
       IDYES,
       "0 , 00:00 - 00:00 , NIGHT (OFS);\r\n1 , 08:00 - 12:00 , DAY (OFS);\r\n",
       "WeekTyp",
       "offset",
       "group radio; key radio",
       {"Monday", "08:00", "12:00", "DAY"}},
      {"group to offset, No",
       "zta_a.ztw",
       kGroupWeek,
       IDC_START_OFFSET_RADIO,
       IDNO,
       kGroupWeek,
       "WeekTyp",
       "(none)",
       "group radio*; key radio",
       {"Monday", "08:00", "12:00", "10  Sales"}},
      // No turns the radios to the key even where the plan is an offset plan.
      {"offset chosen again, No",
       "zta_a.ztw",
       kOffsetWeek,
       IDC_START_OFFSET_RADIO,
       IDNO,
       kOffsetWeek,
       "WeekTyp",
       "(none)",
       "group radio; key radio*",
       {"Monday", "08:00", "12:00", "DAY"}},
      {"schedule key to group",
       "zta_a.zth",
       kKeySchedule,
       IDC_START_GROUP_RADIO,
       0,
       "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 21 (GRP);\r\n"
       "24.12.2026 , 12:00 - 26.12.2026 , 23:59 , 20 (GRP);\r\n",
       "ScheduleTyp",
       "alarmgroup",
       "group radio*; key radio",
       {"24.12.2026", "12:00", "-", "26.12.2026", "23:59", "20  (No valid alarmgroup !)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Values, model and ztalarm.ini are reset for every case, so a kind remembered by one case
    // cannot show up in the next case's setting.
    ResetSchedulerValues();
    ResetPlanModel();
    DeleteFileA(profiles.File("ztalarm.ini").c_str());
    ScriptedPresenter boxes;
    // Only the offset cases script an answer; the others expect that no box is shown at all.
    if (c.answer)
      boxes.Answer(c.answer);
    // The first step clicks the radio; the second runs a tick later and checks the file, the
    // setting, the panel and the list after the handler has run.
    OpenOn(c.file, c.bytes,
           {[&](HWND w) {
              Click(w, c.radio);
              return true;
            },
            [&](HWND w) {
              EXPECT_EQ(c.written, Bytes(c.file));
              // After No nothing is remembered, so the setting keeps the "(none)" fallback.
              EXPECT_EQ(c.setting, Setting(c.key));
              std::string panel = DescribePanel(w);
              // Only the start radios' part of the description is looked for, because the rest of
              // the panel differs from one plan kind to another.
              EXPECT_NE(std::string::npos, panel.find(c.panel)) << panel;
              // Turning the kind shows and hides controls; none of the visible ones may cover
              // another.
              EXPECT_EQ(Strings{}, OverlappingPanelControls(w));
              EXPECT_EQ(c.firstRow, ListRow(w, 0));
              return true;
            }});
    // Only the offset radio asks first; its warning makes the first button the default.
    if (c.answer) {
      ASSERT_EQ(1u, boxes.Boxes().size());
      EXPECT_EQ("All action will be lost from this plan if it is set to \"Add offset\".\n Do you "
                "wish to continue ?",
                boxes.Boxes()[0].text);
      EXPECT_EQ(static_cast<UINT>(MB_DEFBUTTON1),
                ScriptedPresenter::DefaultButton(boxes.Boxes()[0]));
    } else {
      EXPECT_TRUE(boxes.Boxes().empty());
    }
  }
}

TEST_F(PanelHandlers, ChosenRowBecomesTheDefaultLine) {
  // Combo rows sort as the two table entries and then the two texts. For the key combo that gives
  // "20  Door", "21  Gate", "Do NOT launch alarm", so row 1 writes "21 (KEY)" and row 2 writes
  // NOP. For the group combo, row 3 is "Wait until day" and writes "(WUD)".
  const struct {
    const char* file;
    const char* bytes;
    int combo;
    int row; // of the sorted rows: "10  Sales"/"20  Door", ..., "Do NOT launch alarm", "Wait until
             // day"
    const char* defaultLine;
  } cases[] = {
      {"zta_a.ztw", kKeyWeek, IDC_DEFAULT_KEY_COMBO, 2, "0 , 00:00 - 00:00 , NOP;\r\n"},
      {"zta_a.ztw", kKeyWeek, IDC_DEFAULT_KEY_COMBO, 1, "0 , 00:00 - 00:00 , 21 (KEY);\r\n"},
      {"zta_a.zth", kGroupSchedule, IDC_DEFAULT_GROUP_COMBO, 3,
       "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , (WUD);\r\n"},
      {"zta_a.zth", kGroupSchedule, IDC_DEFAULT_GROUP_COMBO, 1,
       "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 25 (GRP);\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " row " + std::to_string(c.row));
    // The model is reset so that the previous case's plan is not still loaded.
    ResetPlanModel();
    ScriptedPresenter boxes;
    OpenOn(c.file, c.bytes, {[&](HWND w) {
             // Choosing a row writes the file at once, without Set; only the first line, up to and
             // including its newline, is compared.
             ChooseComboRow(w, c.combo, c.row);
             std::string bytes = Bytes(c.file);
             EXPECT_EQ(c.defaultLine, bytes.substr(0, bytes.find('\n') + 1));
             return true;
           }});
    EXPECT_TRUE(boxes.Boxes().empty());
  }
}

TEST_F(PanelHandlers, CheckWeekplanWritesZeroAndDefaultActionOffersTheSelector) {
  ScriptedPresenter boxes;
  OpenOn("zta_a.zth", kKeySchedule,
         {[&](HWND w) {
            // A schedule plan with a key default opens with Default Action chosen, not Check
            // weekplan.
            EXPECT_EQ(0, IsDlgButtonChecked(w, IDC_CHECK_WEEKPLAN_RADIO));
            // Check weekplan rewrites the default action as 0, keeps the plan's KEY tag and
            // disables both default combos.
            Click(w, IDC_CHECK_WEEKPLAN_RADIO);
            return true;
          },
          [&](HWND w) {
            EXPECT_EQ("00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0 (KEY);\r\n"
                      "24.12.2026 , 12:00 - 26.12.2026 , 23:59 , 20 (KEY);\r\n",
                      Bytes("zta_a.zth"));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(w, IDC_DEFAULT_KEY_COMBO)));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(w, IDC_DEFAULT_GROUP_COMBO)));
            // Going back to Default Action enables the key combo. Key 0 is not in the table, so
            // the combo shows the no-valid text, and the file keeps its 0.
            Click(w, IDC_USE_DEFAULT_RADIO);
            return true;
          },
          [&](HWND w) {
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(w, IDC_DEFAULT_KEY_COMBO)));
            EXPECT_EQ("No valid alarmkey defined",
                      WindowText(GetDlgItem(w, IDC_DEFAULT_KEY_COMBO)));
            // Nothing is written until a row is chosen.
            EXPECT_EQ(0u,
                      Bytes("zta_a.zth").find("00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0 (KEY)"));
            return true;
          }});
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PanelHandlers, TextOrMailboxTurnsTheListAndTheNextWriteCarriesTheKind) {
  // The file's old tag goes with the turn; the default text stays until Set replaces it.
  const char before[] = "0 , 00:00 - 00:00 , desk (TXT);\r\n1 , 08:00 - 12:00 , 200 (TXT);\r\n";
  ScriptedPresenter boxes;
  // For this plan the panel shows the Text and Mailbox radios instead of the start radios.
  OpenOn("aa_desk.ztw", before,
         {[&](HWND w) {
            EXPECT_EQ((Strings{"Monday", "08:00", "12:00", "200"}), ListRow(w, 0));
            // Clicking Mailbox only turns the panel and the list headings; the file stays as it is
            // until Set.
            Click(w, IDC_MAILBOX_RADIO);
            return true;
          },
          [&](HWND w) {
            EXPECT_EQ(before, Bytes("aa_desk.ztw")); // not written here
            EXPECT_EQ("label=Default Mailbox:; mailbox; spin; Set; Text; Mailbox*",
                      DescribePanel(w));
            EXPECT_EQ((Strings{"Day of week", "Begin", "End", "Mailbox number"}), ListHeadings(w));
            EXPECT_EQ((Strings{"Monday", "08:00", "12:00", "200"}), ListRow(w, 0));
            // Set writes 4711 as the default action, and every line of the file, the Monday line
            // included, takes the MBX tag.
            SetItemText(w, IDC_DEFAULT_MAILBOX_EDIT, "4711");
            Click(w, IDC_SET_BUTTON);
            return true;
          },
          [&](HWND w) {
            EXPECT_EQ("0 , 00:00 - 00:00 , 4711 (MBX);\r\n1 , 08:00 - 12:00 , 200 (MBX);\r\n",
                      Bytes("aa_desk.ztw"));
            Click(w, IDC_TEXT_RADIO);
            return true;
          },
          [&](HWND w) {
            EXPECT_EQ("label=Default Action:; text; Set; Text*; Mailbox", DescribePanel(w));
            EXPECT_EQ((Strings{"Day of week", "Begin", "End", "Action"}), ListHeadings(w));
            // The kind the next write uses is held in actionKind and actionTag; for text the tag
            // is empty.
            EXPECT_EQ(kActionText, actionKind);
            EXPECT_STREQ("", actionTag);
            return true;
          }});
  EXPECT_TRUE(boxes.Boxes().empty());
}

// On a plan without a tag, Set replaces only the action of the first, default line; later lines
// are written back unchanged.
TEST_F(PanelHandlers, SetWritesTheDefaultLineAndLeavesTheList) {
  const struct {
    const char* file;
    const char* bytes;
    const char* written;
  } cases[] = {
      {"office.ztw", "0 , 00:00 - 00:00 , closed;\r\n1 , 08:00 - 12:00 , open;\r\n",
       "0 , 00:00 - 00:00 , Night service;\r\n1 , 08:00 - 12:00 , open;\r\n"},
      {"office.zth", "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , normal;\r\n",
       "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , Night service;\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ResetPlanModel();
    ScriptedPresenter boxes;
    OpenOn(c.file, c.bytes,
           {[&](HWND w) {
              SetItemText(w, IDC_DEFAULT_TEXT_EDIT, "Night service");
              Click(w, IDC_SET_BUTTON);
              return true;
            },
            [&](HWND) {
              EXPECT_EQ(c.written, Bytes(c.file));
              return true;
            }});
    EXPECT_TRUE(boxes.Boxes().empty());
  }
}

TEST_F(PanelHandlers, EditOffsetStoresTheOffsetAndNamesItInTheRadio) {
  const struct {
    const char* name;
    const char* file;
    const char* bytes;
    int button;
    const char* setting;
    int offset; // afterwards, named "at night" on both plan kinds
  } cases[] = {
      {"OK on a week plan", "zta_a.ztw", kOffsetWeek, IDOK, "250", 250},
      {"Cancel on a schedule plan", "zta_a.zth", kKeySchedule, IDCANCEL, "(none)", 100},
  };
  // The dialog opens on the current offset, 100 after the reset. OK stores 250 in ztalarm.ini and
  // in the window, while Cancel keeps 100 and writes no setting.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchedulerValues();
    ResetPlanModel();
    DeleteFileA(profiles.File("ztalarm.ini").c_str());
    ScriptedPresenter boxes;
    OpenOn(c.file, c.bytes,
           {[&](HWND w) {
              Click(w, IDC_EDIT_OFFSET_BUTTON);
              return true;
            },
            [&](HWND) {
              // The dialog opens after the click; the step waits for it by returning false until
              // it shows.
              HWND dialog = FindDialog("Define Offset");
              if (dialog) {
                EXPECT_EQ("100", ItemText(dialog, IDC_OFFSET_EDIT));
              }
              return dialog != nullptr;
            },
            TypeOffset("250", c.button), OffsetShown(c.offset)});
    // Checked after the window has closed: the setting must be in ztalarm.ini, not only in memory.
    EXPECT_EQ(c.setting, Setting("AddOffsetIfNight"));
    EXPECT_TRUE(boxes.Boxes().empty());
  }
}

TEST_F(PanelHandlers, OffsetThatIsNoIntegerKeepsTheDialogOpenAndWritesNothing) {
  ScriptedPresenter boxes;
  OpenOn("zta_a.ztw", kOffsetWeek,
         {[&](HWND w) {
            Click(w, IDC_EDIT_OFFSET_BUTTON);
            return true;
          },
          TypeOffset("12x", IDOK),
          [&](HWND) {
            HWND dialog = FindDialog("Define Offset");
            EXPECT_NE(nullptr, dialog);
            EXPECT_EQ(1u, boxes.Boxes().size());
            EXPECT_EQ("Please enter an integer.", boxes.Boxes().back().text);
            EXPECT_EQ(GetDlgItem(dialog, IDC_OFFSET_EDIT), GetFocus());
            EXPECT_EQ("(none)", Setting("AddOffsetIfNight"));
            // Cancel closes the dialog, so OffsetShown then finds the offset still at 100.
            Click(dialog, IDCANCEL);
            return true;
          },
          OffsetShown(100)});
}

} // namespace
