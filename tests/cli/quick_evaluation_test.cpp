// Integer and truth-value expressions of a run are computed natively. Every
// golden program, every example and a generated corpus run with that and
// with the semantic actions alone, and must give the same in all a user
// sees: the console, the messages with their lines, the variables with
// their types and histories, the trace records and the exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>

#include "cli/run_verb.h"
#include "core/program_file.h"
#include "core/text/charclass.h"
#include "support/greek.h"

namespace kyps::cli {
namespace {

namespace fs = std::filesystem;

class Recorder : public ConsoleWriter {
 public:
  using ConsoleWriter::ConsoleWriter;
  void errorMarked(const ErrorMark& m) override
  {
    marks += std::to_string(m.line) + ":" + std::to_string(m.column) + "+" + std::to_string(m.length) + " ";
  }
  std::string marks;
};

struct Observed {
  int exit = 0;
  std::string out, err, page, marks;
  std::vector<std::string> store, trace;
  bool operator==(const Observed&) const = default;
};

struct Program {
  std::string name;
  Text text;
  std::string stdinText;
  Text data;  // given as the data text when not empty
};

Observed run(const Program& p, bool quick)
{
  Session s;
  s.parse.quickEvaluation = quick;
  s.code = SplitLines(p.text);
  if (!p.data.empty()) {
    s.dataText = p.data;
    s.run.DataOption = true;
  }
  std::istringstream in(p.stdinText);
  std::ostringstream out, err;
  Recorder ui(s, out, err);
  RunOptions options;
  options.maxTicks = 200000;
  Observed o;
  o.exit = RunProgram(s, ui, options, in, false);
  o.out = out.str();
  o.err = err.str();
  o.page = toUtf8(ui.page);
  o.marks = ui.marks;
  for (const StoreRow& r : s.symtable2)
    o.store.push_back(
        toUtf8(r.Name + "|" + r.Value.text() + "|" + r.Type + "|" + Text(r.History.text()) + "|" + r.Param));
  for (size_t i = 0; i < s.trace.size(); ++i) {
    const TptSym t = s.trace[i];
    o.trace.push_back(std::to_string(t.line) + "|" + toUtf8(t.moduleName + "|" + t.name + "|" + t.value) +
                      (t.binding ? "|b" : ""));
  }
  return o;
}

void expectSame(const Program& p)
{
  const Observed actions = run(p, false), quick = run(p, true);
  EXPECT_EQ(quick.exit, actions.exit) << p.name;
  EXPECT_EQ(quick.out, actions.out) << p.name;
  EXPECT_EQ(quick.err, actions.err) << p.name;
  EXPECT_EQ(quick.page, actions.page) << p.name;
  EXPECT_EQ(quick.marks, actions.marks) << p.name;
  EXPECT_EQ(quick.store, actions.store) << p.name;
  EXPECT_EQ(quick.trace, actions.trace) << p.name;
}

// The golden programs with the input they state, and the examples with a
// few numbers typed.
std::vector<Program> filePrograms()
{
  std::vector<Program> programs;
  const fs::path root(KYPS_SOURCE_DIR);
  for (const fs::path& dir : {root / "tests" / "programs", root / "resources" / "examples", root / "bench"}) {
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (entry.path().extension() != ".psc") continue;
      Program p{entry.path().string(), ReadProgramFile(entry.path().string()).text, {}, {}};
      for (const Text& line : SplitLines(p.text)) {
        if (line.starts_with("! stdin:")) p.stdinText += toUtf8(Trim(line.substr(8))) + "\n";
        if (line.starts_with("! data:")) p.data += Trim(line.substr(7)) + "\r\n";
      }
      p.stdinText += "7\n3\n12\n-4\n5\n1\n0\n9\n";
      programs.push_back(std::move(p));
    }
  }
  std::sort(programs.begin(), programs.end(),
            [](const Program& a, const Program& b) { return a.name < b.name; });
  return programs;
}

TEST(QuickEvaluation, GivesWhatTheActionsGiveForEveryProgramFile)
{
  const std::vector<Program> programs = filePrograms();
  ASSERT_GT(programs.size(), 20u);
  for (const Program& p : programs) expectSame(p);
}

// Random programs over integer and truth-value variables: every operator,
// literals near the ends of the integers, zero divisors, variables and
// elements without a value, indexes out of bounds, mixed types and whole
// arrays where a value is wanted; conditions of ΑΝ, ΑΛΛΙΩΣ_ΑΝ, ΟΣΟ and
// ΜΕΧΡΙΣ_ΟΤΟΥ, which a truth value decides without its text.
class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  std::string program()
  {
    std::string p =
        "ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α, β, γ, δ, ι, κ, Π[3]\n  ΛΟΓΙΚΕΣ: λ, μ\n  ΠΡΑΓΜΑΤΙΚΕΣ: ρ\nΑΡΧΗ\n";
    p += "  α <-- " + pick({"0", "1", "7", "007", "-3", "9223372036854775807"}) + "\n";
    p += "  β <-- " + pick({"2", "-5", "1000000007", "0"}) + "\n";
    p += "  λ <-- " + pick({"ΑΛΗΘΗΣ", "ΨΕΥΔΗΣ"}) + "\n  ρ <-- " + pick({"1.5", "2", "02"}) + "\n  Π[1] <-- 4\n";
    if (chance(2)) p += "  γ <-- 1\n";  // otherwise γ is used without a value
    p += "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ " + std::to_string(1 + below(6)) + "\n";
    for (int n = 1 + below(5); n > 0; --n) p += statement();
    p += "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n  ΓΡΑΨΕ α, β, γ, λ, μ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n";
    return p;
  }

