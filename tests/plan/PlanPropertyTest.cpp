// PlanPropertyTest.cpp - generated plans of every family, kind and tag: a plan that loads
// writable reads back the same after a write, and its second write repeats the first byte for
// byte; a plan that is refused is left as it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "plan/PlanClosure.h"
#include "plan/PlanWriter.h"
#include "platform/TextTools.h"
#include "tests/plan/PlanFixture.h"

namespace {

// The name prefixes decide the family in Load: "aa_" is text or mailbox, "zta_" is alarm, and no
// prefix is plain.
const char* const kFiles[] = {"office", "aa_desk", "zta_desk"};
// The empty tag stands for actions written without any " (TAG)".
const char* const kTags[] = {"", "TXT", "MBX", "GRP", "KEY", "OFS"};

struct Generator {
  // The fixed seed makes every run generate the same plans, so a failing plan comes back on the
  // next run.
  std::mt19937 random{20261213};

  // Returns a value from 0 to n-1 by taking the engine's output modulo n; n must be positive.
  int Below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
  bool OneIn(int n) { return Below(n) == 0; }
  template <std::size_t N> const char* Pick(const char* const (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }
  std::string Blanks() {
    static const char* const kBlanks[] = {"", " ", " ", "  ", "\t", " \t"};
    return Pick(kBlanks);
  }

  std::string Number(int low, int high, bool pad) {
    int value = low + Below(high - low + 1);
    char text[8];
    // For example, the value 8 prints as "08" when padded and as "8" when not; the eight-byte
    // buffer holds the two-digit values asked for.
    std::snprintf(text, sizeof text, pad ? "%02d" : "%d", value);
    return text;
  }

  // A time: most in one of the forms that read as times, some that do not.
  std::string Time(bool odd) {
    if (odd && OneIn(3)) {
      static const char* const kOdd[] = {"24:00", ":30", "x:y", "8:00 am", "12", "7:5:3"};
      return Pick(kOdd);
    }
    // Blanks may surround each part, and about one number in four is left unpadded, so the
    // reader's tolerance of both forms is exercised.
    return Blanks() + Number(0, 23, !OneIn(4)) + Blanks() + ":" + Blanks() +
           Number(0, 59, !OneIn(4)) + Blanks();
  }

  std::string Date(bool odd) {
    if (odd && OneIn(3)) {
      static const char* const kOdd[] = {"31.02.2026", "24.12.26",         "0.5.2026",
                                         "1.13.2027",  "24.12.2026 (Thu)", "x.y.z"};
      return Pick(kOdd);
    }
    // The blank years ("", spaces, tab) are the ones the reader fills in with the current year.
    static const char* const kYears[] = {"2026", "2027", " 2030 ", "", "    ", "\t"};
    return Blanks() + Number(1, 31, !OneIn(4)) + Blanks() + "." + Blanks() +
           Number(1, 12, !OneIn(4)) + Blanks() + "." + Pick(kYears);
  }

  std::string Action(const char* tag, bool odd) {
    static const char* const kPlain[] = {"Closed",    "Office open", "Open, with lunch",
                                         "",          "Info\tdesk",  "a  b  ",
                                         "25",        " 120",        "1234",
                                         "7",         "10",          "1234  Boiler room",
                                         "Ring (MBX)"};
    static const char* const kOdd[] = {"NOP",     "(WUD)",          "NOP (WUD)", "5 NOP", "x(TXT)",
                                       "\tInfo",  "12\tNight desk", "WUD",       "DAY",   "NIGHT",
                                       "Holiday", "123456  x",      "-3",        "0"};
    std::string action = odd && OneIn(2) ? Pick(kOdd) : Pick(kPlain);
    if (OneIn(8)) { // up to the longest action that the model keeps, its " (TAG)" included
      // This keeps the generated action within what the model stores. With a tag, six characters
      // are left for " (TAG)"; for example, with "GRP" the word is at most kActionSize - 7
      // characters, so word plus " (GRP)" fits in kActionSize - 1.
      const int room = kActionSize - 1 - (tag[0] ? 6 : 0);
      action = std::string(static_cast<std::size_t>(1 + Below(room)), 'w');
    }
    // Three actions in four carry the tag, and one in five of those puts a tab instead of a blank
    // before the parenthesis.
    if (tag[0] != '\0' && !OneIn(4))
      action += std::string(OneIn(5) ? "\t(" : " (") + tag + ")";
    return action;
  }

  // One line in four ends in a lone LF, so the reader must accept both line ends.
  std::string LineEnd() { return OneIn(4) ? "\n" : "\r\n"; }

  std::string Comment() {
    static const char* const kComments[] = {"rem  Quorvane Tool   Audiotex & Voicemail",
                                            "rem  Week shedule file:  OFFICE.ZTW", "rem",
                                            "rem x, y; z (TXT)"};
    // Gives "rem" followed by 0 to 95 characters, which stays below the comment length limit.
    if (OneIn(6))
      return "rem" + std::string(static_cast<std::size_t>(Below(96)), 'C');
    return Pick(kComments);
  }

  std::string Noise() {
    static const char* const kNoise[] = {"", "short", "REM note", "   ", "0 , x", "\t"};
    return Pick(kNoise);
  }

  std::string Entry(bool week, const char* tag, bool odd) {
    // Odd entries may have blanks or tabs around their separators, or no blanks at all.
    std::string comma = odd && OneIn(3) ? Blanks() + "," + Blanks() : " , ";
    std::string dash = odd && OneIn(3) ? Blanks() + "-" + Blanks() : " - ";
    // One odd entry in ten lacks its closing semicolon.
    std::string end = odd && OneIn(10) ? "" : ";";
    if (week) {
      std::string day = Number(1, 7, false);
      if (odd && OneIn(8))
        day = OneIn(2) ? " 3" : "9";
      return day + comma + Time(odd) + dash + Time(odd) + comma + Action(tag, odd) + end;
    }
    return Date(odd) + comma + Time(odd) + dash + Date(odd) + comma + Time(odd) + comma +
           Action(tag, odd) + end;
  }

  std::string DefaultLine(bool week, const char* tag, bool odd) {
    std::string action = Action(tag, odd);
    // The reader keeps only the part of the default action before its first comma. Cutting it here
    // lets a well-formed plan read back the same.
    if (!odd) // the default action ends at its first comma
      action = action.substr(0, action.find(','));
    // A schedule plan's default line uses its fixed blank-date form in place of real dates.
    return (week ? "0 , 00:00 - 00:00 , " : "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , ") + action +
           ";";
  }

  // A plan file; an odd one mixes in line forms that only a person editing the file writes.
  std::string Plan(bool week, const char* tag, bool odd) {
    std::vector<std::string> lines;
    // Up to three comment lines lead the plan.
    for (int i = Below(4); i > 0; --i)
      lines.push_back(Comment());
    // One odd plan in ten has no default line at all.
    if (!odd || !OneIn(10))
      lines.push_back(DefaultLine(week, tag, odd));
    for (int i = Below(week ? 12 : 10); i > 0; --i) {
      lines.push_back(Entry(week, tag, odd));
      if (odd && OneIn(6))
        lines.push_back(OneIn(2) ? Noise() : Comment());
    }
    // Swapping the first and last lines can put entries, or a comment, after the default line or
    // before it.
    if (odd && lines.size() > 1 && OneIn(3))
      std::swap(lines[0], lines[lines.size() - 1]);
    std::string text;
    for (const std::string& line : lines)
      text += line + LineEnd();
    if (odd && OneIn(4) && !text.empty())
      text.resize(text.size() - (text.back() == '\n' && text.size() > 1 ? 1 : 0));
    return text;
  }
};

// The chain that makes a plan current, over bytes: the tag, the start mode it gives, the load.
int Load(PlanModel& model, const std::string& file, bool week, const std::string& text,
         int plainKind, RecordingSink& sink) {
  // Each load starts from a reset model, so nothing from the previous plan can make the two models
  // agree by accident.
  ResetPlanModel(model);
  CopyText(model.planPath, file.c_str());
  model.weekPlanActive = week ? 1 : 0;
  model.actionKind = kActionUnknown;
  // Only plain plans take plainKind; the other families get their kind from the tag read below.
  if (ContainsText(model.planPath, "aa_"))
    model.planFamily = kFamilyTextOrMailbox;
  else if (ContainsText(model.planPath, "zta_"))
    model.planFamily = kFamilyAlarm;
  else
    model.actionKind = plainKind; // the panel's text or mailbox choice
  // A tag is read from the text only for the non-plain families.
  if (model.planFamily > 0)
    ReadActionTagText(model, text);
  model.alarmPlan = model.planFamily == kFamilyAlarm ? 1 : 0;
  int startMode = -1;
  if (model.alarmPlan)
    startMode = model.actionKind == kActionGroup ? 0 : model.actionKind == kActionOffset ? 2 : 1;
  // Loads from the bytes in memory, so the property test touches no files.
  LoadPlanText(model, week, text, SettingsFor(startMode), sink);
  return startMode;
}

struct Tally {
  int generated = 0;
  int written = 0;
  int refused = 0;
  // Counts refused plans per reason; one plan can count under several reasons.
  int reasons[6] = {}; // of the refused plans, in the order of PlanExcess

