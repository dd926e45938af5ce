// ProgramBoxes.cpp - captions and the reporters of the toolkit and the table layer.
#include "app/ProgramBoxes.h"

#include "app/SchedulerValues.h"
#include "lib/DatabaseErrors.h"
#include "resources/resource.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Text.h"

namespace {

// A table that fails is reported like every other warning of the program, in its language.
void ReportDatabaseError(const char* text) {
  ShowWarning(text, errorCaption);
}

} // namespace

void LoadCaptions() {
  errorCaption = LoadText(IDS_ERROR_CAPTION);
  confirmCaption = LoadText(IDS_CONFIRM_CAPTION);
}

void SetUpProgramBoxes() {
  LoadCaptions();
  SetIntegerMessage(IDS_ENTER_INTEGER, IDS_ERROR_CAPTION);
  SetDatabaseErrorReporter(ReportDatabaseError);
}