  // The same with every variable given a value, so that runs go on longer:
  // integer expressions call a recursive function Φ (its argument another
  // such expression, Φ inside Φ included) and statements call a procedure
  // that adds its first argument to its second, copied back.
  std::string callProgram()
  {
    calls_ = true;
    std::string p = program();
    calls_ = false;
    const std::string first = "  Π[1] <-- 4\n";
    p.replace(p.find(first), first.size(),
              first + "  Π[2] <-- 1\n  Π[3] <-- 2\n  γ <-- 3\n  δ <-- 5\n  μ <-- ΨΕΥΔΗΣ\n");
    p += "ΣΥΝΑΡΤΗΣΗ Φ(ν): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν\nΑΡΧΗ\n  ΑΝ ν <= 2 Η ν > 12 ΤΟΤΕ\n    Φ <-- ν\n"
         "  ΑΛΛΙΩΣ\n    Φ <-- Φ(ν - 1) + Φ(ν - 2)\n  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
         "ΔΙΑΔΙΚΑΣΙΑ Πρόσθεσε(χ, ψ)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: χ, ψ\nΑΡΧΗ\n  ψ <-- ψ + χ\n"
         "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\n";
    return p;
  }

 private:
  int below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  bool chance(int n) { return below(n) == 0; }
  std::string pick(std::initializer_list<const char*> options)
  {
    return *(options.begin() + below(static_cast<int>(options.size())));
  }

  std::string statement()
  {
    if (calls_ && chance(3))
      return "    ΚΑΛΕΣΕ Πρόσθεσε(" + pick({"α", "β", "γ", "Π[1]"}) + ", " +
             pick({"β", "δ", "Π[1]", "Π[ι MOD 3 + 1]", "Π[Φ(ι) MOD 3 + 1]"}) + ")\n";
    switch (below(7)) {
      case 0:
        return "    λ <-- " + truth(3) + "\n";
      case 1:
        return "    ΓΡΑΨΕ " + integer(3) + ", " + truth(2) + "\n";
      case 2: {
        const std::string elseIf =
            chance(2) ? "    ΑΛΛΙΩΣ_ΑΝ " + truth(2) + " ΤΟΤΕ\n      δ <-- " + integer(2) + "\n" : "";
        return "    ΑΝ " + truth(3) + " ΤΟΤΕ\n      μ <-- " + truth(2) + "\n" + elseIf + "    ΑΛΛΙΩΣ\n      γ <-- " +
               integer(2) + "\n    ΤΕΛΟΣ_ΑΝ\n";
      }
      case 3:
        return "    " + element() + " <-- " + integer(2) + "\n";
      case 5:
        return "    κ <-- 0\n    ΟΣΟ κ < 3 ΚΑΙ " + truth(2) + " ΕΠΑΝΑΛΑΒΕ\n      κ <-- κ + 1\n    ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n";
      case 6:
        return "    κ <-- 0\n    ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ\n      κ <-- κ + 1\n    ΜΕΧΡΙΣ_ΟΤΟΥ κ >= 3 Η " + truth(2) + "\n";
      default:
        return "    " + pick({"α", "β", "γ", "δ"}) + " <-- " + integer(3) + "\n";
    }
  }

