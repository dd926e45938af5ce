// MailboxRecord.h - one record of the mailbox table (vm001.dbf) in memory: member k holds
// field "T" k (two digits), T01 to T99. The scheduler uses only `status` and `text_opt1`.
#pragma once

#include <cstdint>

struct MailboxRecord {
  std::int32_t index;      // T01
  std::int32_t status;     // T02
  std::int32_t year;       // T03
  std::int32_t day;        // T04
  std::int32_t hour;       // T05
  std::int32_t min;        // T06
  std::int32_t used_year;  // T07
  std::int32_t used_day;   // T08
  std::int32_t pwd;        // T09
  std::int32_t n_mbx;      // T10
  std::int32_t mbx_ch_f;   // T11
  std::int32_t mbx_ch_r;   // T12
  std::int32_t p_mbx_f;    // T13
  std::int32_t p_mbx_r;    // T14
  std::int32_t type_alt;   // T15
  std::int32_t type_tag;   // T16
  std::int32_t type_ogm;   // T17
  std::int32_t p_ogm1;     // T18
  std::int32_t p_ogm2;     // T19
  std::int32_t n_msg;      // T20
  std::int32_t type_msg;   // T21
  std::int32_t msg_ch_f;   // T22
  std::int32_t msg_ch_r;   // T23
  std::int32_t p_msg_f;    // T24
  std::int32_t p_msg_r;    // T25
  std::int32_t type_answr; // T26
  std::int32_t type_phone; // T27
  std::int32_t p_ogm3;     // T28
  std::int32_t type_pager; // T29
  std::int32_t p_ogm4;     // T30
  char phone[50];          // T31
  char pager[50];          // T32
  char text_opt1[50];      // T33
  char string65_4[65];     // T34
  char string65_5[65];     // T35
  char string65_6[65];     // T36
  char string65_7[65];     // T37
  char string65_8[65];     // T38
  char string65_9[65];     // T39
  char string65_10[65];    // T40
  char string100_1[100];   // T41
  char string100_2[100];   // T42
  char string100_3[100];   // T43
  char string100_4[100];   // T44
  char string30_1[30];     // T45
  char string30_2[30];     // T46
  char string30_3[30];     // T47
  char string30_4[30];     // T48
  char string30_5[30];     // T49
  char string30_6[30];     // T50
  char string30_7[30];     // T51
  char string30_8[30];     // T52
  char string30_9[30];     // T53
  char string22_1[22];     // T54
  char string22_2[22];     // T55
  char string22_3[22];     // T56
  char string22_4[22];     // T57
  char string22_5[22];     // T58
  std::int32_t num10_1;    // T59
  std::int32_t num10_2;    // T60
  std::int32_t num10_3;    // T61
  std::int32_t num10_4;    // T62
  std::int32_t num10_5;    // T63
  std::int32_t num10_6;    // T64
  std::int32_t num6_1;     // T65
  std::int32_t num6_2;     // T66
  std::int32_t num6_3;     // T67
  std::int32_t num6_4;     // T68
  std::int32_t num4_1;     // T69
  std::int32_t num4_2;     // T70
  std::int32_t num4_3;     // T71
  std::int32_t num4_4;     // T72
  std::int32_t num4_5;     // T73
  std::int32_t num4_6;     // T74
  std::int32_t num4_7;     // T75
  std::int32_t num4_8;     // T76
  std::int32_t num4_9;     // T77
  std::int32_t num4_10;    // T78
  std::int32_t num2_1;     // T79
  std::int32_t num2_2;     // T80
  std::int32_t num2_3;     // T81
  std::int32_t num2_4;     // T82
  std::int32_t num2_5;     // T83
  std::int32_t num1_1;     // T84
  std::int32_t num1_2;     // T85
  std::int32_t num1_3;     // T86
  std::int32_t num1_4;     // T87
  std::int32_t num1_5;     // T88
  std::int32_t num1_6;     // T89
  std::int32_t num1_7;     // T90
  std::int32_t num1_8;     // T91
  std::int32_t num1_9;     // T92
  std::int32_t num1_10;    // T93
  std::int32_t num1_11;    // T94
  std::int32_t num1_12;    // T95
  std::int32_t num1_13;    // T96
  std::int32_t num1_14;    // T97
  std::int32_t num1_15;    // T98
  std::int32_t num1_16;    // T99
};

// The mailbox status that marks an alarm key.
constexpr std::int32_t kAlarmKeyStatus = 91;
