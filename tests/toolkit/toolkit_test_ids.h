// toolkit_test_ids.h - ids of the test-only string table and dialog layouts.
#pragma once

#include "resources/resource.h"

// The integer message and its caption, handed to the toolkit as the program does; the ids are
// the program's, so that its language libraries serve the language tests too.
#define IDS_TEST_ERROR IDS_ERROR_CAPTION
#define IDS_TEST_INTEGER IDS_ENTER_INTEGER
#define IDS_TEST_TWO_LINES 200
#define IDS_TEST_QUOTED 201
#define IDS_TEST_TWICE 202
#define IDS_TEST_LONG 203
#define IDS_TEST_LANGUAGE 204

#define IDD_TEST_EXCHANGE 300
#define IDD_TEST_INNER 301
#define IDD_TEST_BUILTIN_ONLY 302

#define IDC_TEXT 1001
#define IDC_NUMBER 1002
#define IDC_LIST_COMBO 1003
#define IDC_EDIT_COMBO 1004
#define IDC_RADIO_A 1010
#define IDC_RADIO_C 1011
#define IDC_RADIO_B 1012
#define IDC_CHECK 1020
#define IDC_AFTER 1030
#define IDC_OPEN_INNER 1040
