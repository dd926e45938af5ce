// InteropTest.cpp - tables written by peers that no one here wrote (shapelib's dbfcreate and
// dbfadd) read by CDatabase, and tables written by CDatabase read by shapelib's dbfdump,
// Python's dbfread and our dbfcat. Host build only: the peers are Debian packages.
#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using testsupport::BoxRecorder;
using testsupport::ProbedDatabase;
using testsupport::ScratchPath;
using testsupport::WriteBytes;

// Returns std::system's raw status rather than the exit code; the tests only compare it with 0,
// which holds when the shell ran the command and it exited 0.
int Shell(const std::string& command) {
  return std::system(command.c_str());
}

// Standard output of a command, and its exit status.
std::string Capture(const std::string& command, int* status = nullptr) {
  std::string out;
  // When popen fails, an empty string comes back and *status is not written, so a caller's preset
  // -1 remains and fails its check.
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr)
    return out;
  char buffer[4096];
  std::size_t n;
  // All output is drained before pclose, so the child cannot block on a full pipe while pclose
  // waits for it.
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    out.append(buffer, n);
  int result = pclose(pipe);
  // A child that did not exit normally, for example one killed by a signal, reports -1.
  if (status)
    *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return out;
}

std::string ReadText(CDatabase& table, const char* field) {
  // Preset so that a Read which writes nothing yields "#", which differs from the empty string a
  // blank field gives.
  char text[64] = "#";
  EXPECT_EQ(table.Read(field, text), 1) << field;
  return text;
}

TEST(DbfInterop, ShapelibTablesReadByCDatabase) {
  ScratchPath path("shapelib");
  // ScratchPath names end in ".dbf", so dropping four characters turns "zt_shapelib_123.dbf" into
  // "zt_shapelib_123", the name dbfcreate is given.
  const std::string stem = path.str().substr(0, path.str().size() - 4);
  // NAME is 12 characters, AMOUNT is numeric with width 8 and 2 decimals, and COUNT is numeric
  // with width 6 and no decimals.
  ASSERT_EQ(Shell("dbfcreate " + stem + " -s NAME 12 -n AMOUNT 8 2 -n COUNT 6 0"), 0);
  ASSERT_EQ(Shell("dbfadd " + path.str() + " 'Door  one' 3.5 42"), 0);
  // The second record gets an empty value in every field.
  ASSERT_EQ(Shell("dbfadd " + path.str() + " '' '' ''"), 0);
  ASSERT_EQ(Shell("dbfadd " + path.str() + " '  lead' -1.25 -7"), 0);
  BoxRecorder boxes;
  ProbedDatabase table;
  ASSERT_EQ(table.Open(path.c_str()), 1);
  EXPECT_EQ(table.RecCount(), 3u);
  EXPECT_EQ(table.FieldCount(), 3u);
  EXPECT_STREQ(table.Fieldname(2), "AMOUNT");
  // The field is stored as "NAME", so this lookup by "name" passes only if CDatabase matches field
  // names without regard to case.
  EXPECT_EQ(table.FieldLength("name"), 12u);
  struct {
    const char* name;
    const char* amount;
    const char* count;
    int integer;
  } rows[] = {{"Door  one", "    3.50", "    42", 42},
              {"", "********", "******", 0}, // shapelib writes empty numbers as stars
              {"  lead", "   -1.25", "    -7", -7}};
  // Records are numbered from 1.
  for (unsigned r = 0; r < 3; ++r) {
    table.Go(r + 1);
    EXPECT_EQ(ReadText(table, "NAME"), rows[r].name);
    EXPECT_EQ(ReadText(table, "AMOUNT"), rows[r].amount);
    EXPECT_EQ(ReadText(table, "COUNT"), rows[r].count);
    // 99 reveals a Read that leaves the value alone; the starred second record must read as 0.
    int value = 99;
    EXPECT_EQ(table.Read("COUNT", &value), 1);
    EXPECT_EQ(value, rows[r].integer);
  }
  table.Top();
  // Find is expected to return 3, the number of the record whose COUNT is -7.
  EXPECT_EQ(table.Find("COUNT", -7), 3u);
  table.Close();
  EXPECT_TRUE(boxes.Take().empty());
}

