// RewriteCommand.cpp - `ztplan rewrite`: reads plans and writes them back as the editor does,
// all or none.
#include "plan/PlanWriter.h"
#include "ztplan/Commands.h"
#include "ztplan/ToolOptions.h"

namespace {

const char* const kHelp =
    "Usage: ztplan rewrite PLAN...\n"
    "Reads each plan and writes it back exactly as the editor writes it after a change\n"
    "(comments in lower case, the default line first, entries in the editor's line forms,\n"
    "alarm actions as their numbers). A plan the editor would keep read-only (more entries or\n"
    "comments than it holds, lines it would not write back as they stand) is refused with\n"
    "the editor's reasons; then no plan is written. Each plan is replaced as a whole.\n"
    "Exit status: 0 written (or already as written), 2 a plan refused, unreadable or not\n"
    "written.\n";

int RunRewrite(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments arguments;
  ToolReadOptions options;
  // rewrite accepts no options beyond the common ones.
  if (!ParseToolArguments("rewrite", args, {}, arguments, options, err))
    return kExitFailure;
  if (arguments.Operands().empty()) {
    err << "ztplan rewrite: no plan given; ztplan rewrite --help\n";
    return kExitFailure;
  }
  // Every plan is read and judged before the first is written.
  std::vector<ToolPlan> plans(arguments.Operands().size());
  bool refused = false;
  // The loop goes on after a failure, so one run reports the load errors and read-only reasons of
  // every plan.
  for (std::size_t i = 0; i < plans.size(); ++i) {
    const std::string& path = arguments.Operands()[i];
    std::string error;
    if (!LoadToolPlan(path, options, plans[i], error)) {
      err << path << ": " << error << "\n";
      refused = true;
      continue;
    }
    // Any single read-only reason refuses the plan, just as the editor would keep it read-only.
    std::vector<ExcessFinding> excess = ExcessFindings(plans[i], options);
    if (excess.empty())
      continue;
    err << path << ": not rewritten: the editor keeps this plan read-only:\n";
    for (const ExcessFinding& finding : excess)
      err << "  line " << finding.line << ": " << ReasonText(options.language, finding.reasonId)
          << "\n";
    refused = true;
  }
  // If any plan was refused, no plan is written at all.
  if (refused) {
    err << "ztplan rewrite: nothing written\n";
    return kExitFailure;
  }
  PlanTexts texts = ToolPlanTexts(options.language);
  int status = kExitOk;
  for (ToolPlan& plan : plans) {
    std::string text = FormatPlan(*plan.model, texts);
    // When the formatted text equals the file's text, the file is not touched.
    if (text == plan.text) {
      out << plan.path << ": unchanged\n";
      continue;
    }
    // Write failures do not stop the loop. Plans after a failed one are still written, so "none"
    // holds only for refusals found before writing.
    PlanWriteResult result = ReplacePlanText(plan.path.c_str(), text);
    if (result.Ok()) {
      out << plan.path << ": rewritten\n";
    } else {
      err << plan.path << ": not written, the file stays as it was: " << WriteFailureText(result)
          << "\n";
      status = kExitFailure;
    }
  }
  return status;
}

} // namespace

const Command kRewriteCommand = {"rewrite", "writes plans back as the editor writes them", kHelp,
                                 RunRewrite};