  // Π has 3 elements; only Π[1] has a value at first. With calls, mostly
  // elements inside the bounds.
  std::string element()
  {
    if (calls_ && !chance(8)) return "Π[" + pick({"1", "2", "3", "(ι MOD 3 + 1)"}) + "]";
    return "Π[" + pick({"1", "2", "3", "4", "0", "ι", "(ι MOD 3 + 1)", "α"}) + "]";
  }

  std::string integer(int depth)
  {
    if (calls_ && depth > 0 && chance(4)) return "Φ(" + integer(depth - 1) + ")";
    if (depth == 0 || chance(4)) {
      switch (below(4)) {
        case 0:
          return pick({"0", "1", "2", "7", "3037000500", "9223372036854775807", "007"});
        case 1:
          return chance(8) ? pick({"ρ", "λ", "Π"}) : element();
        default:
          return pick({"α", "β", "γ", "ι"});
      }
    }
    switch (below(4)) {
      case 0:
        return "(-" + integer(depth - 1) + ")";
      case 1:
        return "+" + integer(depth - 1);
      default:
        return "(" + integer(depth - 1) + " " + pick({"+", "-", "*", "DIV", "MOD", "+", "*"}) + " " +
               integer(depth - 1) + ")";
    }
  }

  std::string truth(int depth)
  {
    if (depth == 0 || chance(4)) return chance(3) ? pick({"ΑΛΗΘΗΣ", "ΨΕΥΔΗΣ", "μ"}) : "λ";
    switch (below(5)) {
      case 0:
        return "ΟΧΙ (" + truth(depth - 1) + ")";
      case 1:
        return "(" + truth(depth - 1) + " " + pick({"ΚΑΙ", "Η"}) + " " + truth(depth - 1) + ")";
      case 2:
        return "(" + truth(depth - 1) + " " + pick({"=", "<>", "<"}) + " " + truth(depth - 1) + ")";
      default:
        return "(" + integer(depth - 1) + " " + pick({"=", "<>", "<", ">", "<=", ">="}) + " " +
               integer(depth - 1) + ")";
    }
  }

  std::mt19937 rng_;
  bool calls_ = false;  // expressions may call Φ, statements Πρόσθεσε
};

