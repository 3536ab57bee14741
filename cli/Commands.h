#pragma once
// The batch tool's commands; each lives in its own source file.

#include <string>
#include <vector>

namespace qem::cli {

// Exit status of the batch tool.
enum Exit : int { kDone = 0, kUsage = 1, kFileError = 2, kReportRefused = 3 };

using Args = std::vector<std::string>;  // the command's own arguments (after its name)

int RunShow(const Args& args);
int RunCalc(const Args& args);
int RunReport(const Args& args);
int RunTrace(const Args& args);
int RunDiagram(const Args& args);
int RunExport(const Args& args);

}  // namespace qem::cli
