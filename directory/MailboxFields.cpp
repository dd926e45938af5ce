// MailboxFields.cpp - where each field T01..T99 of the mailbox table goes in a MailboxRecord.
#include "directory/MailboxFields.h"

#include <cstddef>

// An integer member gets size 0, which is what marks it as an int32 rather than text; offsetof
// gives the member's byte position, so the member is found at the record's address plus that
// offset.
#define ZT_INT(field, member)                                                                      \
  { field, offsetof(MailboxRecord, member), 0 }
// The size comes from the member's own array, so it counts the terminator: phone is char[50], so
// T31 gets size 50 and holds at most 49 characters.
#define ZT_TEXT(field, member)                                                                     \
  { field, offsetof(MailboxRecord, member), sizeof(MailboxRecord::member) }

// Entry i describes field T(i + 1), in field order: T01 to T30 are integers, T31 to T58 texts, T59
// to T99 integers again. The array has kMailboxFieldCount (99) elements, so an extra initializer
// fails to compile. A missing one would leave a trailing element zeroed, with a null name.
const MailboxField kMailboxFields[kMailboxFieldCount] = {
    ZT_INT("T01", index),        ZT_INT("T02", status),       ZT_INT("T03", year),
    ZT_INT("T04", day),          ZT_INT("T05", hour),         ZT_INT("T06", min),
    ZT_INT("T07", used_year),    ZT_INT("T08", used_day),     ZT_INT("T09", pwd),
    ZT_INT("T10", n_mbx),        ZT_INT("T11", mbx_ch_f),     ZT_INT("T12", mbx_ch_r),
    ZT_INT("T13", p_mbx_f),      ZT_INT("T14", p_mbx_r),      ZT_INT("T15", type_alt),
    ZT_INT("T16", type_tag),     ZT_INT("T17", type_ogm),     ZT_INT("T18", p_ogm1),
    ZT_INT("T19", p_ogm2),       ZT_INT("T20", n_msg),        ZT_INT("T21", type_msg),
    ZT_INT("T22", msg_ch_f),     ZT_INT("T23", msg_ch_r),     ZT_INT("T24", p_msg_f),
    ZT_INT("T25", p_msg_r),      ZT_INT("T26", type_answr),   ZT_INT("T27", type_phone),
    ZT_INT("T28", p_ogm3),       ZT_INT("T29", type_pager),   ZT_INT("T30", p_ogm4),
    ZT_TEXT("T31", phone),       ZT_TEXT("T32", pager),       ZT_TEXT("T33", text_opt1),
    ZT_TEXT("T34", string65_4),  ZT_TEXT("T35", string65_5),  ZT_TEXT("T36", string65_6),
    ZT_TEXT("T37", string65_7),  ZT_TEXT("T38", string65_8),  ZT_TEXT("T39", string65_9),
    ZT_TEXT("T40", string65_10), ZT_TEXT("T41", string100_1), ZT_TEXT("T42", string100_2),
    ZT_TEXT("T43", string100_3), ZT_TEXT("T44", string100_4), ZT_TEXT("T45", string30_1),
    ZT_TEXT("T46", string30_2),  ZT_TEXT("T47", string30_3),  ZT_TEXT("T48", string30_4),
    ZT_TEXT("T49", string30_5),  ZT_TEXT("T50", string30_6),  ZT_TEXT("T51", string30_7),
    ZT_TEXT("T52", string30_8),  ZT_TEXT("T53", string30_9),  ZT_TEXT("T54", string22_1),
    ZT_TEXT("T55", string22_2),  ZT_TEXT("T56", string22_3),  ZT_TEXT("T57", string22_4),
    ZT_TEXT("T58", string22_5),  ZT_INT("T59", num10_1),      ZT_INT("T60", num10_2),
    ZT_INT("T61", num10_3),      ZT_INT("T62", num10_4),      ZT_INT("T63", num10_5),
    ZT_INT("T64", num10_6),      ZT_INT("T65", num6_1),       ZT_INT("T66", num6_2),
    ZT_INT("T67", num6_3),       ZT_INT("T68", num6_4),       ZT_INT("T69", num4_1),
    ZT_INT("T70", num4_2),       ZT_INT("T71", num4_3),       ZT_INT("T72", num4_4),
    ZT_INT("T73", num4_5),       ZT_INT("T74", num4_6),       ZT_INT("T75", num4_7),
    ZT_INT("T76", num4_8),       ZT_INT("T77", num4_9),       ZT_INT("T78", num4_10),
    ZT_INT("T79", num2_1),       ZT_INT("T80", num2_2),       ZT_INT("T81", num2_3),
    ZT_INT("T82", num2_4),       ZT_INT("T83", num2_5),       ZT_INT("T84", num1_1),
    ZT_INT("T85", num1_2),       ZT_INT("T86", num1_3),       ZT_INT("T87", num1_4),
    ZT_INT("T88", num1_5),       ZT_INT("T89", num1_6),       ZT_INT("T90", num1_7),
    ZT_INT("T91", num1_8),       ZT_INT("T92", num1_9),       ZT_INT("T93", num1_10),
    ZT_INT("T94", num1_11),      ZT_INT("T95", num1_12),      ZT_INT("T96", num1_13),
    ZT_INT("T97", num1_14),      ZT_INT("T98", num1_15),      ZT_INT("T99", num1_16),
};

#undef ZT_INT
#undef ZT_TEXT
