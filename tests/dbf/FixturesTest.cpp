// FixturesTest.cpp - real tables from unrelated projects each open and read as their format
// says, or fail cleanly.
#include "TableTestSupport.h"

#include "dbf/Context.h"
#include "dbf/Table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::BoxRecorder;
using testsupport::ProbedDatabase;
using zt::dbf::Failure;

// The expected outcome of opening one fixture file. version is compared with TableVersion.
// records, fields and deleted are the counts the table must report.
struct FixtureCase {
  const char* file;
  Failure failure; // None: it opens
  unsigned version;
  unsigned records;
  unsigned fields;
  unsigned deleted;
  // The field name is given in whatever ASCII case the entry uses, since name lookup folds ASCII
  // letters. A null name skips the first-record read.
  const char* field; // a field of the first record and its text as Read gives it
  const char* text;
};

// Failing files carry only their Failure, with zero counts. Opening files give the header version,
// the record and field counts, the number of records marked deleted, and optionally one field's
// text in the first record. Numeric text keeps its leading blanks as stored, while character text
// arrives with its trailing blanks removed.
const FixtureCase kFixtures[] = {
    {"deb_epic4_clones_not_a_dbf.dbf", Failure::HeaderSize, 0, 0, 0, 0, nullptr, nullptr},
    {"deb_lazarus_SalesCustomer_level7.dbf", Failure::Unsupported, 0, 0, 0, 0, nullptr, nullptr},
    {"deb_mimetype_bad_1byte.dbf", Failure::TooShort, 0, 0, 0, 0, nullptr, nullptr},
    {"gh_infused_dbase_02.dbf", Failure::Unsupported, 0, 0, 0, 0, nullptr, nullptr},
    {"gh_infused_dbase_8c.dbf", Failure::Unsupported, 0, 0, 0, 0, nullptr, nullptr},
    {"npm_parsedbf_empty_ver0d.dbf", Failure::NotATable, 0, 0, 0, 0, nullptr, nullptr},
    {"deb_lazarus_countries.dbf", Failure::None, 0x03, 15, 2, 0, "countryid", "        1"},
    {"deb_libpysal_burkitt_date.dbf", Failure::None, 0x03, 188, 6, 0, "ID", "  1.00"},
    {"deb_libpysal_eberly_logical.dbf", Failure::None, 0x03, 29, 3, 0, "FNODE",
     "                   1"},
    {"deb_maptools_co37_ldid1b.dbf", Failure::None, 0x03, 104, 7, 0, "AREA", "1.111049E-01"},
    {"deb_sf_storms_zero_fields.dbf", Failure::None, 0x03, 71, 0, 0, nullptr, nullptr},
    {"gh_infused_cp1251.dbf", Failure::None, 0x30, 4, 2, 0, "RN", "   1"},
    // The field name Point_ID appears twice: reading by name gives the first of them.
    {"gh_infused_dbase_03.dbf", Failure::None, 0x03, 14, 31, 0, "point_id", "0507121"},
    {"gh_infused_dbase_03_cyrillic.dbf", Failure::None, 0x03, 2, 2, 0, nullptr, nullptr},
    {"gh_infused_dbase_30.dbf", Failure::None, 0x30, 34, 145, 0, "ACCESSNO", "1999.1"},
    {"gh_infused_dbase_31.dbf", Failure::None, 0x31, 77, 11, 0, "PRODUCTID", "1"},
    {"gh_infused_dbase_32.dbf", Failure::None, 0x32, 1, 2, 0, "NAME", "Bad Meets Evil"},
    {"gh_infused_dbase_83.dbf", Failure::None, 0x83, 67, 15, 0, "ID", "                 87"},
    {"gh_infused_dbase_8b.dbf", Failure::None, 0x8B, 10, 6, 0, "character", "One"},
    {"gh_infused_dbase_f5.dbf", Failure::None, 0xF5, 975, 59, 0, "NF", "    1"},
    {"gh_infused_mazovia.dbf", Failure::None, 0x30, 2, 2, 0, nullptr, nullptr},
    {"gh_infused_polygon_zero_fields.dbf", Failure::None, 0x03, 1, 0, 0, nullptr, nullptr},
    {"gh_yortus_not_latin1_deleted.dbf", Failure::None, 0x03, 2, 10, 1, nullptr, nullptr},
    {"gh_yortus_vfp9_30_deleted.dbf", Failure::None, 0x30, 3, 6, 1, "FIELD1", "carlos manuel"},
    {"gh_yortus_vfp_currency.dbf", Failure::None, 0x30, 2, 11, 0, "HCODE", "43659"},
    {"npm_dbfstream_test.dbf", Failure::None, 0x03, 5, 3, 0, "NAME", "Peter"},
    {"npm_node-dbf_bayarea_zipcodes.dbf", Failure::None, 0x03, 187, 5, 0, "ZIP", "94558"},
    {"npm_parsedbf_watershed_special.dbf", Failure::None, 0x03, 33, 5, 0, "DWM_NAME",
     "BUZZARDS BAY"},
    {"src_dbfread_memotest_vfp.dbf", Failure::None, 0x30, 3, 3, 1, "NAME", "Alice"},
    {"src_dbfread_people_deleted.dbf", Failure::None, 0x03, 3, 2, 1, "NAME", "Alice"},
    {"gh_yortus_PYACFL_30of45deleted.DBF", Failure::None, 0x03, 45, 20, 30, "AFACCD", "04"},
    {"gh_yortus_WSPMST_6802rec.DBF", Failure::None, 0x03, 6802, 32, 5, "PROCODE", "AO-81254M7"},
};

