// Field4Info.h - FIELD4INFO, one field of a table to create (CDatabase::Create).
#pragma once

// An array of these ends with an entry whose name is null. Types: 'C' character (width 1..254),
// 'N' and 'F' numeric (width 1..20, decimals at most width - 2), 'D' date, 'L' logical and
// 'M' memo reference (their widths are fixed at 8, 1 and 10; the given width is ignored).
// Names have 1..10 characters and must differ from each other regardless of letter case.
struct FIELD4INFO {
  const char* name;
  char type;
  unsigned short width;
  unsigned short decimals;
};
