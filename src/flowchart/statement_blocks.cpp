// The blocks of each statement: shape, text, size and link points, placed
// with their top at the next Y and centred on the column.
#include <algorithm>

#include "block_texts.h"
#include "construction.h"
#include "core/text/charclass.h"
#include "expr/parse_expr.h"
#include "measures.h"
#include "prepared_table.h"
#include "text_fit.h"

namespace kyps::flowchart {
namespace {

// "ΚΑΛΕΣΕ Τύπωσε(α, β)" -> "Τύπωσε(α, β)": the prepared line without its first word.
Text CallText(const Lines& code2, int line)
{
  if (line < 1 || line > static_cast<int>(code2.size())) return {};
  const Text trimmed = Trim(code2[static_cast<size_t>(line - 1)]);
  const size_t blank = trimmed.find(' ');
  return blank == Text::npos ? Text() : Trim(std::string_view(trimmed).substr(blank + 1));
}

}  // namespace

void ChartBuilder::createBlocks(const Statement& st, EntryKind kind)
{
  switch (kind) {
    case EntryKind::Start:
      terminal(startEntry(st.line, kind), "ΑΡΧΗ", LinkPointSet::Start);
      break;
    case EntryKind::End:
      terminal(startEntry(st.line, kind), "ΤΕΛΟΣ", LinkPointSet::End);
      break;
    case EntryKind::Call: {
      const Text text = CP("ΚΑΛΕΣΕ") + "\r\n" + CallText(s_.code2, st.line);
      box(startEntry(st.line, kind), text, TextLen(text) * kBoxCharWidth - kCallWidthReduction);
      break;
    }
    case EntryKind::Assignment: {
      const Text text = st.list + " <-- " + st.p2;
      box(startEntry(st.line, kind), text, TextLen(text) * kBoxCharWidth);
      break;
    }
    case EntryKind::Write:
    case EntryKind::Read: {
      const Text word = kind == EntryKind::Write ? CP("ΓΡΑΨΕ") : CP("ΔΙΑΒΑΣΕ");
      const Text text = st.list.empty() ? word : word + "\r\n" + st.list;
      box(startEntry(st.line, kind, BlockPart::Main, BlockKind::Data), text,
          st.list.empty() ? kTerminalWidth : TextLen(text) * kBoxCharWidth);
      break;
    }
    case EntryKind::If:
    case EntryKind::ElseIf:
    case EntryKind::Until:
      diamond(startEntry(st.line, kind), st.list);
      break;
    case EntryKind::Case: {
      const int e = startEntry(st.line, kind);
      entry(e).OpensSelect = PrwthOmadaPeriptwsewn(chart_.table, st.row);
      // The selector waits on the ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ row, which the case's leap2 names.
      const int end = RowIn(chart_.table, chart_.table[st.row].leap2);
      diamond(e, CaseCondition(end != 0 ? chart_.table[end].leap3 : Text(), st.items));
      break;
    }
    case EntryKind::While:
      junction(startEntry(st.line, EntryKind::Loop, BlockPart::LoopEntry));
      diamond(startEntry(st.line, kind), st.list);
      break;
    case EntryKind::For: {
      const Text init = st.list + " <-- " + st.p2;
      box(startEntry(st.line, EntryKind::ForInit, BlockPart::LoopInit), init, TextLen(init) * kBoxCharWidth);
      junction(startEntry(st.line, EntryKind::Loop, BlockPart::LoopEntry));
      diamond(startEntry(st.line, kind), st.list);  // the comparison follows at ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
      break;
    }
    case EntryKind::EndLoop: {
      const int head = LoopHeadRow(chart_, st.row);
      if (head != 0 && chart_.table[head].kind() == CP("ΓΙΑ")) forLoopEnd(st, head);
      junction(startEntry(st.line, kind));
      break;
    }
    case EntryKind::Repeat:
    case EntryKind::EndIf:
    case EntryKind::EndSelect:
      junction(startEntry(st.line, kind));
      break;
    case EntryKind::Else:
    case EntryKind::CaseElse:
      addMarker(st.line, kind);
      break;
    case EntryKind::ForInit:
    case EntryKind::ForStep:
    case EntryKind::Loop:
      break;  // never a statement of its own
  }
}

// The step box of a ΓΙΑ, and the comparison in its diamond now that the
// step is known: up to the end for a positive step, down to it for a negative one.
void ChartBuilder::forLoopEnd(const Statement& st, int forRow)
{
  const StrucRow2& row = chart_.table[forRow];
  const int step = startEntry(st.line, EntryKind::ForStep, BlockPart::LoopStep);
  const Text stepText = Trim(row.p4);
  const ForTexts texts = ForLoopTexts(Trim(row.p1), Trim(row.p3), stepText, stepValue(stepText));
  if (const int d = BlockPosOfCodeLine(chart_.blocks, row.Line); d >= 0 && entry(d).Block.valid()) {
    Block& cond = chart_.diagram.block(entry(d).Block);
    cond.text = texts.condition;
    cond.width = std::max(TextLen(cond.text) * kDiamondCharWidth, WidthForText(cond, metrics_));
    cond.centreOn(x_);
  }
  box(step, texts.step, TextLen(texts.step) * kBoxCharWidth);
}

// The value of a ΓΙΑ step as the check knows it: the number, or a constant's
// value; empty when only the run can tell. Nothing the evaluation reports
// reaches the user, and the session's evaluation state is left as it was.
Text ChartBuilder::stepValue(const Text& step)
{
  const ParseSettings parse = s_.parse;
  const ErrorState error = s_.error;
  const bool watch = s_.run.WatchEvaluation;
  const Text module = s_.currentModule;
  s_.run.WatchEvaluation = true;
  s_.currentModule = module_;
  ParseExpr(s_, step, -1);
  const Text value = s_.parseResult.message.empty() ? s_.parseResult.value : Text();
  s_.parse = parse;
  s_.error = error;
  s_.run.WatchEvaluation = watch;
  s_.currentModule = module;
  return value;
}

int ChartBuilder::startEntry(int line, EntryKind kind, BlockPart part, BlockKind shape)
{
  Tblock e;
  e.Line = part == BlockPart::Main ? line : -line;
  e.Kind = kind;
  Block block;
  block.kind = shape;
  block.name = BlockName(line, part);
  block.top = y_;
  e.Block = chart_.diagram.addBlock(std::move(block));
  chart_.blocks.push_back(std::move(e));
  return static_cast<int>(chart_.blocks.size()) - 1;
}

void ChartBuilder::addMarker(int line, EntryKind kind)
{
  Tblock e;
  e.Line = line;
  e.Kind = kind;
  chart_.blocks.push_back(std::move(e));
}

// Wide enough for its text, centred on the column, finished, and the next
// top below it.
void ChartBuilder::finishEntry(int i)
{
  Block& b = chart_.diagram.block(blockOf(i));
  b.width = std::max(b.width, WidthForText(b, metrics_));
  b.centreOn(x_);
  const bool small = IsJunctionKind(entry(i).Kind);
  small ? FinishJunction(b) : FinishNormal(b);
  y_ += small ? kJunctionYAdvance : kYAdvance;
}

void ChartBuilder::terminal(int i, const char* utf8, LinkPointSet set)
{
  Block& b = chart_.diagram.block(blockOf(i));
  b.shape = BlockShape::bsEllipse;
  b.width = kTerminalWidth;
  b.height = kBlockHeight;
  b.text = fromUtf8Literal(utf8);
  AddLinkPoints(b, set);
  finishEntry(i);
}

void ChartBuilder::box(int i, Text text, int width)
{
  Block& b = chart_.diagram.block(blockOf(i));
  b.width = width;
  b.height = kBlockHeight;
  b.text = std::move(text);
  AddLinkPoints(b, LinkPointSet::TwoWay);
  finishEntry(i);
}

void ChartBuilder::diamond(int i, Text text)
{
  Block& b = chart_.diagram.block(blockOf(i));
  b.shape = BlockShape::bsDiamond;
  b.width = text.empty() ? kTerminalWidth : TextLen(text) * kDiamondCharWidth;
  b.height = kBlockHeight;
  b.text = std::move(text);
  AddLinkPoints(b, LinkPointSet::ThreeWay);
  finishEntry(i);
}

void ChartBuilder::junction(int i)
{
  Block& b = chart_.diagram.block(blockOf(i));
  b.shape = BlockShape::bsEllipse;
  b.width = b.height = kJunctionSize;
  AddLinkPoints(b, LinkPointSet::ThreeWay);
  finishEntry(i);
}

}  // namespace kyps::flowchart