TEST(DbfFixtures, EachOpensAndReadsOrFailsCleanly) {
  // One recorder spans every fixture, and the final check expects no message box at all. Neither
  // failed opens nor any of the reads may report through a box.
  BoxRecorder boxes;
  for (const FixtureCase& c : kFixtures) {
    const std::string path = std::string("fixtures/") + c.file;
    ProbedDatabase table;
    const int opened = table.Open(path.c_str());
    // The failure is read from the library context right after Open, before anything else can
    // replace it. On a mismatch its text is printed.
    const Failure failure = zt::dbf::LastFailure(DatabaseLibraryContext());
    EXPECT_EQ(failure, c.failure) << c.file << ": " << zt::dbf::FailureText(failure);
    if (c.failure != Failure::None) {
      // A refused open must return 0 and leave no table behind.
      EXPECT_EQ(opened, 0) << c.file;
      EXPECT_EQ(table.Table(), nullptr) << c.file;
      continue;
    }
    ASSERT_EQ(opened, 1) << c.file;
    EXPECT_EQ(zt::dbf::TableVersion(table.Table()), c.version) << c.file;
    EXPECT_EQ(table.RecCount(), c.records) << c.file;
    EXPECT_EQ(table.FieldCount(), c.fields) << c.file;
    if (c.field != nullptr) {
      // FieldLength + 1 leaves room for the NUL. The '#' fill exposes a missing terminator in the
      // STREQ.
      std::string text(table.FieldLength(c.field) + 1, '#');
      EXPECT_EQ(table.Read(c.field, &text[0]), 1) << c.file;
      EXPECT_STREQ(text.c_str(), c.text) << c.file;
    }
    // Every field of every record reads within its width; the deleted ones are counted.
    unsigned deleted = 0;
    // Records are numbered from 1. Deleted records are still reached by Go and counted through
    // IsDeleted, so the sum must equal the fixture's deleted count.
    for (unsigned r = 1; r <= c.records; ++r) {
      table.Go(r);
      ASSERT_EQ(table.RecNo(), r) << c.file;
      deleted += zt::dbf::IsDeleted(table.Table()) ? 1 : 0;
      for (unsigned f = 1; f <= table.FieldCount(); ++f) {
        const FieldAddr& entry = table.Fields()[f - 1];
        // The buffer is zero-filled at length + 1. The last byte must still be NUL afterwards, so
        // CopyFieldText stayed within the field's width.
        std::string text(entry.length + 1, '\0');
        zt::dbf::CopyFieldText(entry.field, &text[0], text.size());
        EXPECT_EQ(text.back(), '\0') << c.file;
      }
    }
    EXPECT_EQ(deleted, c.deleted) << c.file;
    table.Close();
  }
  EXPECT_TRUE(boxes.Take().empty());
}

} // namespace