// Statements keep where their variables and elements stand in the running
// activation: recursion, subprograms with arrays of their own or passed
// whole, two-dimensional targets, indexes that call functions and targets
// out of bounds must find what the actions find; so must one text in
// subprograms that declare its variable at other places or with another
// type, entered in turn at the same depth and at others.
TEST(QuickEvaluation, GivesWhatTheActionsGiveWhereActivationsChange)
{
  const char* programs[] = {
      "ΠΡΟΓΡΑΜΜΑ Α\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι\nΑΡΧΗ\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3\n    ΓΡΑΨΕ Σ(ι)\n"
      "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Σ(ν): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν, κ, Τ[3]\nΑΡΧΗ\n"
      "  ΓΙΑ κ ΑΠΟ 1 ΜΕΧΡΙ 3\n    Τ[κ] <-- ν * κ\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n"
      "  ΑΝ ν > 1 ΤΟΤΕ\n    Σ <-- Τ[ν] + Σ(ν - 1)\n  ΑΛΛΙΩΣ\n    Σ <-- Τ[1]\n  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n",

      "ΠΡΟΓΡΑΜΜΑ Β\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι, λ, Μ[3, 4]\nΑΡΧΗ\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3\n"
      "    ΓΙΑ λ ΑΠΟ 1 ΜΕΧΡΙ 4\n      Μ[ι, λ] <-- ι * 10 + λ\n    ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n"
      "  ΚΑΛΕΣΕ Δ(Μ)\n  μ[2, 3] <-- Μ[3, 4] - Μ[1, 1]\n  ΓΡΑΨΕ Μ[2, 3], Μ[3, 2]\n  Μ[ι, 1] <-- 0\n"
      "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΔΙΑΔΙΚΑΣΙΑ Δ(Π)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: Π[3, 4], κ\nΑΡΧΗ\n  ΓΙΑ κ ΑΠΟ 1 ΜΕΧΡΙ 4\n"
      "    Π[3, κ] <-- Π[3, κ] + Π[1, κ]\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\n",

      "ΠΡΟΓΡΑΜΜΑ Γ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι, Π[5]\nΑΡΧΗ\n  ΓΙΑ ι ΑΠΟ 5 ΜΕΧΡΙ 1 ΜΕ ΒΗΜΑ -1\n"
      "    Π[Θέση(ι)] <-- ι\n    Π[6 - ι] <-- Π[Θέση(ι)] + 1\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n  ΓΡΑΨΕ Π[1], Π[5]\n"
      "  ΚΑΛΕΣΕ Ζ(ι)\n  ΓΡΑΨΕ ι\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Θέση(κ): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: κ\nΑΡΧΗ\n  Θέση <-- (κ MOD 5) + "
      "1\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
      "ΔΙΑΔΙΚΑΣΙΑ Ζ(ι)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι, Π[2]\nΑΡΧΗ\n  ι <-- 2\n  Π[ι] <-- ι\n  Π[ι + 1] <-- 1\n"
      "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\n",

      "ΠΡΟΓΡΑΜΜΑ Δ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι\nΑΡΧΗ\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3\n    ΚΑΛΕΣΕ Α(ι)\n"
      "    ΚΑΛΕΣΕ Β(ι)\n    ΚΑΛΕΣΕ Γ(ι)\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΔΙΑΔΙΚΑΣΙΑ Α(ν)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν, χ, μ\nΑΡΧΗ\n  χ <-- ν * 2\n  ΓΡΑΨΕ χ + 1, χ = χ\n"
      "  ΑΝ ν < 3 ΤΟΤΕ\n    μ <-- ν + 1\n    ΚΑΛΕΣΕ Β(μ)\n  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\n"
      "ΔΙΑΔΙΚΑΣΙΑ Β(ν)\nΜΕΤΑΒΛΗΤΕΣ\n  ΛΟΓΙΚΕΣ: χ\n  ΑΚΕΡΑΙΕΣ: ν, μ\nΑΡΧΗ\n  χ <-- ν > 1\n  ΓΡΑΨΕ χ = χ\n"
      "  ΑΝ ν < 3 ΤΟΤΕ\n    μ <-- ν + 1\n    ΚΑΛΕΣΕ Α(μ)\n  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\n"
      "ΔΙΑΔΙΚΑΣΙΑ Γ(ν)\nΜΕΤΑΒΛΗΤΕΣ\n  ΠΡΑΓΜΑΤΙΚΕΣ: χ\n  ΑΚΕΡΑΙΕΣ: ν\nΑΡΧΗ\n  χ <-- ν / 2\n"
      "  ΓΡΑΨΕ χ + 1, χ = χ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\n",
  };
  for (const char* source : programs) expectSame({source, test::G(source), "", {}});
}

