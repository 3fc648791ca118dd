// Feeds arbitrary bytes to the whole pipeline as a pupil's program would go
// through it: the bytes up to the first NUL are the program file, the rest
// the lines typed for ΔΙΑΒΑΣΕ. The program is checked; one that passes gets
// its flowchart drawn and is run for a bounded number of ticks, once with
// the quick evaluation of integers and truth values and once with the
// semantic actions alone: the two runs must leave the same console, error
// and its mark, variables with their histories, and trace.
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

// What a user sees of a run, apart from the console and the tables: the
// place of the error mark.
class Marks : public FrontEnd {
 public:
  void errorMarked(const ErrorMark& m) override
  {
    marks += std::to_string(m.line) + ':' + std::to_string(m.column) + ' ';
  }
  std::string marks;
};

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
  std::string seen[2];
  for (const bool quick : {true, false}) {
    Marks marks;
    Session s;
    s.ui = &marks;
    s.parse.quickEvaluation = quick;
    s.code = SplitLines(file.text);
    if (!Elegxos_Action(s)) return 0;
    if (quick && flowchart::WriteSvg(flowchart::BuildFlowchart(s).diagram).empty()) __builtin_trap();
    run(s, input);
    std::string& out = seen[quick ? 0 : 1];
    out = s.console.text + '|' + s.error.message + s.error.detail + s.error.hint + '|' + marks.marks;
    for (const StoreRow& r : s.symtable2)
      out += r.Name + '=' + r.Value.text() + ':' + r.Type + '{' + Text(r.History.text()) + '}';
    for (size_t i = 0; i < s.trace.size(); ++i) {
      const TptSym rec = s.trace[i];
      out +=
          std::to_string(rec.line) + rec.moduleName + rec.name + '=' + rec.value + (rec.binding ? "*" : "");
    }
  }
  if (seen[0] != seen[1]) __builtin_trap();
  return 0;
}
