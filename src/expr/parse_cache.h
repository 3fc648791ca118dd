#pragma once
// Parses recorded for replay. A text's tokens and the order in which the
// parser runs its semantic actions depend on the text alone, so once a text
// has been parsed to the end the actions can be run again straight from the
// record, without the lexer and the parser's tables: the interpreter
// evaluates the same few texts over and over.
#include <unordered_map>
#include <vector>

#include "core/text/codec.h"
#include "quick_evaluation.h"
#include "rules.h"
#include "semantic_record.h"

namespace kyps {

// A semantic action as the parse ran it: its rule, its records (indexes of
// the run's records, -1 for none) and how many records were in use before it.
struct ParseEvent {
  Rule rule;
  int used;
  int a, b, c;
  int result = -1;  // the record the action gave
};

// The actions never change the records of tokens, so the records of the
// recorded run keep its tokens for every replay; the other records are
// rewritten by the actions that make them.
struct RecordedParse {
  std::vector<ParseEvent> events;
  std::vector<YYSType> records;  // kept between replays, with their texts' storage
  int spaces = -1;               // the blanks of the whole expression, which depend on the text alone
  bool inUse = false;            // a replay is under way (a nested evaluation must not share it)
  // The parse stopped at a call of one of the program's functions, which it
  // handed over to the running program: the events end with that call's
  // action. While a program runs, that action hands the call over again or
  // reports why it cannot, so a replay stops there too; at any other time
  // the text is parsed afresh.
  bool endsAtCall = false;
  // The canonical text and first position of the whole expression, which
  // depend on the text alone; and the steps of its quick evaluation, when it
  // has one.
  Text alpha;
  int start = 0;
  std::shared_ptr<const QuickExpression> quick;
  std::shared_ptr<const QuickCall> quickCall;  // for a parse that ends at a call
};

class ParseCache {
 public:
  // The recorded parse of the text, when there is one that is not in use.
  RecordedParse* find(std::string_view text);
  // Keeps a recorded parse; when the cache is full it starts afresh, unless a
  // replay is under way.
  void add(std::string_view text, RecordedParse parse);

  static constexpr size_t kCapacity = 4096;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
  };
  std::unordered_map<Text, RecordedParse, Hash, std::equal_to<>> parses_;
};

}  // namespace kyps
