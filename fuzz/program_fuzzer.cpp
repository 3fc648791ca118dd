// Feeds arbitrary bytes to the whole pipeline as a pupil's program would go
// through it: the bytes up to the first NUL are the program file, the rest
// the lines typed for ΔΙΑΒΑΣΕ. The program is checked; one that passes gets
// its flowchart drawn and is run for a bounded number of ticks.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checker/check_command.h"
#include "core/program_file.h"
#include "flowchart/flowchart.h"
#include "flowchart/svg_writer.h"
#include "interp/input.h"
#include "interp/run_control.h"

namespace {

using namespace kyps;

constexpr int kMaxTicks = 3000;

// The next line of the typed input; nothing when it has ended.
bool nextLine(std::string_view& input, std::string_view& line)
{
  if (input.empty()) return false;
  const size_t end = input.find('\n');
  line = input.substr(0, end);
  input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
  return true;
}

void run(Session& s, std::string_view input)
{
  Ektelesi_Action(s);
  for (int ticks = 0; s.run.ExecActive && ticks < kMaxTicks; ++ticks) {
    if (s.console.WaitingForInput) {
      std::string_view line;
      if (!nextLine(input, line)) break;
      ConfirmInput(s, line);
    } else if (s.run.TimerOn) {
      ExecTimerTimer(s);
    } else {
      break;
    }
  }
  if (s.run.ExecActive) Termatismos_Action(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const size_t nul = bytes.find('\0');
  const ProgramFile file = DecodeProgramBytes(bytes.substr(0, nul));
  if (file.problem != FileProblem::None) return 0;
  const std::string_view input = nul == std::string_view::npos ? std::string_view{} : bytes.substr(nul + 1);
  FrontEnd quiet;
  Session s;
  s.ui = &quiet;
  s.code = SplitLines(file.text);
  if (!Elegxos_Action(s)) return 0;
  const std::string svg = flowchart::WriteSvg(flowchart::BuildFlowchart(s).diagram);
  if (svg.empty()) __builtin_trap();
  run(s, input);
  return 0;
}