// A table made and filled by CDatabase: Create, Append, Replace (both forms), Delete, Pack.
void MakeOurTable(const char* path) {
  // The entry with a null name ends the field list.
  const FIELD4INFO fields[] = {{"NAME", 'C', 12, 0}, {"AMOUNT", 'N', 8, 2}, {"COUNT", 'N', 6, 0},
                               {"DAY", 'D', 8, 0},   {"OK", 'L', 1, 0},     {nullptr, 0, 0, 0}};
  CDatabase table;
  ASSERT_EQ(table.Create(path, fields), 1);
  struct {
    const char* name;
    const char* amount;
    int count;
    const char* day;
    const char* ok;
  } rows[] = {{"Alpha", "3.5", 42, "20240229", "T"},
              {"gone", "1", 1, "20000101", "F"},
              {"Tab\there", "-1.25", -7, "19991231", "F"},
              {"Back\\slash", "0", 0, "", ""},
              {"deleted", "2", 2, "20010101", "T"}};
  // Each row is appended blank and then filled field by field; COUNT uses the int form of Replace,
  // the others the text form.
  for (const auto& row : rows) {
    ASSERT_EQ(table.Append(), 1);
    table.Replace("NAME", row.name);
    table.Replace("AMOUNT", row.amount);
    table.Replace("COUNT", row.count);
    table.Replace("DAY", row.day);
    table.Replace("OK", row.ok);
  }
  // Packing drops "gone", so the later rows move up one place: "Tab\there" becomes record 2 and
  // "deleted" becomes record 4.
  table.Go(2);
  table.Delete();
  table.Pack();
  // Record 4 is only marked and is not packed, so every reader below sees four records, one of
  // them deleted.
  table.Go(4);
  table.Delete(); // stays in the table, marked
  table.Close();
}

TEST(DbfInterop, OurTablesDumpedByDbfdump) {
  ScratchPath path("ours_dbfdump");
  MakeOurTable(path.c_str());
  int status = -1;
  const std::string dump = Capture("dbfdump " + path.str(), &status);
  EXPECT_EQ(status, 0);
  // dbfdump shows neither dates nor logicals, and marks deleted records.
  EXPECT_EQ(dump, "NAME           AMOUNT  COUNT      DAY OK \n"
                  "Alpha            3.50     42    \n"
                  "Tab\there        -1.25     -7    \n"
                  "Back\\slash       0.00      0    \n"
                  "deleted          2.00      2    (DELETED)\n");
}

TEST(DbfInterop, OurTablesReadByPythonDbfread) {
  ScratchPath path("ours_dbfread");
  MakeOurTable(path.c_str());
  int status = -1;
  const std::string out =
      Capture("/usr/bin/python3 -c \"import dbfread, sys\n"
              "t = dbfread.DBF(sys.argv[1], encoding='latin1')\n"
              "print(t.dbversion, len(t.records), len(t.deleted), [f.name for f in t.fields])\n"
              "for r in list(t.records) + list(t.deleted): print(repr(list(r.values())))\" " +
                  path.str(),
              &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "FoxBASE+/Dbase III plus, no memory 3 1 ['NAME', 'AMOUNT', 'COUNT', 'DAY', 'OK']\n"
                 "['Alpha', 3.5, 42, datetime.date(2024, 2, 29), True]\n"
                 "['Tab\\there', -1.25, -7, datetime.date(1999, 12, 31), False]\n"
                 "['Back\\\\slash', 0.0, 0, None, None]\n"
                 "['deleted', 2.0, 2, datetime.date(2001, 1, 1), True]\n");
}

TEST(DbfInterop, DbfcatPrintsEveryRecordEscaped) {
  ScratchPath path("ours_dbfcat");
  MakeOurTable(path.c_str());
  int status = -1;
  // With --header, dbfcat prints the version, the record count and one line per field; each record
  // then starts with "*" when deleted, and tabs and backslashes are escaped.
  const std::string out = Capture(std::string(DBFCAT) + " --header " + path.str(), &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "version\t0x03\nrecords\t4\n"
                 "field\tNAME\tC\t12\nfield\tAMOUNT\tN\t8\nfield\tCOUNT\tN\t6\n"
                 "field\tDAY\tD\t8\nfield\tOK\tL\t1\n"
                 "\tAlpha\t    3.50\t    42\t20240229\tT\n"
                 "\tTab\\there\t   -1.25\t    -7\t19991231\tF\n"
                 "\tBack\\\\slash\t    0.00\t     0\t\t\n"
                 "*\tdeleted\t    2.00\t     2\t20010101\tT\n");
}

TEST(DbfInterop, DbfcatFailsWithTheReason) {
  ScratchPath path("not_a_table");
  WriteBytes(path.str(), "this is plain text, not a table at all");
  int status = -1;
  const std::string out =
      Capture(std::string(DBFCAT) + " " + path.str() + " 2>&1 >/dev/null", &status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(out, "dbfcat: " + path.str() + ": not a dBASE table (unknown version byte)\n");
  // A file that does not exist must also exit with 1; its message is discarded.
  Capture(std::string(DBFCAT) + " zt_missing.dbf 2>/dev/null", &status);
  EXPECT_EQ(status, 1);
}

} // namespace