  void Refused(const PlanExcess& e) {
    ++refused;
    const int lines[6] = {e.commentCount, e.commentLength, e.entryCount,
                          e.actionLength, e.lineLength,    e.lineNotKept};
    for (int i = 0; i < 6; ++i)
      reasons[i] += lines[i] != 0 ? 1 : 0;
  }
};

TEST(PlanPropertyTest, GeneratedPlansReadBackTheSameAndSettle) {
  Generator generate;
  // Two models let the reread plan be compared with the one it was written from.
  auto first = std::make_unique<PlanModel>();
  auto second = std::make_unique<PlanModel>();
  Tally total;
  const int kPerCombination = 500;
  for (const char* base : kFiles) {
    for (int week = 0; week < 2; ++week) {
      for (const char* tag : kTags) {
        Tally tally;
        std::string file = std::string(base) + (week ? ".ztw" : ".zth");
        for (int i = 0; i < kPerCombination; ++i) {
          bool odd = i % 2 == 1;
          // Odd and well-formed plans alternate, and every third plan of a plain file is loaded
          // with the mailbox kind.
          int plainKind = i % 3 == 0 ? kActionMailbox : kActionUnknown;
          std::string text = generate.Plan(week == 1, tag, odd);
          ++tally.generated;
          RecordingSink loaded;
          Load(*first, file, week == 1, text, plainKind, loaded);
          // Refused plans are not written, matching WritePlanFile's ReadOnlyPlan refusal, so only
          // the tally records them.
          if (first->excess.Any()) {
            // Only plans with odd lines may be refused; well-formed ones are always written.
            const PlanExcess& e = first->excess;
            EXPECT_TRUE(odd) << file << " " << e.commentLength << " " << e.actionLength << " "
                             << e.lineLength << " " << e.lineNotKept << "\n"
                             << text;
            tally.Refused(e);
            continue;
          }
          ++tally.written;
          // FormatPlan gives the bytes a write would produce, without writing a file.
          std::string bytes = FormatPlan(*first, EnglishTexts());
          RecordingSink again;
          Load(*second, file, week == 1, bytes, plainKind, again);
          // Three checks follow: the reread model must match the first, the same slots must be
          // reported, and formatting the reread model must repeat the bytes exactly, so a second
          // write changes nothing.
          PlanDifference difference = ComparePlans(*first, *second, week == 1);
          ASSERT_FALSE(difference) << file << " differs at " << static_cast<int>(difference.where)
                                   << "/" << difference.index << " after a write of\n"
                                   << text << "\nwritten as\n"
                                   << bytes;
          ASSERT_EQ(loaded.slots, again.slots) << text;
          ASSERT_EQ(bytes, FormatPlan(*second, EnglishTexts())) << text;
        }
        std::printf("%-13s tag %-3s: %d generated, %d written and settled, %d refused\n",
                    file.c_str(), tag, tally.generated, tally.written, tally.refused);
        total.generated += tally.generated;
        total.written += tally.written;
        total.refused += tally.refused;
        for (int r = 0; r < 6; ++r)
          total.reasons[r] += tally.reasons[r];
      }
    }
  }
  std::printf("generated plans: %d (%d written and settled, %d refused as read-only)\n",
              total.generated, total.written, total.refused);
  std::printf("refused for: comment count %d, comment length %d, entry count %d, action length "
              "%d, line length %d, a line not kept %d\n",
              total.reasons[0], total.reasons[1], total.reasons[2], total.reasons[3],
              total.reasons[4], total.reasons[5]);
  // This guards against a generator that mostly produces refused plans, which would leave the
  // round trip hardly tested.
  EXPECT_GT(total.written, total.refused);
}

} // namespace