// A call is handed over with the values its arguments had before it: an
// argument as written ("007", "(α)", ΑΛΗΘΗΣ), an integer for a real
// parameter, an argument without a value, an overflow before the call, a
// call in a condition, a ΓΙΑ bound, an index, a ΚΑΛΕΣΕ argument and an
// error inside the function must give what the actions give.
TEST(QuickEvaluation, GivesWhatTheActionsGiveWhereCallsAreHandedOver)
{
  const char* programs[] = {
      "ΠΡΟΓΡΑΜΜΑ Κλήσεις1\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α, β, ι, Π[4]\n  ΛΟΓΙΚΕΣ: λ\nΑΡΧΗ\n  α <-- 3\n  λ <-- "
      "ΨΕΥΔΗΣ\n"
      "  ΓΡΑΨΕ Μ(007, 2 * α, ΑΛΗΘΗΣ), Μ((α), α - 1, λ) + Μ(α + 1, α, ΟΧΙ λ)\n"
      "  ΓΙΑ ι ΑΠΟ Μ(1, 1, λ) ΜΕΧΡΙ Μ(α, 1, λ) - 1\n    Π[Μ(ι, 0, λ) - ι + 1] <-- ι * Μ(ι, ι, λ)\n"
      "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n  ΑΝ Μ(α, α, λ) > 5 ΚΑΙ ΟΧΙ λ ΤΟΤΕ\n    ΚΑΛΕΣΕ Ζ(Π[Μ(α, 2, λ) - 4], β)\n  "
      "ΤΕΛΟΣ_ΑΝ\n"
      "  ΟΣΟ Μ(α, 0, λ) > 0 ΕΠΑΝΑΛΑΒΕ\n    α <-- α - 1\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n  ΓΡΑΨΕ α, β, Π[1]\n"
      "  ΓΡΑΨΕ Μ(β, 9223372036854775807 + α + 1, λ)\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Μ(κ, ρ, τ): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: κ\n  ΠΡΑΓΜΑΤΙΚΕΣ: ρ\n  ΛΟΓΙΚΕΣ: τ\nΑΡΧΗ\n"
      "  ΑΝ τ ΤΟΤΕ\n    Μ <-- κ + Α_Μ(ρ / 2)\n  ΑΛΛΙΩΣ\n    Μ <-- κ + Α_Μ(ρ)\n  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
      "ΔΙΑΔΙΚΑΣΙΑ Ζ(χ, ψ)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: χ, ψ\nΑΡΧΗ\n  ψ <-- χ * 2\n  χ <-- 0\n"
      "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\n",

      "ΠΡΟΓΡΑΜΜΑ Κλήσεις2\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α, β\nΑΡΧΗ\n  α <-- 4\n  ΓΡΑΨΕ Δ(α, α - 2) + Δ(α - 1, α - "
      "3)\n"
      "  ΓΡΑΨΕ Δ(α, α - 4)\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Δ(χ, ψ): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: χ, ψ\nΑΡΧΗ\n  Δ <-- χ DIV ψ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n",

      // The same texts in two functions whose variables stand in another
      // order, calling each other: a variable is found in each activation.
      "ΠΡΟΓΡΑΜΜΑ Κλήσεις4\nΑΡΧΗ\n  ΓΡΑΨΕ Ζ(5, 1), Μ(4, 2)\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Ζ(κ, λ): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: κ, λ, α\nΑΡΧΗ\n  α <-- κ + λ\n"
      "  ΑΝ κ > 0 ΤΟΤΕ\n    Ζ <-- Μ(κ - 1, α) + α\n  ΑΛΛΙΩΣ\n    Ζ <-- α\n  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Μ(λ, κ): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α, κ, λ\nΑΡΧΗ\n  α <-- κ + λ\n"
      "  ΑΝ λ > 0 ΤΟΤΕ\n    Μ <-- Ζ(λ - 1, κ) + α\n  ΑΛΛΙΩΣ\n    Μ <-- α\n  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n",

      "ΠΡΟΓΡΑΜΜΑ Κλήσεις3\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α, β\nΑΡΧΗ\n  α <-- 2\n  ΓΡΑΨΕ Δ(α + 1) + Δ(β + 1)\n"
      "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Δ(χ): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: χ\nΑΡΧΗ\n  Δ <-- χ * χ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n",
  };
  for (const char* source : programs) expectSame({source, test::G(source), "", {}});
}

