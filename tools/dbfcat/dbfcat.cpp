// dbfcat.cpp - prints a dBASE table through CDatabase, one line per record in file order:
// the deletion mark ('*' or nothing), then each field's text as Read gives it, all separated
// by tabs. --header first prints the version byte, the record count and the fields.
#include "dbf/Context.h"
#include "dbf/Table.h"
#include "lib/CDatabase.h"
#include "platform/File.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// The table class with the two things a dump needs beyond reading by name: the raw table for
// the header and deletion marks, and reading a field by position (names may repeat).
class DumpedTable : public CDatabase {
public:
  zt::dbf::Table* table() const { return m_table; }
  unsigned Fields() const { return m_fieldCount; }
  const FieldAddr& Entry(unsigned i) const { return m_fields[i]; }
};

void PutEscaped(const char* text, std::string* line) {
  for (; *text; ++text) {
    switch (*text) {
    case '\t':
      *line += "\\t";
      break;
    case '\n':
      *line += "\\n";
      break;
    case '\r':
      *line += "\\r";
      break;
    case '\\':
      *line += "\\\\";
      break;
    default:
      *line += *text;
    }
  }
}

void Write(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
}

int Usage() {
  std::fprintf(stderr, "usage: dbfcat [--header] TABLE\n");
  return 2;
}

} // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
  _setmode(_fileno(stdout), _O_BINARY); // bytes as stored, line feeds only
#endif
  bool header = false;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--header") == 0 && !header)
      header = true;
    else if (path == nullptr)
      path = argv[i];
    else
      return Usage();
  }
  if (path == nullptr)
    return Usage();

  DumpedTable table;
  if (!table.Open(path)) {
    const zt::dbf::Context* context = DatabaseLibraryContext();
    zt::dbf::Failure failure = zt::dbf::LastFailure(context);
    std::string reason = zt::dbf::FailureText(failure);
    if (failure == zt::dbf::Failure::System)
      reason = zt::ErrorText(zt::dbf::LastSystemError(context));
    std::fprintf(stderr, "dbfcat: %s: %s\n", path, reason.c_str());
    return 1;
  }
  const unsigned count = table.RecCount();
  if (header) {
    char line[64];
    std::snprintf(line, sizeof line, "version\t0x%02X\nrecords\t%u\n",
                  static_cast<unsigned>(zt::dbf::TableVersion(table.table())), count);
    Write(line);
    for (unsigned i = 0; i < table.Fields(); ++i) {
      std::string text = "field\t";
      PutEscaped(table.Fieldname(i + 1), &text);
      std::snprintf(line, sizeof line, "\t%c\t%u\n", zt::dbf::FieldType(table.Entry(i).field),
                    static_cast<unsigned>(table.Entry(i).length));
      Write(text + line);
    }
  }
  std::string line;
  for (unsigned r = 1; r <= count; ++r) {
    table.Go(r);
    line = zt::dbf::IsDeleted(table.table()) ? "*" : "";
    for (unsigned i = 0; i < table.Fields(); ++i) {
      const FieldAddr& entry = table.Entry(i);
      // What Read gives for this field: its text with the trailing blanks removed.
      zt::dbf::CopyTrimmedText(entry.field, entry.buffer, entry.length + 1);
      line += '\t';
      PutEscaped(entry.buffer, &line);
    }
    line += '\n';
    Write(line);
  }
  table.Close();
  return std::fflush(stdout) == 0 ? 0 : 1;
}
