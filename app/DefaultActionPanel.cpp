// DefaultActionPanel.cpp - the default-action panel: lay-out per plan kind and start kind.
#include "app/CSchedulerDlg.h"

void CSchedulerDlg::ShowDefaultActionPanel(const std::string&) {
  // The lay-out per plan kind and start kind comes with the panel's own work.
}