// A statement keeps the integer results of its calls as values while its
// text stays as written, pass after pass: the same call twice, a call
// inside another's arguments, results written "007", negative, real and
// truth-valued results, an overflow and a zero divisor between or after
// the results, calls in conditions, cases, outputs, ΓΙΑ bounds and targets,
// and errors raised in the second call of a statement.
TEST(QuickEvaluation, GivesWhatTheActionsGiveWhereResultsAreKeptAsValues)
{
  const std::string functions =
      "ΣΥΝΑΡΤΗΣΗ Φ(ν): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν\nΑΡΧΗ\n  ΑΝ ν <= 2 ΤΟΤΕ\n    Φ <-- 1\n"
      "  ΑΛΛΙΩΣ\n    Φ <-- Φ(ν - 1) + Φ(ν - 2) + Φ(ν - 2) - Φ(ν - 2)\n  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Τιμή(ν): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν\nΑΡΧΗ\n  ΑΝ ν = 7 ΤΟΤΕ\n    Τιμή <-- 007\n"
      "  ΑΛΛΙΩΣ_ΑΝ ν < 100 ΤΟΤΕ\n    Τιμή <-- -ν\n  ΑΛΛΙΩΣ_ΑΝ ν = 100 ΤΟΤΕ\n    Τιμή <-- 1 DIV (ν - 100)\n"
      "  ΑΛΛΙΩΣ_ΑΝ ν = 200 ΤΟΤΕ\n    ν <-- 0\n  ΑΛΛΙΩΣ\n    Τιμή <-- 9223372036854775807\n  ΤΕΛΟΣ_ΑΝ\n"
      "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Μισό(χ): ΠΡΑΓΜΑΤΙΚΗ\nΜΕΤΑΒΛΗΤΕΣ\n  ΠΡΑΓΜΑΤΙΚΕΣ: χ\nΑΡΧΗ\n  Μισό <-- χ / "
      "2\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Άρτιο(κ): ΛΟΓΙΚΗ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: κ\nΑΡΧΗ\n  Άρτιο <-- κ MOD 2 = "
      "0\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n";
  const std::string head =
      "ΠΡΟΓΡΑΜΜΑ Τιμές\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι, α, Π[20]\n  ΠΡΑΓΜΑΤΙΚΕΣ: ρ\n  ΛΟΓΙΚΕΣ: λ\nΑΡΧΗ\n"
      "  α <-- 0\n  ρ <-- 0\n  λ <-- ΨΕΥΔΗΣ\n  Π[1] <-- 0\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 6\n";
  const std::string tail = "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n  ΓΡΑΨΕ α, ρ, λ, Π[1]\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n";
  const char* bodies[] = {
      "    α <-- Φ(ι + 2) - Φ(ι + 1) * Φ(ι)\n    ΓΡΑΨΕ Φ(ι) + Φ(ι), Φ(Φ(ι + 2)) - Φ(ι)\n",
      "    α <-- Τιμή(7) + Τιμή(ι) * 10 + Τιμή(7)\n    ΓΡΑΨΕ Τιμή(7), Τιμή(ι) - Τιμή(ι + 1)\n    α <-- "
      "Τιμή(7)\n",
      "    ρ <-- Φ(ι) + Μισό(ι) + Φ(ι + 1)\n    λ <-- Άρτιο(ι) Η Φ(ι) > 2 ΚΑΙ Άρτιο(Φ(ι + 1))\n",
      "    ΑΝ Φ(ι) + Τιμή(ι) < Φ(ι + 3) ΤΟΤΕ\n      α <-- α + 1\n    ΤΕΛΟΣ_ΑΝ\n"
      "    ΕΠΙΛΕΞΕ Φ(ι) MOD 3\n      ΠΕΡΙΠΤΩΣΗ Φ(3) - 2\n        α <-- α - 1\n"
      "      ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ\n        α <-- α + Φ(4)\n    ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ\n",
      "    Π[Φ(ι)] <-- Φ(ι + 1) + Φ(ι)\n    ΓΙΑ α ΑΠΟ Φ(2) ΜΕΧΡΙ Φ(ι) + Φ(1)\n      Π[α] <-- Φ(α) - α\n"
      "    ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n    α <-- 0\n    ΟΣΟ Φ(α + 1) < Φ(ι) ΕΠΑΝΑΛΑΒΕ\n      α <-- α + 1\n"
      "    ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n",
      "    α <-- Φ(ι) * Τιμή(ι * 20) + Φ(ι)\n    ρ <-- Τιμή(ι * 30) * 2 + Φ(ι)\n",
      "    α <-- Φ(ι) - Τιμή(250 - ι * 10)\n",
      "    α <-- Τιμή(ι) + Τιμή(ι - 1) - 10 DIV (Φ(ι) - Φ(ι + 1) + Φ(ι - 1) + 1)\n",
      "    α <-- Φ(ι) + Τιμή(94 + ι * 2)\n",
      "    α <-- Φ(ι + 1) + Τιμή(ι * 40)\n",
  };
  for (const char* body : bodies) {
    const std::string source = head + body + tail + functions;
    expectSame({source, test::G(source), "", {}});
  }
}

TEST(QuickEvaluation, GivesWhatTheActionsGiveForGeneratedPrograms)
{
  Generator generate(20261213);
  for (int n = 0; n < 300; ++n) {
    const std::string source = generate.program();
    expectSame({source, test::G(source), "", {}});
  }
}

TEST(QuickEvaluation, GivesWhatTheActionsGiveForGeneratedProgramsWithCalls)
{
  Generator generate(20261214);
  for (int n = 0; n < 150; ++n) {
    const std::string source = generate.callProgram();
    expectSame({source, test::G(source), "", {}});
  }
}

}  // namespace
}  // namespace kyps::cli
